// The description run in-process, against processors made for the purpose: how long the one
// processor lives, and the branches that Wendrel's own processor never takes.

#include "AAX/AAXChannelSets.h"
#include "AAX/AAXDescription.h"
#include "AAX/AAXInstance.h"
#include "PluginProcessor.h"
#include "RecordingHost.h"

#include <gtest/gtest.h>

namespace
{
    // Counts constructions in made and live instances in alive, both static and shared by every
    // instance, so a test can see how many processors the description built and whether any still
    // exists.
    struct CountingProcessor final : public WendrelAudioProcessor
    {
        CountingProcessor() { ++alive; ++made; }
        ~CountingProcessor() override { --alive; }

        static inline int alive = 0, made = 0;
    };

    struct BusSpec
    {
        bool isInput;
        juce::String name;
        juce::AudioChannelSet channels;
        bool active = true;
    };

    // Settings for a FakeProcessor; the defaults give a stereo main input and output, no MIDI, an
    // editor, no alternate names and no meters, so each case changes only what it tests.
    struct FakeOptions
    {
        std::vector<BusSpec> buses { { true, "Input", juce::AudioChannelSet::stereo() },
                                 { false, "Output", juce::AudioChannelSet::stereo() } };
        bool midiIn = false, midiOut = false, midiEffect = false, editor = true;
        juce::StringArray alternateNames;
        std::vector<juce::String> meterNames;
    };

    // Accepts only stereo main buses, whatever its other buses hold.
    class FakeProcessor final : public juce::AudioProcessor
    {
    public:
        // busesFor reads o.buses in the base-class initialiser, before o is moved into options;
        // the base is always initialised before the member, so o is still intact there.
        explicit FakeProcessor (FakeOptions o) : juce::AudioProcessor (busesFor (o.buses)), options (std::move (o))
        {
            // Parameter order is gain first, then one output-meter parameter per meter name, each
            // with range 0 to 1 and starting at 0.
            addParameter (new juce::AudioParameterFloat ({ "gain", 1 }, "Gain", 0.0f, 1.0f, 0.5f));

            for (const auto& name : options.meterNames)
                addParameter (new juce::AudioParameterFloat ({ name, 1 }, name, { 0.0f, 1.0f }, 0.0f,
                                                             juce::AudioParameterFloatAttributes().withCategory (juce::AudioProcessorParameter::outputMeter)));
        }

        const juce::String getName() const override { return "Fake"; }
        juce::StringArray getAlternateDisplayNames() const override { return options.alternateNames; }
        bool acceptsMidi() const override { return options.midiIn; }
        bool producesMidi() const override { return options.midiOut; }
        bool isMidiEffect() const override { return options.midiEffect; }
        bool hasEditor() const override { return options.editor; }

        bool isBusesLayoutSupported (const BusesLayout& layout) const override
        {
            return layout.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
                && layout.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
        }

        void prepareToPlay (double, int) override {}
        void releaseResources() override {}
        void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override {}
        double getTailLengthSeconds() const override { return 0.0; }
        juce::AudioProcessorEditor* createEditor() override { return nullptr; }
        int getNumPrograms() override { return 1; }
        int getCurrentProgram() override { return 0; }
        void setCurrentProgram (int) override {}
        const juce::String getProgramName (int) override { return {}; }
        void changeProgramName (int, const juce::String&) override {}
        void getStateInformation (juce::MemoryBlock&) override {}
        void setStateInformation (const void*, int) override {}

    private:
        // Buses are added in the listed order, so the first input and the first output listed
        // become the main buses and the rest keep their relative order.
        static BusesProperties busesFor (const std::vector<BusSpec>& buses)
        {
            BusesProperties properties;

            for (const auto& bus : buses)
                properties.addBus (bus.isInput, bus.name, bus.channels, bus.active);

            return properties;
        }

        FakeOptions options;
    };

    // The factory builds each FakeProcessor from its own copy of options, since the constructor
    // takes them by value; the description's result is checked here and only the recorded calls
    // are returned.
    RecordingHost::Log describe (FakeOptions options)
    {
        RecordingHost::Collection collection;
        EXPECT_EQ (AAXDescription::describeEffects (collection, [&] { return std::make_unique<FakeProcessor> (options); }),
                   AAX_SUCCESS);
        return collection.log;
    }

    // Whether every expected line appears in the log, in this order.
    ::testing::AssertionResult containsInOrder (const RecordingHost::Log& log, const RecordingHost::Log& expected)
    {
        // Each search starts at the previous match, so an expected line that appears only earlier
        // in the log counts as out of order; expecting "b" then "a" against the log "a", "b" fails
        // on "a".
        auto position = log.begin();

        for (const auto& line : expected)
        {
            position = std::find (position, log.end(), line);

            if (position == log.end())
                return ::testing::AssertionFailure() << "missing, or out of order: \"" << line << "\"";
        }

        return ::testing::AssertionSuccess();
    }

    // A substring match on any line, so "component2" catches every call made on a second
    // component, whatever the call.
    bool mentions (const RecordingHost::Log& log, const std::string& text)
    {
        return std::any_of (log.begin(), log.end(), [&] (const auto& line) { return line.find (text) != std::string::npos; });
    }
}

// alive is recorded each time a component is requested; two values of 1 show one processor lives
// through both requests, and made and alive afterwards show it was the only one and was deleted
// before describeEffects returned.
TEST (AAXDescription, ConstructsOneProcessorAndDeletesItBeforeReturning)
{
    CountingProcessor::made = 0;
    std::vector<int> aliveWhileDescribingComponents;

    RecordingHost::Collection collection;
    collection.givesComponent = [&] (int) { aliveWhileDescribingComponents.push_back (CountingProcessor::alive); return true; };

    EXPECT_EQ (AAXDescription::describeEffects (collection, [] { return std::make_unique<CountingProcessor>(); }), AAX_SUCCESS);
    EXPECT_EQ (CountingProcessor::made, 1);
    EXPECT_EQ (CountingProcessor::alive, 0);
    EXPECT_EQ (aliveWhileDescribingComponents, (std::vector<int> { 1, 1 }));

    // Without an effect descriptor the call fails with -20004 and made stays at 1, so the factory
    // is never called on that path.
    RecordingHost::Collection refusing;
    refusing.givesEffectDescriptor = false;
    EXPECT_EQ (AAXDescription::describeEffects (refusing, [] { return std::make_unique<CountingProcessor>(); }), -20004);
    EXPECT_EQ (CountingProcessor::made, 1) << "no processor without an effect to describe";
}

TEST (AAXDescription, MakesItsProcessorAsJucesAAXWrapperWould)
{
    const auto processor = AAXClasses::createPluginInstance();

    ASSERT_NE (dynamic_cast<WendrelAudioProcessor*> (processor.get()), nullptr);
    EXPECT_EQ (processor->wrapperType, juce::AudioProcessor::wrapperType_AAX);
}

TEST (AAXDescription, DescribesWhatTheProcessorOffers)
{
    // A mono side-chain input, a stereo and a quadraphonic auxiliary output with a five-channel
    // discrete output between them, then a disabled output followed by one more.
    const auto withSideChainAndAuxOutputs = [] {
        FakeOptions o;
        o.buses = { { true, "Input", juce::AudioChannelSet::stereo() },
                    { true, "Side", juce::AudioChannelSet::mono() },
                    { false, "Output", juce::AudioChannelSet::stereo() },
                    { false, "Aux", juce::AudioChannelSet::stereo() },
                    { false, "Odd", juce::AudioChannelSet::discreteChannels (5) },
                    { false, "Quad", juce::AudioChannelSet::quadraphonic() },
                    { false, "Off", juce::AudioChannelSet::stereo(), false },
                    { false, "After", juce::AudioChannelSet::stereo() } };
        return o;
    }();

    struct Case
    {
        const char* name;
        FakeOptions options;
        RecordingHost::Log expected;
        std::vector<std::string> absent;
    };

    // Starts from the default FakeOptions and lets the given lambda change only the fields a case
    // is about.
    const auto options = [] (auto change) { FakeOptions o; change (o); return o; };

    // Each case lists calls that must appear in this relative order and text that must appear
    // nowhere. Meters get consecutive ids and field 8 instead of private data; the side-chain
    // takes field 9 instead of private data; Odd is skipped while Quad after it is still added,
    // and nothing after the disabled Off bus is.
    const Case cases[] {
        { "MIDI in and out, no editor",
          options ([] (FakeOptions& o) { o.midiIn = o.midiOut = true; o.editor = false; }),
          { "component1.AddMIDINode 4 0 Wendrel 0x0000ffff", "component1.AddMIDINode 5 1 Wendrel Out 0x0000ffff",
            "component1.map1.AddProperty 151 0x00000001" },
          {} },
        { "a MIDI effect: one component for its current layout",
          options ([] (FakeOptions& o) { o.midiEffect = true; }),
          { "effect.NewComponentDescriptor", "component1.AddMIDINode 4 0 Wendrel 0x0000ffff",
            "component1.AddMIDINode 5 1 Wendrel Out 0x0000ffff", "component1.map1.AddProperty 51 0x00010002",
            "effect.AddComponent component1" },
          { "component2" } },
        { "meters",
          options ([] (FakeOptions& o) { o.meterNames = { "Level L", "Level R" }; }),
          { "effect.AddMeterDescription 0x4d657472 Level L", "effect.AddMeterDescription 0x4d657473 Level R",
            "component1.AddMeters 8 0x4d657472 0x4d657473" },
          { "AddMeterDescription 0x4d657474", "AddPrivateData 8" } },
        { "a mono side-chain, and auxiliary outputs up to the first disabled bus",
          withSideChainAndAuxOutputs,
          { "component1.AddSideChainIn 9", "component1.map1.AddProperty 116 0x00000001",
            "component1.AddAuxOutputStem 0x00010002 Aux", "component1.AddAuxOutputStem 0x00040004 Quad",
            "component1.AddProcessProc_Native component1.map1" },
          { "Odd", "After", "AddPrivateData 9" } },
        { "alternate names after the plug-in name, without duplicates",
          options ([] (FakeOptions& o) { o.alternateNames = { "Wdl", "Wendrel", "W" }; }),
          { "effect.AddName Wendrel", "effect.AddName Wdl", "effect.AddName W", "effect.AddCategory 0x00002000" },
          { "AddName Fake" } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto log = describe (c.options);

        EXPECT_TRUE (containsInOrder (log, c.expected));

        for (const auto& text : c.absent)
            EXPECT_FALSE (mentions (log, text)) << text;

        // In every case the plug-in name is added exactly once, even when an alternate name
        // repeats it.
        EXPECT_EQ (std::count (log.begin(), log.end(), "effect.AddName Wendrel"), 1);
    }
}

// The id's four bytes are read high to low as characters. The cases show a second letter of 'c'
// for native and 'y' for AudioSuite, and last two letters of 'a' plus the input and output set's
// table index: disabled 0 gives 'a', mono 1 'b', 24 'y', and indices past 25 continue from 'A', so
// 30 gives 'E' and 34 'I'.
TEST (AAXChannelSets, PlugInIdsMoveTheLettersThroughTheWholeAlphabet)
{
    using Set = juce::AudioChannelSet;
    const auto lastSet = AAXChannelSets::table().back().channels;

    const struct { Set input, output; bool audioSuite; const char* id; } cases[] {
        { Set::mono(), Set::mono(), false, "jcbb" },
        { Set::stereo(), Set::stereo(), true, "jycc" },
        { Set::disabled(), Set::stereo(), false, "jcac" },
        { Set::mono(), Set::create7point1point4(), false, "jcby" },     // index 24
        { Set::create9point1point6(), Set::ambisonic (4), false, "jcEF" }, // indices 30 and 31, past 'z'
        { lastSet, lastSet, true, "jyII" },                              // index 34
    };

    for (const auto& c : cases)
    {
        const auto id = (uint32_t) AAXChannelSets::plugInId (c.input, c.output, c.audioSuite);
        const char letters[] { char (id >> 24), char (id >> 16), char (id >> 8), char (id), 0 };
        EXPECT_STREQ (letters, c.id);
    }
}

// Entry 0 pairs no format with the disabled set; each later entry's format must carry its set's
// channel count, have i - 1 in its upper 16 bits, and map back from its set, which fails if two
// entries share a set.
TEST (AAXChannelSets, EveryStemFormatStandsForADistinctSetOfItsChannelCount)
{
    const auto& table = AAXChannelSets::table();

    EXPECT_EQ (table.front().format, AAX_StemFormat::none);
    EXPECT_TRUE (table.front().channels.isDisabled());

    for (size_t i = 1; i < table.size(); ++i)
    {
        SCOPED_TRACE (table[i].channels.getDescription().toStdString());
        EXPECT_EQ (AAX_StemFormatChannelCount (table[i].format), table[i].channels.size());
        EXPECT_EQ ((uint32_t) table[i].format >> 16, i - 1) << "format numbers follow the order of the list";
        EXPECT_EQ (AAXChannelSets::stemFormatFor (table[i].channels), table[i].format) << "each set appears once";
    }
}
