// Audio through the loaded module, with the transport stopped and playing.

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
    constexpr double sampleRate = 44100.0;
    constexpr int blockSize = 512;

    // The host's parameter indices, in layout order.
    enum Parameter { angle = 0, speedBpm, speedFree, speedSync, vol, pitch, verb, input, mix, output, bypass };

    // 0.5 after both stages at 0 dB.
    constexpr float stoppedHalf = 0.8687744140625f;

    struct HostAudio : public ::testing::Test
    {
        void SetUp() override
        {
            instance = host.createInstance (sampleRate, blockSize, &playHead);
            ASSERT_NE (instance, nullptr);
        }

        void TearDown() override
        {
            if (instance != nullptr)
                instance->releaseResources();
        }

        // The host hands parameter changes over with the next block; a stopped block
        // delivers them and leaves the engine at the start of a pass.
        void setParameters (std::initializer_list<std::pair<Parameter, float>> normalisedValues)
        {
            for (const auto& [index, value] : normalisedValues)
                instance->getParameters()[index]->setValueNotifyingHost (value);

            const auto wasPlaying = playHead.isPlaying;
            playHead.isPlaying = false;
            render (constantBuffer (2, 32, 0.0f));
            playHead.isPlaying = wasPlaying;
        }

        juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& in)
        {
            return WendrelHost::render (*instance, playHead, in, blockSize);
        }

        juce::AudioBuffer<float> playHalf (int numSamples)
        {
            playHead.isPlaying = true;
            return render (constantBuffer (2, numSamples, 0.5f));
        }

        WendrelHost::Vst3Host host;
        std::unique_ptr<juce::AudioPluginInstance> instance;
        TestPlayHead playHead = WendrelHost::stoppedTransport();
    };
}

// Stopped, the engine leaves the copy alone, so the output is the two gain stages
// and clippers whatever the mix.
TEST_F (HostAudio, StoppedTransportPassesTheClippedSignal)
{
    const struct
    {
        float in, out;
    } samples[] = { { 0.5f, stoppedHalf }, { -0.5f, -stoppedHalf }, { 2.0f, 1.0f }, { -2.0f, -1.0f },
                    { 1.0f, 1.0f },        { 0.0f, 0.0f } };

    juce::AudioBuffer<float> in (2, 4 * blockSize + 7);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < in.getNumSamples(); ++i)
            in.setSample (channel, i, samples[(size_t) i % std::size (samples)].in);

    for (const auto mixValue : { 1.0f, 0.0f, 0.5f })
    {
        SCOPED_TRACE (mixValue);
        setParameters ({ { mix, mixValue } });
        const auto out = render (in);

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_EQ (out.getSample (channel, i), samples[(size_t) i % std::size (samples)].out)
                    << "channel " << channel << " sample " << i;
    }
}

// At 120 beats per minute a "1/8" pass lasts 11025 samples, and every pass begins
// from silence.
TEST_F (HostAudio, PlayingTransportRunsPassesFromSilence)
{
    const auto out = playHalf (3 * 11025 + 100);

    for (const auto start : { 0, 11025, 22050, 33075 })
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (out.getSample (channel, start), 0.0f) << "channel " << channel << " sample " << start;

    // Once the 441-sample fade-in is done, the left side follows the level curve,
    // which starts from the depth of -16 dB (0.158) at "vol" 50 and is at -14.7 dB by
    // then: 0.5 plays as 0.1884, the same in every pass.
    EXPECT_NEAR (out.getSample (0, 441), 0.188386574f, 1.0e-6f);
    EXPECT_NEAR (out.getSample (0, 11025 + 441), 0.188386574f, 1.0e-6f);
}

// With "vol" at 100 the level stays flat, so the sweep shows alone: one side is
// scaled by the pass's progress, the other passes unchanged.
TEST_F (HostAudio, SweepDirectionFollowsTheAngle)
{
    const struct
    {
        const char* name;
        float angleValue;
        int firstHalfSwept, secondHalfSwept; // channel scaled in each half
    } cases[] = {
        { "45 degrees, left to right", 45.0f / 360.0f, 1, 0 },
        { "180 degrees, right to left", 180.0f / 360.0f, 0, 1 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        setParameters ({ { angle, c.angleValue }, { vol, 1.0f } });
        const auto out = playHalf (11025);

        // 2000 samples into the 5512.5 of the first half, the swept side plays 0.5 as
        // 0.3664 where the other plays it as when stopped; 8000 samples in, 0.5391.
        EXPECT_NEAR (out.getSample (c.firstHalfSwept, 2000), 0.366390198f, 1.0e-6f);
        EXPECT_EQ (out.getSample (1 - c.firstHalfSwept, 2000), stoppedHalf);

        EXPECT_NEAR (out.getSample (c.secondHalfSwept, 8000), 0.539052963f, 1.0e-6f);
        EXPECT_EQ (out.getSample (1 - c.secondHalfSwept, 8000), stoppedHalf);

        playHead.isPlaying = false;
    }
}

// Where each pass begins: with a steady input, the left side is silent on the
// first sample of a pass (its fade-in starts at 0) and nowhere else.
std::vector<int> passStarts (const juce::AudioBuffer<float>& out)
{
    std::vector<int> starts;

    for (int i = 0; i < out.getNumSamples(); ++i)
        if (out.getSample (0, i) == 0.0f)
            starts.push_back (i);

    return starts;
}

// The host's tempo reaches the engine through the play head. A pass that has not
// begun yet plays at the host's tempo, the first after play included; a pass under
// way keeps its length and the next one follows the new tempo.
TEST_F (HostAudio, PassLengthFollowsTheHostTempo)
{
    struct Step { std::optional<double> bpm; bool playing; int samples; };

    const struct
    {
        const char* name;
        double sampleRate;
        float division; // normalised: index / 21
        std::vector<Step> steps;
        std::vector<int> passStartsInLastStep;
    } cases[] = {
        { "fresh at 90, 1/4, 48 kHz", 48000.0, 13.0f / 21.0f,
          { { 90.0, true, 3 * 32000 + 10 } }, { 0, 32000, 64000, 96000 } },
        { "1 BAR at 90, 48 kHz", 48000.0, 18.0f / 21.0f,
          { { 90.0, true, 128000 + 10 } }, { 0, 128000 } },
        { "no tempo reported", 44100.0, 10.0f / 21.0f,
          { { std::nullopt, true, 3 * 11025 + 10 } }, { 0, 11025, 22050, 33075 } },
        { "1/8 at 120, stop, 137, play", 44100.0, 10.0f / 21.0f,
          { { 120.0, true, 3000 }, { 120.0, false, 512 }, { 137.0, true, 2 * 9656 + 10 } }, { 0, 9656, 19312 } },
        { "90 in the middle of a 120 pass", 44100.0, 10.0f / 21.0f,
          { { 120.0, true, 5000 }, { 90.0, true, 11025 - 5000 + 2 * 14700 + 10 } }, { 11025 - 5000, 11025 - 5000 + 14700, 11025 - 5000 + 2 * 14700 } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // A fresh instance: the engine remembers the tempo it took over last.
        playHead.isPlaying = false;
        instance = host.createInstance (c.sampleRate, blockSize, &playHead);
        ASSERT_NE (instance, nullptr);
        setParameters ({ { speedBpm, c.division } });

        juce::AudioBuffer<float> out;

        for (const auto& step : c.steps)
        {
            playHead.bpm = step.bpm;
            playHead.isPlaying = step.playing;
            out = render (constantBuffer (2, step.samples, 0.5f));
        }

        EXPECT_EQ (passStarts (out), c.passStartsInLastStep);
        playHead.isPlaying = false;
        instance->releaseResources();
    }
}

TEST_F (HostAudio, StoppingRestartsThePass)
{
    playHalf (3000);

    playHead.isPlaying = false;
    const auto stopped = render (constantBuffer (2, blockSize, 0.5f));
    EXPECT_EQ (stopped.getSample (0, 0), stoppedHalf);
    EXPECT_EQ (stopped.getSample (1, blockSize - 1), stoppedHalf);

    const auto resumed = playHalf (blockSize);
    EXPECT_EQ (resumed.getSample (0, 0), 0.0f);
    EXPECT_EQ (resumed.getSample (1, 0), 0.0f);
    EXPECT_NE (resumed.getSample (0, 1), 0.0f);
}

// The Bypass parameter that JUCE's wrapper adds hands the input back unchanged.
TEST_F (HostAudio, BypassPassesTheInputThrough)
{
    setParameters ({ { bypass, 1.0f } });

    for (const auto playing : { false, true })
    {
        SCOPED_TRACE (playing ? "playing" : "stopped");
        playHead.isPlaying = playing;
        const auto out = render (constantBuffer (2, 2 * blockSize, 0.5f));

        for (int channel = 0; channel < 2; ++channel)
            for (int i = 0; i < out.getNumSamples(); ++i)
                ASSERT_EQ (out.getSample (channel, i), 0.5f) << "channel " << channel << " sample " << i;
    }

    setParameters ({ { bypass, 0.0f } });
    playHead.isPlaying = false;
    EXPECT_EQ (render (constantBuffer (2, 8, 0.5f)).getSample (0, 7), stoppedHalf);
}
