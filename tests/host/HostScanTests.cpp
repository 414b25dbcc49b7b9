// What a host learns from scanning the bundle and asking a fresh instance.

#include "PluginHost.h"

#include <gtest/gtest.h>


TEST (HostScan, BundleHoldsOneEffectUnderItsIdentity)
{
    WendrelHost::Vst3Host host;
    const auto found = host.scanBundle();
    // ASSERT rather than EXPECT: with any other count the test stops here, before getFirst is
    // dereferenced on an empty list or one of several descriptions is checked by chance.
    ASSERT_EQ (found.size(), 1);

    const auto& description = *found.getFirst();
    EXPECT_EQ (description.name, "Wendrel");
    EXPECT_EQ (description.descriptiveName, "Wendrel");
    EXPECT_EQ (description.manufacturerName, "Tremmik");
    EXPECT_EQ (description.version, "1.3.0");
    EXPECT_EQ (description.category, "Fx");
    EXPECT_EQ (description.pluginFormatName, "VST3");
    EXPECT_FALSE (description.isInstrument);
    EXPECT_EQ (description.numInputChannels, 2);
    EXPECT_EQ (description.numOutputChannels, 2);
    // The description points back at the bundle path itself; createInstance in PluginHost.h scans
    // the same path and builds its instance from the first description found.
    EXPECT_EQ (description.fileOrIdentifier, WendrelHost::bundlePath());

    // JUCE-based hosts find the plug-in of a saved project again by this number,
    // which JUCE derives from the component's class identifier (the two codes).
    EXPECT_EQ ((juce::uint32) description.uniqueId, 0xdfb1c3ebu);
}

TEST (HostScan, InstanceAnswersAsAnAudioEffect)
{
    WendrelHost::Vst3Host host;
    // No play head is passed, so createInstance neither attaches one nor calls prepareToPlay;
    // these tests only query the instance.
    const auto instance = host.createInstance (44100.0, 512);
    ASSERT_NE (instance, nullptr);

    EXPECT_EQ (instance->getName(), "Wendrel");
    EXPECT_FALSE (instance->acceptsMidi());
    EXPECT_FALSE (instance->producesMidi());
    EXPECT_FALSE (instance->isMidiEffect());
    EXPECT_EQ (instance->getTailLengthSeconds(), 0.0);
    EXPECT_EQ (instance->getLatencySamples(), 0);
    EXPECT_TRUE (instance->hasEditor());

    // The module publishes a program list of one unnamed program, but no program
    // parameter for a single program; JUCE's VST3 hosting then lists no programs.
    EXPECT_EQ (instance->getNumPrograms(), 0);

    // ASSERT because the checks below dereference getBus (..., 0), which would be null without a
    // bus at index 0.
    ASSERT_EQ (instance->getBusCount (true), 1);
    ASSERT_EQ (instance->getBusCount (false), 1);
    EXPECT_EQ (instance->getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (instance->getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (instance->getBus (true, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
    EXPECT_EQ (instance->getBus (false, 0)->getCurrentLayout(), juce::AudioChannelSet::stereo());
}

TEST (HostScan, BusLayoutsThatTheModuleAccepts)
{
    WendrelHost::Vst3Host host;
    const auto instance = host.createInstance (44100.0, 512);
    ASSERT_NE (instance, nullptr);

    // Only pairs whose input and output sets match, mono or stereo, are expected to be accepted;
    // mismatched pairs and 5.1 are rejected.
    const struct
    {
        const char* name;
        juce::AudioChannelSet in, out;
        bool accepted;
    } cases[] = {
        { "mono to mono", juce::AudioChannelSet::mono(), juce::AudioChannelSet::mono(), true },
        { "stereo to stereo", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::stereo(), true },
        { "mono to stereo", juce::AudioChannelSet::mono(), juce::AudioChannelSet::stereo(), false },
        { "stereo to mono", juce::AudioChannelSet::stereo(), juce::AudioChannelSet::mono(), false },
        { "5.1 to 5.1", juce::AudioChannelSet::create5point1(), juce::AudioChannelSet::create5point1(), false },
    };

    // All cases run on one instance in table order, so each request starts from whatever layout
    // the previous case left.
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        const auto layout = mainBuses (c.in, c.out);
        EXPECT_EQ (instance->setBusesLayout (layout), c.accepted);

        // The layout is read back only after an accepted request; after a rejection the test makes
        // no claim about the current layout.
        if (c.accepted)
        {
            EXPECT_EQ (instance->getBusesLayout(), layout);
        }
    }
}

// The ten parameters in layout order, then the Bypass parameter that JUCE 7.0.5's
// VST3 wrapper adds for a processor without one. The VST3 identifiers are what
// hosts store with automation: JUCE hashes the parameter's own identifier.
TEST (HostScan, ParametersInLayoutOrder)
{
    WendrelHost::Vst3Host host;
    const auto instance = host.createInstance (44100.0, 512);
    ASSERT_NE (instance, nullptr);

    // The step count JUCE reports for a parameter without discrete steps; it equals the largest
    // int.
    constexpr auto continuous = 0x7fffffff;

    const struct
    {
        const char* name;
        const char* vstId;
        float defaultValue; // normalised, as the host sees it
        int steps;
        const char* textAtMinimum;
        const char* textAtMaximum;
        const char* textAtDefault;
    } expected[] = {
        { "Angle", "92960979", 45.0f / 360.0f, continuous, "0", "360", "45" },
        { "Speed BPM", "16272408", 10.0f / 21.0f, 22, "1/64 T", "8 BARS", "1/8" },
        { "Speed Free", "504565587", 0.367067188f, continuous, "200", "10000", "1000" },
        { "Speed Sync", "504959874", 1.0f, 2, "Off", "On", "On" },
        { "Vol", "116947", 0.5f, continuous, "0.00", "100.00", "50.00" },
        { "Pitch", "106677056", 0.5f, continuous, "0.00", "100.00", "50.00" },
        { "Verb", "3616031", 0.5f, continuous, "0.00", "100.00", "50.00" },
        { "Input", "100358090", 0.5f, continuous, "-12.00", "12.00", "0.00" },
        { "Mix", "108124", 1.0f, continuous, "0.00", "100.00", "100.00" },
        { "Output", "1141971201", 0.5f, continuous, "-12.00", "12.00", "0.00" },
        { "Bypass", "1652125811", 0.0f, 2, "Off", "On", "Off" },
    };

    const auto& parameters = instance->getParameters();
    // Eleven: the ten plug-in parameters and the Bypass. A mismatch stops the test before the loop
    // indexes past either list.
    ASSERT_EQ ((size_t) parameters.size(), std::size (expected));

    for (size_t i = 0; i < std::size (expected); ++i)
    {
        const auto& e = expected[i];
        // The cast reaches getParameterID, which gives the VST3 identifier as decimal text; the
        // ASSERT leaves the test if a parameter is not of that type.
        auto* parameter = dynamic_cast<juce::HostedAudioProcessorParameter*> (parameters[(int) i]);
        ASSERT_NE (parameter, nullptr);
        SCOPED_TRACE (e.name);

        EXPECT_EQ (parameter->getName (100), e.name);
        EXPECT_EQ (parameter->getParameterID(), e.vstId);
        // Worked defaults: Angle at 45 of 360 gives 0.125; Speed BPM sits at step 10 of 0 to 21
        // and reads 1/8; Input and Output at 0.5 read 0.00, midway between -12.00 and 12.00. Speed
        // Free's default 1000 would be about 0.082 on a linear 200 to 10000 scale, so its
        // normalised scale is not linear.
        EXPECT_FLOAT_EQ (parameter->getDefaultValue(), e.defaultValue);
        // A fresh instance has not been automated, so its current value still equals the default.
        EXPECT_FLOAT_EQ (parameter->getValue(), e.defaultValue);
        EXPECT_EQ (parameter->getNumSteps(), e.steps);
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_EQ (parameter->getLabel(), "");
        // Texts at the ends of the normalised range, so 0 and 1 show each range's own bounds, such
        // as Off and On or -12.00 and 12.00.
        EXPECT_EQ (parameter->getText (0.0f, 100), e.textAtMinimum);
        EXPECT_EQ (parameter->getText (1.0f, 100), e.textAtMaximum);
        EXPECT_EQ (parameter->getText (parameter->getDefaultValue(), 100), e.textAtDefault);
    }

    // The wrapper's added Bypass is the parameter the instance reports as its bypass, and it sits
    // last.
    EXPECT_EQ (instance->getBypassParameter(), parameters.getLast());
}

TEST (HostScan, DivisionNamesAsTheHostShowsThem)
{
    WendrelHost::Vst3Host host;
    const auto instance = host.createInstance (44100.0, 512);
    ASSERT_NE (instance, nullptr);

    const char* names[] = { "1/64 T", "1/64", "1/64 D", "1/32 T", "1/32", "1/32 D", "1/16 T", "1/16",
                            "1/16 D", "1/8 T",  "1/8",  "1/8 D",  "1/4 T",  "1/4",  "1/4 D",  "1/2 T",
                            "1/2",    "1/2 D",  "1 BAR", "2 BARS", "4 BARS", "8 BARS" };

    // Index 1 is Speed BPM, the second entry in the layout order checked above.
    auto* division = instance->getParameters()[1];

    // Step index i maps to i / 21, so 0 reads 1/64 T, 10 gives about 0.476 and reads 1/8, and 21
    // gives exactly 1.0 and reads 8 BARS; each of the 22 names is hit once.
    for (int index = 0; index < 22; ++index)
        EXPECT_EQ (division->getText ((float) index / 21.0f, 100), names[index]) << "index " << index;
}
