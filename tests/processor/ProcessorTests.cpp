#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
    struct ProcessorFixture : ::testing::Test
    {
        ProcessorFixture()
        {
            processor.setPlayHead (&playHead);
            processor.prepareToPlay (44100.0, 512);
        }

        // One sample through the whole processor on every channel.
        float processOne (float input)
        {
            auto buffer = constantBuffer (2, 1, input);
            processBlock (processor, buffer);
            EXPECT_EQ (buffer.getSample (0, 0), buffer.getSample (1, 0));
            return buffer.getSample (0, 0);
        }

        WendrelAudioProcessor processor;
        TestPlayHead playHead;
    };
}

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
        EXPECT_EQ (WendrelAudioProcessor::softClip (c.in), c.out) << "input " << c.in;
}

TEST (SoftClip, EvaluatesThePolynomialInDoublePrecision)
{
    // 0.1f is not exact; a single-precision evaluation rounds differently.
    const auto y = 0.1f;
    const auto expected = (float) (1.5 * (double) y - ((0.5 * (double) y) * (double) y) * (double) y);
    EXPECT_EQ (WendrelAudioProcessor::softClip (y), expected);
}

TEST_F (ProcessorFixture, StoppedTransportGivesTheTwoClipperStagesOnly)
{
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

    EXPECT_EQ (processor.getEnginePhase(), 0.0f);
}

TEST_F (ProcessorFixture, StoppedOutputIgnoresTheMix)
{
    playHead.isPlaying = false;

    for (auto mix : { 0.0f, 37.5f, 100.0f })
    {
        setPlainValue (processor, Parameters::mixId, mix);
        EXPECT_EQ (processOne (0.5f), 0.8687744140625f) << "mix " << mix;
    }
}

TEST_F (ProcessorFixture, InputAndOutputGainsUseSinglePrecisionDecibels)
{
    playHead.isPlaying = false;
    setPlainValue (processor, Parameters::inputId, 12.0f);
    setPlainValue (processor, Parameters::outputId, -6.5f);

    const auto inputGain = std::pow (10.0f, 12.0f * 0.05f);
    EXPECT_NEAR (inputGain, 3.981f, 0.001f);

    const auto x = 0.1f;
    const auto clippedIn = WendrelAudioProcessor::softClip (inputGain * x);
    const auto expected = WendrelAudioProcessor::softClip (std::pow (10.0f, -6.5f * 0.05f) * clippedIn);

    EXPECT_EQ (processOne (x), expected);
}

TEST_F (ProcessorFixture, MixBlendsDryAndEngineOutput)
{
    // The same settings on a bare engine give the wet signal to compare against.
    PassByEngine reference;
    reference.sampleRate = 44100.0f;
    reference.freeCycleMs = 1000.0f;
    reference.reset();

    constexpr int numSamples = 2000;
    auto dry = constantBuffer (2, numSamples, WendrelAudioProcessor::softClip (0.5f));
    auto wet = dry;
    reference.process (wet, 120.0f, true);

    for (auto mix : { 0.0f, 25.0f, 100.0f })
    {
        setPlainValue (processor, Parameters::mixId, mix);
        processor.prepareToPlay (44100.0, numSamples); // restarts the pass

        auto buffer = constantBuffer (2, numSamples, 0.5f);
        processBlock (processor, buffer);

        const auto a = mix / 100.0f;

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < numSamples; ++i)
                ASSERT_EQ (buffer.getSample (channel, i),
                           WendrelAudioProcessor::softClip ((1.0f - a) * dry.getSample (channel, i) + a * wet.getSample (channel, i)))
                    << "mix " << mix << " channel " << channel << " sample " << i;

        // The engine runs whatever the mix.
        EXPECT_EQ (processor.engine.position.load(), numSamples) << "mix " << mix;
    }
}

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
    juce::AudioProcessor::BusesLayout mono;
    mono.inputBuses.add (juce::AudioChannelSet::mono());
    mono.outputBuses.add (juce::AudioChannelSet::mono());
    ASSERT_TRUE (processor.setBusesLayout (mono));
    processor.prepareToPlay (44100.0, 512);

    playHead.isPlaying = false;
    auto buffer = constantBuffer (1, 8, 0.5f);
    processBlock (processor, buffer);

    for (int i = 0; i < 8; ++i)
        EXPECT_EQ (buffer.getSample (0, i), 0.8687744140625f);
}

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

    WendrelAudioProcessor processor;

    for (const auto& c : cases)
    {
        juce::AudioProcessor::BusesLayout layout;
        layout.inputBuses.add (c.in);
        layout.outputBuses.add (c.out);
        EXPECT_EQ (processor.checkBusesLayoutSupported (layout), c.accepted) << c.name;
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
    processor.setCurrentProgram (3);
    processor.changeProgramName (0, "Renamed");
    EXPECT_EQ (processor.getCurrentProgram(), 0);

    for (auto index : { -1, 0, 1, 99 })
        EXPECT_EQ (processor.getProgramName (index), juce::String()) << "index " << index;
}
