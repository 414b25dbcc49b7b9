/*
 * Runs the plug-in's JUCE processor for the host. Create makes an instance that owns one
 * processor. Initialize turns the host's stem formats, sample rate and maximum length into a
 * layout and prepares the processor, and InitializePrivateData copies the instance pointer and
 * prepared flag into each context's private fields. The static processNative reads those fields
 * back for every context and passes the buffers to process, which runs the processor in place on
 * the output buffers. The view creates and deletes the processor's editor.
 */
#include "AAXInstance.h"

#include "AAXChannelSets.h"
#include "AAXContextFields.h"

// JUCE's helper that runs createPluginFilter for a given wrapper type.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter();
#include <juce_audio_plugin_client/utility/juce_CreatePluginFilter.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

namespace AAXClasses
{
namespace
{
    // The inverse of stemFormatFor: returns the first entry with that format, or the disabled set
    // for a format outside the table, which setBusesLayout may then refuse.
    juce::AudioChannelSet channelsFor (AAX_StemFormat format)
    {
        for (const auto& entry : AAXChannelSets::table())
            if (entry.format == format)
                return entry.channels;

        return juce::AudioChannelSet::disabled();
    }

    template <typename Value>
    Value readField (const void* field)
    {
        // Uses memcpy instead of dereferencing a cast pointer, so the field's alignment and type
        // don't matter.
        Value value {};
        std::memcpy (&value, field, sizeof (Value));
        return value;
    }
}

std::unique_ptr<juce::AudioProcessor> createPluginInstance()
{
    return juce::createPluginFilterOfType (juce::AudioProcessor::wrapperType_AAX);
}

//==============================================================================
JuceAAX_Processor::JuceAAX_Processor()
    : pluginInstance (createPluginInstance())
{
    pluginInstance->setPlayHead (this);
}

JuceAAX_Processor::~JuceAAX_Processor()
{
    pluginInstance->releaseResources();
}

void* JuceAAX_Processor::Create()
{
    return static_cast<AAX_IPlugInInstance*> (new JuceAAX_Processor());
}

AAX_Result JuceAAX_Processor::Initialize (AAX_IHostContext* context)
{
    if (context == nullptr)
        return AAX_ERROR_NO_OBJECT;

    double sampleRate = 0.0;
    int32_t maxBufferLength = 0;
    auto input = AAX_StemFormat::none;
    auto output = AAX_StemFormat::none;

    // All four queries run before any result is checked, because the list is built first. The
    // first failure in that order is returned and nothing else changes.
    for (const auto result : { context->GetSampleRate (&sampleRate), context->GetMaxBufferLength (&maxBufferLength),
                               context->GetInputStemFormat (&input), context->GetOutputStemFormat (&output) })
        if (result != AAX_SUCCESS)
            return result;

    auto layout = pluginInstance->getBusesLayout();

    // Only the main buses take the host's formats; other buses keep their sets.
    if (! layout.inputBuses.isEmpty())
        layout.inputBuses.getReference (0) = channelsFor (input);

    if (! layout.outputBuses.isEmpty())
        layout.outputBuses.getReference (0) = channelsFor (output);

    // A failure here leaves the previous context, block size and prepared flag in place.
    if (maxBufferLength <= 0 || ! pluginInstance->setBusesLayout (layout))
        return AAX_ERROR_NOT_OFFERED;

    // The member only feeds InitializePrivateData, which copies it into the context's prepared
    // field; processNative never reads it directly.
    prepared = false;
    hostContext.store (context);
    maxBlockSize = (int) maxBufferLength;
    pluginInstance->setRateAndBufferSizeDetails (sampleRate, maxBlockSize);
    pluginInstance->prepareToPlay (sampleRate, maxBlockSize);
    // Reserves 2048 bytes up front, so the MIDI buffer that is cleared for every block doesn't
    // start empty of storage.
    midiBuffer.ensureSize (2048);
    prepared = true;
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::InitializePrivateData (AAX_CFieldIndex field, void* data, uint32_t sizeInBytes)
{
    if (data == nullptr)
        return AAX_ERROR_NO_OBJECT;

    // Rejects a field smaller than the value. For example, the prepared field is registered with 4
    // bytes, exactly the size of an int32_t.
    const auto write = [&] (const auto& value)
    {
        if (sizeInBytes < sizeof (value))
            return AAX_ERROR_NO_OBJECT;

        std::memcpy (data, &value, sizeof (value));
        return AAX_SUCCESS;
    };

    switch (field)
    {
        case AAXContextFields::instance:  return write (this);
        case AAXContextFields::prepared:  return write (int32_t (prepared ? 1 : 0));
        // Any other private field, such as the meter or side-chain placeholder, is zero-filled
        // over its full size.
        default:                          std::memset (data, 0, sizeInBytes); return AAX_SUCCESS;
    }
}

AAX_Result JuceAAX_Processor::GetStateSize (uint32_t* sizeInBytes)
{
    if (sizeInBytes == nullptr)
        return AAX_ERROR_NO_OBJECT;

    // The state is serialised just to learn its size, and serialised again by GetState. If it
    // grows between the two calls, GetState fails with NO_OBJECT instead of writing past the
    // host's buffer.
    juce::MemoryBlock state;
    pluginInstance->getStateInformation (state);
    *sizeInBytes = (uint32_t) state.getSize();
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::GetState (void* data, uint32_t sizeInBytes)
{
    juce::MemoryBlock state;
    pluginInstance->getStateInformation (state);

    if (data == nullptr || sizeInBytes < state.getSize())
        return AAX_ERROR_NO_OBJECT;

    state.copyTo (data, 0, state.getSize());
    return AAX_SUCCESS;
}

AAX_Result JuceAAX_Processor::SetState (const void* data, uint32_t sizeInBytes)
{
    // setStateInformation takes an int size, so larger sizes are refused rather than truncated.
    if (data == nullptr || sizeInBytes > (uint32_t) std::numeric_limits<int>::max())
        return AAX_ERROR_NO_OBJECT;

    pluginInstance->setStateInformation (data, (int) sizeInBytes);
    return AAX_SUCCESS;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> JuceAAX_Processor::getPosition() const
{
    const auto* context = hostContext.load();

    if (context == nullptr)
        return {};

    PositionInfo position;

    // Each value is set only when the host's query succeeds; the others stay unset in the returned
    // position.
    if (double bpm = 0.0; context->GetTempo (&bpm) == AAX_SUCCESS)
        position.setBpm (bpm);

    if (bool playing = false; context->IsTransportPlaying (&playing) == AAX_SUCCESS)
        position.setIsPlaying (playing);

    return position;
}

void JuceAAX_Processor::processNative (const AAX_ProcessingContext* contexts, int32_t numContexts)
{
    namespace Field = AAXContextFields;

    for (int32_t i = 0; i < numContexts; ++i)
    {
        // Each context is an array of field pointers, indexed by the field numbers that
        // describeComponent registered.
        const auto fields = contexts[i];

        if (fields == nullptr)
            continue;

        const auto* inputs = static_cast<const float* const*> (fields[Field::audioIn]);
        auto* const* outputs = static_cast<float* const*> (fields[Field::audioOut]);
        const auto* length = fields[Field::bufferLength];
        const auto* bypass = fields[Field::bypass];
        const auto* link = fields[Field::instance];
        const auto* prepared = fields[Field::prepared];

        // A context missing any required field is skipped, which leaves its output buffers as the
        // host gave them.
        if (inputs == nullptr || outputs == nullptr || length == nullptr || bypass == nullptr
            || link == nullptr || prepared == nullptr)
            continue;

        // This is the pointer InitializePrivateData wrote into the instance field, so one
        // procedure call can serve several instances.
        auto* instance = readField<JuceAAX_Processor*> (link);
        const auto numSamples = readField<int32_t> (length);

        if (instance == nullptr || numSamples <= 0)
            continue;

        // This reads the context's copy of the flag, not the instance's member.
        if (readField<int32_t> (prepared) == 0)
        {
            // Not prepared yet: silence rather than whatever the output buffers held.
            for (int channel = 0; channel < instance->pluginInstance->getTotalNumOutputChannels(); ++channel)
                std::fill (outputs[channel], outputs[channel] + numSamples, 0.0f);

            continue;
        }

        instance->process (inputs, outputs, (int) numSamples, readField<int32_t> (bypass) != 0);
    }
}

void JuceAAX_Processor::process (const float* const* inputs, float* const* outputs, int numSamples, bool bypassed) noexcept
{
    auto& processor = *pluginInstance;
    const auto numIns = processor.getTotalNumInputChannels();
    const auto numOuts = processor.getTotalNumOutputChannels();

    // The processor works in place on the output buffers, in blocks no longer than it was
    // prepared for, so that it never has to grow its own buffers on the audio thread.
    for (int start = 0; start < numSamples; start += maxBlockSize)
    {
        // Example: 1000 samples with a maximum of 512 run as a block of 512, then a block of 488.
        const auto count = juce::jmin (maxBlockSize, numSamples - start);
        // At most 64 output channels reach the processor, and the buffer's channel count is capped
        // to match.
        std::array<float*, 64> channels {};
        const auto numChannels = juce::jmin (numOuts, (int) channels.size());

        for (int channel = 0; channel < numChannels; ++channel)
        {
            channels[(size_t) channel] = outputs[channel] + start;

            // The copy is skipped where the host gives the same memory for input and output.
            // Output channels beyond the input count get no copy.
            if (channel < numIns && inputs[channel] + start != channels[(size_t) channel])
                std::copy (inputs[channel] + start, inputs[channel] + start + count, channels[(size_t) channel]);
        }

        // The buffer refers to the channel pointers, so it neither allocates nor copies audio.
        juce::AudioBuffer<float> buffer (channels.data(), numChannels, count);
        midiBuffer.clear();

        if (processor.isSuspended())
            buffer.clear();
        else if (bypassed)
            processor.processBlockBypassed (buffer, midiBuffer);
        else
            processor.processBlock (buffer, midiBuffer);
    }
}

//==============================================================================
JuceAAX_GUI::~JuceAAX_GUI()
{
    DeleteViewContents();
}

void* JuceAAX_GUI::Create()
{
    return static_cast<AAX_IPlugInView*> (new JuceAAX_GUI());
}

AAX_Result JuceAAX_GUI::Connect (AAX_IPlugInInstance* instance)
{
    DeleteViewContents();
    // Any previous editor is deleted while the old processor is still set. An instance of any
    // other type leaves processor null and fails.
    processor = dynamic_cast<JuceAAX_Processor*> (instance);
    return processor != nullptr ? AAX_SUCCESS : AAX_ERROR_NO_OBJECT;
}

AAX_Result JuceAAX_GUI::CreateViewContents (int32_t* width, int32_t* height)
{
    if (processor == nullptr)
        return AAX_ERROR_NO_OBJECT;

    if (editor == nullptr)
        editor.reset (processor->getPluginInstance().createEditorIfNeeded());

    if (editor == nullptr)
        return AAX_ERROR_NOT_OFFERED;

    if (width != nullptr)
        *width = editor->getWidth();

    if (height != nullptr)
        *height = editor->getHeight();

    return AAX_SUCCESS;
}

AAX_Result JuceAAX_GUI::DeleteViewContents()
{
    if (editor != nullptr)
    {
        // processor is non-null here: an editor only exists after a successful Connect, and
        // Connect deletes it before changing processor.
        processor->getPluginInstance().editorBeingDeleted (editor.get());
        editor.reset();
    }

    return AAX_SUCCESS;
}
}
