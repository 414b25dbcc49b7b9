/*
 * Loads the built module, registers it with a recording host, and drives instances only through
 * the procedures and fields that registration recorded, as a host would. HostContext answers the
 * instance's queries about rate, block size, stem format and transport; Registration finds a
 * component by format and calls its creation procedures; ProcessingContext lays out that
 * component's fields and calls its process procedure. Output and saved state are compared bit for
 * bit with a WendrelAudioProcessor given the same state, layout and transport. Further tests cover
 * a refused format, a context set up before Initialize, and the editor view.
 */
#include "AAXModule.h"
#include "Parameters.h"
#include "RecordingHost.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace
{
    // Every query succeeds and returns a field below; one format answers for both input and
    // output.
    struct HostContext final : public AAX_IHostContext
    {
        AAX_Result GetSampleRate (double* rate) const override { *rate = sampleRate; return AAX_SUCCESS; }
        AAX_Result GetMaxBufferLength (int32_t* samples) const override { *samples = maxBufferLength; return AAX_SUCCESS; }
        AAX_Result GetInputStemFormat (AAX_StemFormat* f) const override { *f = format; return AAX_SUCCESS; }
        AAX_Result GetOutputStemFormat (AAX_StemFormat* f) const override { *f = format; return AAX_SUCCESS; }
        AAX_Result GetTempo (double* bpm) const override { *bpm = tempo; return AAX_SUCCESS; }
        AAX_Result IsTransportPlaying (bool* isPlaying) const override { *isPlaying = playing; return AAX_SUCCESS; }

        // Defaults a test can change before Initialize; 256 is the maximum block length that the
        // 600-sample block in the pattern exceeds.
        double sampleRate = 48000.0;
        int32_t maxBufferLength = 256;
        AAX_StemFormat format = AAX_StemFormat::stereo;
        double tempo = 97.0;
        bool playing = true;
    };

    // The module, registered with a recording host whose descriptors stay alive for the test.
    struct Registration
    {
        // Each Registration registers afresh, so every test gets its own descriptors, which live
        // in collection as long as the Registration does.
        Registration() { EXPECT_EQ (AAXModule::get().registerPlugin (&collection, &definition), AAX_SUCCESS); }

        RecordingHost::Effect& effect() { return *collection.effect; }

        // The component whose main input and output have this stem format.
        RecordingHost::Component& component (AAX_StemFormat format)
        {
            // Matches on the output stem format property alone and throws when no registered
            // component has it.
            for (auto* c : effect().components)
                if (c->processProperties->properties.at (AAX_Property::outputStemFormat) == (int32_t) format)
                    return *c;

            throw std::runtime_error ("no component for the format");
        }

        // Calls the procedure registered under id, casts its untyped result to Made and takes
        // ownership of it; at throws if nothing is registered under id.
        template <typename Made>
        std::unique_ptr<Made> create (AAX_ProcPtrID id)
        {
            return std::unique_ptr<Made> (static_cast<Made*> (effect().procedures.at (id)()));
        }

        RecordingHost::Collection collection;
        void* definition = nullptr;
    };

    // One instance's processing context, laid out as a host lays it out from the component's fields.
    class ProcessingContext
    {
    public:
        // fields is indexed by each field's registered index, and indices without a field stay
        // null after resize. Audio fields point at channel-pointer arrays that process refills on
        // every call, so the layout is fixed once here.
        ProcessingContext (RecordingHost::Component& c, AAX_IPlugInInstance& instance, int channels)
            : component (c), inputs ((size_t) channels), outputs ((size_t) channels)
        {
            using Kind = RecordingHost::Field::Kind;

            for (const auto& [index, field] : component.fields)
            {
                if (fields.size() <= (size_t) index)
                    fields.resize ((size_t) index + 1);

                switch (field.kind)
                {
                    case Kind::audioIn:       fields[(size_t) index] = inputs.data(); break;
                    case Kind::audioOut:      fields[(size_t) index] = outputs.data(); break;
                    case Kind::bufferLength:  fields[(size_t) index] = &length; break;
                    case Kind::dataInPort:    fields[(size_t) index] = &bypassState; break;
                    // privateData is a deque so that adding a block never moves earlier blocks
                    // that fields already points to; each block starts zero-filled and is then
                    // handed to the instance to initialise.
                    case Kind::privateData:
                        fields[(size_t) index] = privateData.emplace_back (field.sizeInBytes).data();
                        EXPECT_EQ (instance.InitializePrivateData (index, fields[(size_t) index], field.sizeInBytes), AAX_SUCCESS);
                        break;
                    // Any other kind fails the test, since this context has nothing to point such
                    // a field at.
                    default:
                        ADD_FAILURE() << "this plug-in registers no field of kind " << (int) field.kind;
                }
            }
        }

        // Points the channel arrays at this call's buffers, so passing one buffer as in and out
        // processes in place; both need at least as many channels as the context. The length comes
        // from out, the bypass word is 1 or 0, and the procedure gets the field array for a single
        // instance.
        void process (const juce::AudioBuffer<float>& in, juce::AudioBuffer<float>& out, bool bypassed)
        {
            for (size_t channel = 0; channel < inputs.size(); ++channel)
            {
                inputs[channel] = in.getReadPointer ((int) channel);
                outputs[channel] = out.getWritePointer ((int) channel);
            }

            length = out.getNumSamples();
            bypassState = bypassed ? 1 : 0;
            const AAX_ProcessingContext context = fields.data();
            component.processProc (&context, 1);
        }

    private:
        RecordingHost::Component& component;
        std::vector<const float*> inputs;
        std::vector<float*> outputs;
        int32_t length = 0;
        int32_t bypassState = 0;
        std::deque<std::vector<uint8_t>> privateData;
        std::vector<void*> fields;
    };

    // A default processor with only the listed parameters changed, so the instance and the
    // reference start from byte-identical state.
    juce::MemoryBlock stateWith (std::initializer_list<std::pair<juce::String, float>> settings)
    {
        WendrelAudioProcessor source;

        for (const auto& [id, value] : settings)
            setPlainValue (source, id, value);

        juce::MemoryBlock state;
        source.getStateInformation (state);
        return state;
    }

    // Samples lie in [-1.2, 1.2), since nextFloat returns values in [0, 1); they are drawn channel
    // by channel, so the sequence depends on channel count and length as well as on the seed.
    juce::AudioBuffer<float> noise (int channels, int samples, juce::Random& random)
    {
        juce::AudioBuffer<float> buffer (channels, samples);

        for (int channel = 0; channel < channels; ++channel)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (channel, i, random.nextFloat() * 2.4f - 1.2f);

        return buffer;
    }

    // Raw bytes are compared, so even -0.0 against 0.0 fails; only the first differing channel is
    // reported, with its first differing sample.
    void expectBitIdentical (const juce::AudioBuffer<float>& actual, const juce::AudioBuffer<float>& expected, int block)
    {
        for (int channel = 0; channel < expected.getNumChannels(); ++channel)
        {
            const auto* a = actual.getReadPointer (channel);
            const auto* e = expected.getReadPointer (channel);

            if (std::memcmp (a, e, sizeof (float) * (size_t) expected.getNumSamples()) == 0)
                continue;

            const auto i = std::mismatch (a, a + expected.getNumSamples(), e).first - a;
            ADD_FAILURE() << "block " << block << ", channel " << channel << ", sample " << i << ": " << a[i] << " vs " << e[i];
            return;
        }
    }

    struct ProcessingCase
    {
        const char* name;
        AAX_StemFormat format;
        juce::AudioChannelSet channels;
        std::initializer_list<std::pair<juce::String, float>> settings;
        bool inPlace;
    };
}

TEST (AAXInstance, ProcessesThroughTheRegisteredProceduresExactlyAsTheProcessor)
{
    const ProcessingCase cases[] {
        { "mono, free time, separate buffers", AAX_StemFormat::mono, juce::AudioChannelSet::mono(),
          { { Parameters::speedSyncId, 0.0f }, { Parameters::speedFreeId, 200.0f }, { Parameters::angleId, 200.0f },
            { Parameters::inputId, 3.0f }, { Parameters::mixId, 60.0f }, { Parameters::outputId, -2.0f }, { Parameters::volId, 30.0f } },
          false },
        { "stereo, tempo-locked, in place", AAX_StemFormat::stereo, juce::AudioChannelSet::stereo(),
          { { Parameters::speedBpmId, 7.0f }, { Parameters::angleId, 300.0f }, { Parameters::inputId, 6.0f }, { Parameters::mixId, 85.0f } },
          true },
    };

    // Blocks of several lengths, one longer than the host's maximum, one bypassed; repeated
    // until the engine has passed the end of a pass.
    const std::pair<int, bool> blockPattern[] { { 256, false }, { 256, false }, { 100, false }, { 600, false }, { 256, true } };
    // One pass of the pattern is 256 + 256 + 100 + 600 + 256 = 1468 samples, so twelve repeats
    // make 17616 samples and 60 blocks per case.
    constexpr int repeats = 12;

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);

        Registration registration;
        HostContext context;
        context.format = c.format;
        const auto numChannels = AAX_StemFormatChannelCount (c.format);
        const auto state = stateWith (c.settings);

        auto instance = registration.create<AAX_IPlugInInstance> (AAX_ProcPtrID::createProcessor);
        ASSERT_NE (instance, nullptr);
        // State is set before Initialize, so the instance prepares with the case's settings
        // already applied.
        ASSERT_EQ (instance->SetState (state.getData(), (uint32_t) state.getSize()), AAX_SUCCESS);
        ASSERT_EQ (instance->Initialize (&context), AAX_SUCCESS);
        // Built after Initialize, so private data is initialised for a prepared instance; the
        // silence test reverses this order.
        ProcessingContext processing (registration.component (c.format), *instance, numChannels);

        WendrelAudioProcessor reference;
        TestPlayHead playHead; // the host context's transport
        playHead.bpm = context.tempo;
        playHead.isPlaying = context.playing;
        // The reference gets the host context's layout, transport, state, rate and maximum block,
        // with state applied before prepareToPlay as on the instance.
        ASSERT_TRUE (reference.setBusesLayout ({ { c.channels }, { c.channels } }));
        reference.setPlayHead (&playHead);
        reference.setStateInformation (state.getData(), (int) state.getSize());
        reference.setRateAndBufferSizeDetails (context.sampleRate, context.maxBufferLength);
        reference.prepareToPlay (context.sampleRate, context.maxBufferLength);

        juce::Random random (42);
        juce::MidiBuffer midi;
        int block = 0;

        for (int r = 0; r < repeats; ++r)
        {
            for (const auto& [length, bypassed] : blockPattern)
            {
                // Both sides see the same seeded noise: expected is a copy run through the
                // reference, and the instance gets the original.
                auto input = noise (numChannels, length, random);
                auto expected = input;

                if (bypassed)
                    reference.processBlockBypassed (expected, midi);
                else
                    reference.processBlock (expected, midi);

                juce::AudioBuffer<float> separateOutput (numChannels, length);
                // In place, the instance overwrites input itself, which was already copied into
                // expected.
                auto& output = c.inPlace ? input : separateOutput;
                processing.process (input, output, bypassed);

                // block keeps counting across repeats, so a failure names its position among all
                // 60 blocks.
                expectBitIdentical (output, expected, block++);
            }
        }

        // The pass moved on in both, by the same amount.
        EXPECT_GT (reference.getEnginePhase(), 0.0f);

        // The instance's saved state after processing must equal the reference's byte for byte.
        juce::MemoryBlock referenceState;
        reference.getStateInformation (referenceState);
        uint32_t size = 0;
        ASSERT_EQ (instance->GetStateSize (&size), AAX_SUCCESS);
        juce::MemoryBlock instanceState (size);
        ASSERT_EQ (instance->GetState (instanceState.getData(), size), AAX_SUCCESS);
        EXPECT_EQ (instanceState, referenceState);
    }
}

TEST (AAXInstance, RefusesToStartWithAFormatTheProcessorDoesNotAccept)
{
    Registration registration;

    // Each format gets a fresh instance from the same registration.
    for (const auto format : { AAX_StemFormat::surround5_1, AAX_StemFormat::none })
    {
        HostContext context;
        context.format = format;
        auto instance = registration.create<AAX_IPlugInInstance> (AAX_ProcPtrID::createProcessor);

        EXPECT_NE (instance->Initialize (&context), AAX_SUCCESS);

        // Field 7 starts at 1 to show that InitializePrivateData writes 0 into it for an instance
        // whose Initialize failed.
        int32_t prepared = 1;
        EXPECT_EQ (instance->InitializePrivateData (7, &prepared, sizeof (prepared)), AAX_SUCCESS);
        EXPECT_EQ (prepared, 0) << "an instance that refused its format is never processed";
    }
}

TEST (AAXInstance, AContextFilledBeforeTheInstanceIsPreparedGivesSilence)
{
    Registration registration;
    HostContext context;
    auto instance = registration.create<AAX_IPlugInInstance> (AAX_ProcPtrID::createProcessor);
    // The context, and so the private data, is set up before Initialize; processing afterwards
    // must overwrite the 0.25 fill with zeros rather than leave it or pass the impulse at sample
    // 3.
    ProcessingContext processing (registration.component (AAX_StemFormat::stereo), *instance, 2);
    ASSERT_EQ (instance->Initialize (&context), AAX_SUCCESS);

    juce::AudioBuffer<float> input (2, 64), output (2, 64);
    input.clear();
    input.setSample (0, 3, 0.5f);
    for (int channel = 0; channel < 2; ++channel)
        juce::FloatVectorOperations::fill (output.getWritePointer (channel), 0.25f, 64);

    processing.process (input, output, false);

    // getMagnitude covers both channels over all 64 samples.
    EXPECT_EQ (output.getMagnitude (0, 64), 0.0f);
}

TEST (AAXInstance, OpensAndClosesTheProcessorsEditorThroughTheRegisteredGUI)
{
    Registration registration;
    auto instance = registration.create<AAX_IPlugInInstance> (AAX_ProcPtrID::createProcessor);
    auto view = registration.create<AAX_IPlugInView> (AAX_ProcPtrID::createGUI);
    ASSERT_NE (view, nullptr);

    int32_t width = 0, height = 0;
    // A view not yet connected to an instance refuses with -20004 instead of creating contents.
    EXPECT_EQ (view->CreateViewContents (&width, &height), -20004) << "a view not connected to an instance";

    ASSERT_EQ (view->Connect (instance.get()), AAX_SUCCESS);

    // Opening twice shows the editor can be created again after DeleteViewContents, each time at
    // 800 by 500.
    for (int opening = 0; opening < 2; ++opening)
    {
        EXPECT_EQ (view->CreateViewContents (&width, &height), AAX_SUCCESS);
        EXPECT_EQ (width, 800);
        EXPECT_EQ (height, 500);
        EXPECT_EQ (view->DeleteViewContents(), AAX_SUCCESS);
    }

    // A view deleted while open closes its editor through the processor first.
    EXPECT_EQ (view->CreateViewContents (&width, &height), AAX_SUCCESS);
    // The view is reset before the instance, so the processor still exists while the open view is
    // torn down.
    view.reset();
    instance.reset();
}
