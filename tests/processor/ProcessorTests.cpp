/*
 * Drives WendrelAudioProcessor from outside and pins its sample-level output. It covers the soft
 * clipper curve, the stopped-transport path through the two clipper stages, the input and output
 * gains, and the dry/wet mix checked against a separately run PassByEngine. It also covers the
 * tempo the engine takes from the play head, empty and mono blocks, the accepted bus layouts and
 * the fixed answers the processor gives a host. The fixture attaches a TestPlayHead and prepares
 * once; tests then change the play head's fields and parameters between blocks.
 */
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    struct ProcessorFixture : ::testing::Test
    {
        ProcessorFixture()
        {
            // The play head is attached before any block runs, so every processBlock sees whatever
            // transport state the test has put into playHead.
            processor.setPlayHead (&playHead);
            processor.prepareToPlay (44100.0, 512);
        }

        // One sample through the whole processor on every channel.
        float processOne (float input)
        {
            // Two channels of one sample each, both holding input.
            auto buffer = constantBuffer (2, 1, input);
            processBlock (processor, buffer);
            // Both channels pass through the same chain, so a difference between them means the
            // channels were processed unequally.
            EXPECT_EQ (buffer.getSample (0, 0), buffer.getSample (1, 0));
            return buffer.getSample (0, 0);
        }

        WendrelAudioProcessor processor;
        TestPlayHead playHead;
    };
}

// The expected values fit 1.5x − 0.5x³ inside ±1. At 0.5 that gives 0.75 − 0.0625 = 0.6875, and
// feeding 0.6875 back in gives 1.03125 − 0.16248 = 0.8687744140625. At 2 the cubic itself would
// give 3 − 4 = −1, so the expected 1 shows that inputs past ±1 are limited rather than run through
// the polynomial.
TEST (SoftClip, FollowsTheCubicCurveAndLimits)
{
    struct Case { float in; float out; };

    const Case cases[] {
        { 0.0f, 0.0f },
        { 0.5f, 0.6875f },
        { 0.6875f, 0.8687744140625f },
        { -0.5f, -0.6875f },
        { 1.0f, 1.0f },
        { -1.0f, -1.0f },
        { 2.0f, 1.0f },
        { -2.0f, -1.0f },
        { 1.0e30f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_EQ (GainStages::softClip (c.in), c.out) << "input " << c.in;
}

TEST (SoftClip, EvaluatesThePolynomialInDoublePrecision)
{
    // 0.1f is not exact: the cubic in double precision rounds to 0.1495 just below it
    // (0x1.322d0ep-3); evaluated in single precision it would give 0.14950001 (0x1.322d1p-3).
    EXPECT_EQ (GainStages::softClip (0.1f), 0x1.322d0ep-3f);
}

TEST_F (ProcessorFixture, StoppedTransportGivesTheTwoClipperStagesOnly)
{
    // A stopped transport leaves the engine out, so the output is softClip(softClip(x)), with the
    // input stage first and the output stage second.
    playHead.isPlaying = false;

    struct Case { float in; float out; };

    const Case cases[] {
        { 0.5f, 0.8687744140625f },
        { 2.0f, 1.0f },
        { -2.0f, -1.0f },
        { 1.0f, 1.0f },
        { 0.0f, 0.0f },
    };

    for (const auto& c : cases)
        EXPECT_EQ (processOne (c.in), c.out) << "input " << c.in;

    // With the transport stopped the engine does not advance, so its phase stays where
    // prepareToPlay left it.
    EXPECT_EQ (processor.getEnginePhase(), 0.0f);
}

TEST_F (ProcessorFixture, StoppedOutputIgnoresTheMix)
{
    playHead.isPlaying = false;

    // 37.5 is a value between the ends, so an output that scaled with the mix at all would differ
    // from the 0 and 100 cases.
    for (auto mix : { 0.0f, 37.5f, 100.0f })
    {
        setPlainValue (processor, Parameters::mixId, mix);
        EXPECT_EQ (processOne (0.5f), 0.8687744140625f) << "mix " << mix;
    }
}

TEST_F (ProcessorFixture, InputAndOutputGainsUseSinglePrecisionDecibels)
{
    playHead.isPlaying = false;

    // +12 dB is a gain of 10 to the power 0.6, about 3.981; the figures are what single-
    // precision decibels give. Double-precision gains would end 0x1.91406p-2 for the last.
    struct Case { float inputDb, outputDb, out; };

    const Case cases[] {
        { 12.0f, 0.0f, 0x1.84114ep-1f },   // 0.757944524
        { 12.0f, -6.5f, 0x1.91405cp-2f },  // 0.391847074
        { 0.0f, 0.0f, 0x1.c7d7aap-3f },    // 0.222579315: the two clippers alone
    };

    for (const auto& c : cases)
    {
        // Parameter values persist across cases, so each case sets both gains, and the last case
        // returns both to 0 dB.
        setPlainValue (processor, Parameters::inputId, c.inputDb);
        setPlainValue (processor, Parameters::outputId, c.outputDb);
        EXPECT_EQ (processOne (0.1f), c.out) << c.inputDb << " dB in, " << c.outputDb << " dB out";
    }
}

TEST_F (ProcessorFixture, MixBlendsDryAndEngineOutput)
{
    // The engine alone on the clipped input gives the wet signal that mix 100 plays.
    PassByEngine reference;
    // 1000 ms matches the speedFree default that a fresh processor saves, so the reference runs at
    // the processor's own free cycle.
    reference.sampleRate = 44100.0f;
    reference.freeCycleMs = 1000.0f;
    reference.reset();

    constexpr int numSamples = 2000;
    auto wet = constantBuffer (2, numSamples, 0.6875f); // 0.5 after the input stage
    reference.process (wet, 120.0f, true);

    auto outputAt = [&] (float mix)
    {
        setPlainValue (processor, Parameters::mixId, mix);
        processor.prepareToPlay (44100.0, numSamples); // restarts the pass

        auto buffer = constantBuffer (2, numSamples, 0.5f);
        processBlock (processor, buffer);

        // The engine runs whatever the mix.
        EXPECT_EQ (processor.engine.position.load(), numSamples) << "mix " << mix;
        return buffer;
    };

    // Each call re-prepares, so all three runs start the engine from the same state and differ
    // only in the mix.
    const auto dryOnly = outputAt (0.0f);
    const auto wetOnly = outputAt (100.0f);
    const auto quarter = outputAt (25.0f);

    for (int channel = 0; channel < 2; ++channel)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            // At mix 0 only the dry path is heard: the two clippers take 0.5 to 0.8687744140625.
            ASSERT_EQ (dryOnly.getSample (channel, i), 0.8687744140625f) << "mix 0, channel " << channel << " sample " << i;
            // At mix 100 the output is the engine's output put through the output clipper once.
            ASSERT_EQ (wetOnly.getSample (channel, i), GainStages::softClip (wet.getSample (channel, i)))
                << "mix 100, channel " << channel << " sample " << i;
        }

        // A pass starts from silence: a quarter of silence and three of the clipped 0.6875.
        EXPECT_EQ (wetOnly.getSample (channel, 0), 0.0f);
        // The blend comes before the output clipper: 0.75 × 0.6875 = 0.515625, and softClip gives
        // 0.7734375 − 0.0685444 = 0.7048931.
        EXPECT_EQ (quarter.getSample (channel, 0), 0x1.68e7cp-1f) << "0.704893112 on channel " << channel;

        // Elsewhere a quarter of the mix lies between the dry and the wet output.
        const auto a = wetOnly.getSample (channel, 1500), b = dryOnly.getSample (channel, 1500);
        EXPECT_GT (quarter.getSample (channel, 1500), juce::jmin (a, b));
        EXPECT_LT (quarter.getSample (channel, 1500), juce::jmax (a, b));
    }
}

// Each case that lacks a play head, a position or a tempo falls back to 120 BPM; only a reported
// tempo replaces it.
TEST_F (ProcessorFixture, TempoComesFromThePlayHead)
{
    struct Case { const char* name; bool attachPlayHead; bool hasPosition; std::optional<double> bpm; float expectedBpm; };

    const Case cases[] {
        { "no play head", false, true, 90.0, 120.0f },
        { "play head without position", true, false, 90.0, 120.0f },
        { "position without tempo", true, true, std::nullopt, 120.0f },
        { "host tempo", true, true, 90.0, 90.0f },
    };

    for (const auto& c : cases)
    {
        // A fresh processor per case, so a tempo taken in an earlier case cannot carry over.
        WendrelAudioProcessor fresh;
        TestPlayHead head;
        head.hasPosition = c.hasPosition;
        head.bpm = c.bpm;
        fresh.setPlayHead (c.attachPlayHead ? &head : nullptr);
        fresh.prepareToPlay (44100.0, 64);

        // A first block takes the tempo over; the engine then runs as if playing.
        auto buffer = constantBuffer (2, 64, 0.25f);
        processBlock (fresh, buffer);

        EXPECT_EQ (fresh.engine.bpm, c.expectedBpm) << c.name;
        EXPECT_EQ (fresh.engine.position.load(), 64) << c.name;
    }
}

// A zero-sample block must not move the engine. The zero-channel block has no assertion: it only
// has to return without harm.
TEST_F (ProcessorFixture, EmptyBlocksAreHarmless)
{
    juce::AudioBuffer<float> empty (2, 0);
    processBlock (processor, empty);
    EXPECT_EQ (processor.engine.position.load(), 0);

    juce::AudioBuffer<float> noChannels (0, 16);
    processBlock (processor, noChannels);
}

TEST_F (ProcessorFixture, MonoLayoutProcessesOneChannel)
{
    // The layout is changed before re-preparing, so the processor is prepared for the single
    // channel it will receive.
    ASSERT_TRUE (processor.setBusesLayout (mainBuses (1)));
    processor.prepareToPlay (44100.0, 512);

    playHead.isPlaying = false;
    auto buffer = constantBuffer (1, 8, 0.5f);
    processBlock (processor, buffer);

    // The one channel gets the same two-clipper result as each stereo channel.
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (buffer.getSample (0, i), 0.8687744140625f);
}

// Only an input and an output that match and are both mono or both stereo are accepted.
// Mismatched, surround and disabled buses are all refused.
TEST (ProcessorAnswers, BusLayoutRule)
{
    using Set = juce::AudioChannelSet;

    struct Case { const char* name; Set in; Set out; bool accepted; };

    const Case cases[] {
        { "mono to mono", Set::mono(), Set::mono(), true },
        { "stereo to stereo", Set::stereo(), Set::stereo(), true },
        { "mono to stereo", Set::mono(), Set::stereo(), false },
        { "stereo to mono", Set::stereo(), Set::mono(), false },
        { "5.1 to 5.1", Set::create5point1(), Set::create5point1(), false },
        { "output disabled", Set::stereo(), Set::disabled(), false },
        { "input disabled", Set::disabled(), Set::stereo(), false },
        { "both disabled", Set::disabled(), Set::disabled(), false },
    };

    // checkBusesLayoutSupported only asks and does not apply the layout, so one processor serves
    // every case.
    WendrelAudioProcessor processor;

    for (const auto& c : cases)
    {
        EXPECT_EQ (processor.checkBusesLayoutSupported (mainBuses (c.in, c.out)), c.accepted) << c.name;
    }
}

TEST (ProcessorAnswers, FixedAnswersToTheHost)
{
    WendrelAudioProcessor processor;

    EXPECT_EQ (processor.getName(), "Wendrel");
    EXPECT_EQ (processor.getTailLengthSeconds(), 0.0);
    EXPECT_FALSE (processor.acceptsMidi());
    EXPECT_FALSE (processor.producesMidi());
    EXPECT_FALSE (processor.isMidiEffect());
    EXPECT_TRUE (processor.hasEditor());
    EXPECT_EQ (processor.getLatencySamples(), 0);

    EXPECT_EQ (processor.getBusCount (true), 1);
    EXPECT_EQ (processor.getBusCount (false), 1);
    EXPECT_EQ (processor.getBus (true, 0)->getName(), "Input");
    EXPECT_EQ (processor.getBus (false, 0)->getName(), "Output");
    EXPECT_EQ (processor.getMainBusNumInputChannels(), 2);
    EXPECT_EQ (processor.getMainBusNumOutputChannels(), 2);

    EXPECT_EQ (processor.getNumPrograms(), 1);
    EXPECT_EQ (processor.getCurrentProgram(), 0);
    // There is a single program: selecting index 3 and renaming program 0 change nothing the host
    // can read back.
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    // Out-of-range indices on both sides give the same empty name as index 0.
    for (auto index : { -1, 0, 1, 99 })
        EXPECT_EQ (processor.getProgramName (index), juce::String()) << "index " << index;
}
