// The built module under a host's worst habits: every sample rate, mono and stereo,
// blocks of any size, the transport and tempo changing under it (zero, negative and
// not-a-number tempos included) and every parameter automated at random. Finite
// input must always give finite output within [-1, 1].
//
// A VST3 host never sends more samples than the maximum it set up: JUCE 7.0.5's
// wrapper copies each block into scratch space of that size, so a larger block
// overruns the wrapper's heap before the plug-in sees it. A host that grows its
// block size prepares again, and so does this test (512, then 4096). Blocks larger
// than prepareToPlay announced are the processor's own concern and are tested on the
// processor itself (BitExactnessTests.cpp).

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
    // The host's block size grows during the session: it prepares again each time.
    constexpr int preparedBlockSizes[] { 512, 4096 };

    enum class Transport { playing, stopped, toggled };

    struct TransportCase
    {
        const char* name;
        Transport transport;
    };

    constexpr TransportCase transports[] { { "playing", Transport::playing },
                                           { "stopped", Transport::stopped },
                                           { "toggled every block", Transport::toggled } };

    constexpr double sampleRates[] { 22050.0, 44100.0, 48000.0, 96000.0, 192000.0 };

    constexpr double tempos[] { 120.0, 0.0, -120.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), 1.0e-9, 999.0, 60.0, 174.0 };

    // The corners of a block's length, picked often; other lengths up to the
    // prepared size come at random.
    int randomBlockSize (juce::Random& random, int preparedBlockSize)
    {
        const int corners[] { 0, 1, 2, 3, 7, 63, 64, 127, 511, preparedBlockSize - 1, preparedBlockSize };

        if (random.nextBool())
            return corners[random.nextInt ((int) std::size (corners))];

        return random.nextInt (preparedBlockSize + 1);
    }

    // Finite input of every kind: ordinary audio, hot signals that the clippers must
    // hold, extremes, denormals and signed zeros.
    float randomSample (juce::Random& random)
    {
        constexpr float extremes[] { std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                                     std::numeric_limits<float>::denorm_min(), -0.0f, 1.0e30f, -1.0e-30f };

        switch (random.nextInt (10))
        {
            case 0: return extremes[random.nextInt ((int) std::size (extremes))];
            case 1: case 2: return (random.nextFloat() * 2.0f - 1.0f) * 16.0f;
            default: return random.nextFloat() * 2.0f - 1.0f;
        }
    }

    // Host automation: each of the plug-in's parameters moves now and then. The
    // wrapper's own Bypass stays off: bypassed, the host's input comes back as it
    // went in, whatever its level.
    void automate (juce::AudioPluginInstance& instance, juce::Random& random)
    {
        for (auto* parameter : instance.getParameters())
            if (parameter != instance.getBypassParameter() && random.nextInt (3) == 0)
                parameter->setValueNotifyingHost (random.nextFloat());
    }
}

TEST (HostStress, OutputStaysFiniteAndWithinFullScale)
{
    WendrelHost::Vst3Host host;
    juce::Random random (2024);
    juce::MidiBuffer midi;

    for (const auto channels : { 1, 2 })
    {
        for (const auto sampleRate : sampleRates)
        {
            const auto config = juce::String (channels == 1 ? "mono" : "stereo") + " at " + juce::String (sampleRate) + " Hz";
            SCOPED_TRACE (config);

            const auto instance = host.createInstance (sampleRate, preparedBlockSizes[0]);
            ASSERT_NE (instance, nullptr);
            ASSERT_TRUE (instance->setBusesLayout (mainBuses (channels)));

            TestPlayHead playHead;
            instance->setPlayHead (&playHead);

            for (const auto preparedBlockSize : preparedBlockSizes)
            {
                instance->prepareToPlay (sampleRate, preparedBlockSize);
                juce::AudioBuffer<float> buffer (channels, preparedBlockSize);

                for (const auto& transport : transports)
                {
                    SCOPED_TRACE (juce::String (transport.name) + ", prepared for " + juce::String (preparedBlockSize));

                    for (int block = 0; block < 100; ++block)
                    {
                        playHead.isPlaying = transport.transport == Transport::playing
                                        || (transport.transport == Transport::toggled && block % 2 == 0);
                        playHead.bpm = tempos[random.nextInt ((int) std::size (tempos))];
                        automate (*instance, random);

                        buffer.setSize (channels, randomBlockSize (random, preparedBlockSize), false, false, true);

                        for (int channel = 0; channel < channels; ++channel)
                            for (int i = 0; i < buffer.getNumSamples(); ++i)
                                buffer.setSample (channel, i, randomSample (random));

                        instance->processBlock (buffer, midi);

                        playHead.advance (buffer.getNumSamples());

                        for (int channel = 0; channel < channels; ++channel)
                            for (int i = 0; i < buffer.getNumSamples(); ++i)
                                if (const auto out = buffer.getSample (channel, i); ! (std::isfinite (out) && std::abs (out) <= 1.0f))
                                    FAIL() << "block " << block << " of " << buffer.getNumSamples() << " samples, tempo "
                                           << *playHead.bpm << ", channel " << channel << ", sample " << i << ": " << out;
                    }
                }

                instance->releaseResources();
            }
        }
    }
}
