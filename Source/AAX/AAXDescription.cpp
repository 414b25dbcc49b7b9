/*
 * Fills the host's collection with one effect for the plug-in, learning what to declare from a
 * single processor made through the factory. describePlugIn adds the names, category, meter
 * descriptions and both creation procedures. It then tries every pair of main input and output
 * stem formats from the channel-set table against checkBusesLayoutSupported and adds one component
 * for each accepted pair; a MIDI effect gets one component for its current layout instead. Each
 * component registers the context fields at the indices the processing procedure reads, its
 * properties and ids, an optional mono side chain and its aux output stems.
 */
#include "AAXDescription.h"

#include "AAXChannelSets.h"
#include "AAXContextFields.h"
#include "AAXInstance.h"
#include "AAXSettings.h"
#include "Interface/AAX_Exports.h"

#include <optional>
#include <vector>

namespace AAXDescription
{
namespace
{
    using BusesLayout = juce::AudioProcessor::BusesLayout;

    // Only passed to AcquireFeatureProperties; the acquired object is held while the description
    // runs and then released.
    constexpr AAX_Feature_UID featureInfoId { 0x729DD3E6, 0xD3DC, 0x484C, { 0x91, 0x69, 0xF0, 0x64, 0xA0, 0x12, 0x60, 0x1D } };
    // The meters and side-chain fields fall back to private data of this size when unused, so
    // their indices are registered either way.
    constexpr uint32_t placeholderFieldSize = 8;
    constexpr uint32_t midiChannelMask = 0xFFFF;
    constexpr int maxAuxOutputStems = 15;

    bool isMeter (const juce::AudioProcessorParameter& parameter)
    {
        return (parameter.getCategory() >> 16) == 2;
    }

    // One meter id per meter parameter: "Metr" + 0, 1, ...
    std::vector<AAX_CTypeID> describeMeters (AAX_IEffectDescriptor& effect, juce::AudioProcessor& processor)
    {
        std::vector<AAX_CTypeID> meterIds;

        for (auto* parameter : processor.getParameters())
        {
            if (! isMeter (*parameter))
                continue;

            // Ids count meters, not parameters: the third meter parameter gets the base code + 2
            // wherever it sits in the list. The same vector later goes to AddMeters, so the meter
            // descriptions and each component's meters match in order.
            const auto id = AAX_FourCharCode ("Metr") + (AAX_CTypeID) meterIds.size();
            effect.AddMeterDescription (id, parameter->getName (1024).toRawUTF8());
            meterIds.push_back (id);
        }

        return meterIds;
    }

    // Shared by every component of one description and refers to describePlugIn's locals, so it
    // must not outlive that call. usedNativeIds grows with each component added.
    struct ComponentContext
    {
        const juce::AudioProcessor& processor;
        const std::vector<AAX_CTypeID>& meterIds;
        std::vector<int32_t>& usedNativeIds;
    };

    void addProperties (AAX_IPropertyMap& properties, const BusesLayout& layout, const ComponentContext& context)
    {
        const auto input = layout.getMainInputChannelSet();
        const auto output = layout.getMainOutputChannelSet();
        // The id depends only on the two main sets. The enumeration below varies only those sets,
        // and each table index gives its own letter, so distinct pairs get distinct ids.
        const auto nativeId = AAXChannelSets::plugInId (input, output, false);

        // Two layouts with one id would make the host confuse them.
        jassert (std::find (context.usedNativeIds.begin(), context.usedNativeIds.end(), nativeId) == context.usedNativeIds.end());
        context.usedNativeIds.push_back (nativeId);

        properties.AddProperty (AAX_Property::manufacturerId, AAXSettings::manufacturerCode);
        properties.AddProperty (AAX_Property::productId, AAXSettings::productCode);
        properties.AddProperty (AAX_Property::canBypass, AAXSettings::canBypass ? 1 : 0);
        // A missing bus's disabled set matches entry 0 and is declared as none.
        properties.AddProperty (AAX_Property::inputStemFormat, (int32_t) AAXChannelSets::stemFormatFor (input));
        properties.AddProperty (AAX_Property::outputStemFormat, (int32_t) AAXChannelSets::stemFormatFor (output));
        properties.AddProperty (AAX_Property::hostDrawsControls, context.processor.hasEditor() ? 0 : 1);
        properties.AddProperty (AAX_Property::plugInIdNative, nativeId);
        properties.AddProperty (AAX_Property::plugInIdAudioSuite, AAXChannelSets::plugInId (input, output, true));
        properties.AddProperty (AAX_Property::canMultiMono, AAXSettings::canMultiMono ? 1 : 0);
        properties.AddProperty (AAX_Property::setOnEveryComponent, 1);
    }

    void describeComponent (AAX_IComponentDescriptor& component, const BusesLayout& layout, const ComponentContext& context)
    {
        namespace Field = AAXContextFields;
        const auto& processor = context.processor;

        // These indices come from AAXContextFields, the same ones processNative uses to pick
        // pointers out of each processing context, so the two must change together.
        component.AddAudioIn (Field::audioIn);
        component.AddAudioOut (Field::audioOut);
        component.AddAudioBufferLength (Field::bufferLength);
        // The host writes its bypass state here as a 32-bit value; processNative treats any
        // non-zero value as bypassed.
        component.AddDataInPort (Field::bypass, sizeof (int32_t), AAX_DataInPortType_Bypass);

        if (processor.isMidiEffect() || processor.acceptsMidi())
            component.AddMIDINode (Field::midiIn, AAX_MIDINodeType::input, AAXSettings::name, midiChannelMask);

        if (processor.isMidiEffect() || processor.producesMidi())
            component.AddMIDINode (Field::midiOut, AAX_MIDINodeType::output,
                                   (juce::String (AAXSettings::name) + " Out").toRawUTF8(), midiChannelMask);

        component.AddPrivateData (Field::instance, sizeof (void*), 0);
        component.AddPrivateData (Field::prepared, sizeof (int32_t), 0);

        if (! context.meterIds.empty())
            component.AddMeters (Field::meters, context.meterIds.data(), (uint32_t) context.meterIds.size());
        else
            component.AddPrivateData (Field::meters, placeholderFieldSize, 0);

        // May be null; then no properties are added and the process procedure is registered with a
        // null map.
        auto* properties = component.NewPropertyMap();

        if (properties != nullptr)
            addProperties (*properties, layout, context);

        // A side chain is declared only for a mono second input bus. Any other second bus, or none
        // at all, leaves this field as placeholder data.
        if (layout.inputBuses.size() > 1 && layout.getChannelSet (true, 1) == juce::AudioChannelSet::mono())
        {
            component.AddSideChainIn (Field::sideChain);

            if (properties != nullptr)
                properties->AddProperty (AAX_Property::sideChainInput, 1);
        }
        else
        {
            component.AddPrivateData (Field::sideChain, placeholderFieldSize, 0);
        }

        for (int bus = 1; bus < juce::jmin (layout.outputBuses.size(), maxAuxOutputStems + 1); ++bus)
        {
            const auto& channels = layout.getChannelSet (false, bus);

            // The loop stops at the first disabled aux bus, so an enabled bus after it is never
            // declared. Enabled buses without a stem format are skipped but don't stop the loop.
            if (channels.isDisabled())
                break;

            if (const auto format = AAXChannelSets::stemFormatFor (channels); format != AAX_StemFormat::none)
                component.AddAuxOutputStem (format, processor.getBus (false, bus)->getName().toRawUTF8());
        }

        component.AddProcessProc_Native (AAXClasses::JuceAAX_Processor::processNative, properties);
    }

    // The processor's layout with the given main buses, when the processor supports it.
    // A null set leaves that side as it is (the processor has no such bus).
    std::optional<BusesLayout> supportedLayout (const juce::AudioProcessor& processor,
                                                const juce::AudioChannelSet* input,
                                                const juce::AudioChannelSet* output)
    {
        // Starting from the current layout keeps every non-main bus, such as a side chain, as the
        // processor has it.
        auto layout = processor.getBusesLayout();

        // input is non-null only when the processor has an input bus (see mainBusFormats), so
        // element 0 exists. The same holds for output.
        if (input != nullptr)
            layout.inputBuses.getReference (0) = *input;

        if (output != nullptr)
            layout.outputBuses.getReference (0) = *output;

        if (processor.checkBusesLayoutSupported (layout))
            return layout;

        return std::nullopt;
    }

    // Every stem format's channel set in order, or "no format" once when there is no such bus.
    std::vector<const juce::AudioChannelSet*> mainBusFormats (bool busExists)
    {
        // A single null entry lets the nested loops below still run once for a side that has no
        // bus. For example, an instrument with no input tries each of the 34 output formats once.
        if (! busExists)
            return { nullptr };

        std::vector<const juce::AudioChannelSet*> sets;

        // Entry 0 (none) is left out, so a side that has a bus is offered 34 sets, in table order.
        for (const auto& entry : AAXChannelSets::table())
            if (entry.format != AAX_StemFormat::none)
                sets.push_back (&entry.channels);

        return sets;
    }

    void addComponent (AAX_IEffectDescriptor& effect, const BusesLayout& layout, const ComponentContext& context)
    {
        if (auto* component = effect.NewComponentDescriptor())
        {
            describeComponent (*component, layout, context);
            effect.AddComponent (component);
        }
    }

    void describePlugIn (AAX_IEffectDescriptor& effect, const ProcessorFactory& createProcessor)
    {
        // This one processor answers every question below and is deleted when describePlugIn
        // returns.
        const auto processor = createProcessor();

        if (processor == nullptr)
        {
            jassertfalse;
            return;
        }

        const auto hasInput = processor->getBusCount (true) > 0;
        const auto hasOutput = processor->getBusCount (false) > 0;

        juce::StringArray names { AAXSettings::name };
        names.addArray (processor->getAlternateDisplayNames());
        // false means case-sensitive, so names that differ only in case are all kept; the settings
        // name stays first.
        names.removeDuplicates (false);

        for (const auto& name : names)
            effect.AddName (name.toRawUTF8());

        effect.AddCategory (AAXSettings::category);

        const auto meterIds = describeMeters (effect, *processor);

        // A page table would be added here as a resource; JUCE 7.0.5 gives a processor no
        // way to name one (it has no AAX client extensions), so there is never any.

        effect.AddProcPtr (AAXClasses::JuceAAX_GUI::Create, AAX_ProcPtrID::createGUI);
        effect.AddProcPtr (AAXClasses::JuceAAX_Processor::Create, AAX_ProcPtrID::createProcessor);

        std::vector<int32_t> usedNativeIds;
        const ComponentContext context { *processor, meterIds, usedNativeIds };

        // A MIDI effect gets exactly one component with its current layout, without the
        // stem-format search.
        if (processor->isMidiEffect())
        {
            addComponent (effect, processor->getBusesLayout(), context);
            return;
        }

        // Inputs run in the outer loop and outputs in the inner one, so components are added
        // input-major in table order. With both buses present, that is up to 34 × 34 layout
        // checks.
        for (const auto* input : mainBusFormats (hasInput))
            for (const auto* output : mainBusFormats (hasOutput))
                if (const auto layout = supportedLayout (*processor, input, output))
                    addComponent (effect, *layout, context);
    }
}

AAX_Result describeEffects (AAX_ICollection& collection, const ProcessorFactory& createProcessor)
{
    // Declared in this order so that the feature information is released before JUCE shuts down.
    const juce::ScopedJuceInitialiser_GUI juceGui;
    std::unique_ptr<AAX_IFeatureInfo> featureInfo;

    if (auto* host = collection.DescriptionHost())
    {
        AAX_IFeatureInfo* acquired = nullptr;
        host->AcquireFeatureProperties (featureInfoId, &acquired);
        // The unique_ptr takes ownership of whatever the host handed out, null included.
        featureInfo.reset (acquired);
    }

    auto* effect = collection.NewDescriptor();

    // Without a descriptor nothing is described, and the factory is never called.
    if (effect == nullptr)
        return AAX_ERROR_NO_OBJECT;

    describePlugIn (*effect, createProcessor);

    collection.AddEffect (AAXSettings::effectIdentifier, effect);
    collection.SetManufacturerName (AAXSettings::manufacturerName);
    collection.AddPackageName (AAXSettings::description);
    collection.AddPackageName (AAXSettings::name);
    collection.SetPackageVersion (AAXSettings::versionCode);
    return AAX_SUCCESS;
}
}

AAX_Result AAX_DescribeEffects (AAX_ICollection& collection)
{
    // The host's registration entry point passes the real factory here, so describeEffects itself
    // can take any factory.
    return AAXDescription::describeEffects (collection, AAXClasses::createPluginInstance);
}
