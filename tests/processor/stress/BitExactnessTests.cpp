// The processor against the plain reference of its signal path: every output sample
// and the engine's phase after every block must match to the bit, through passes of
// every length, automation between blocks, transport stops and tempo changes.
#include "GainStages.h"
#include "PassKernels.h"
#include "ReferenceSignalPath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <limits>
#include <vector>

namespace
{
    struct Scenario
    {
        const char* name;
        double sampleRate;
        int channels;
        int seed;
        float vol; // 100 keeps the level at 0 dB, where gains repeat
    };

    const Scenario scenarios[] {
        { "stereo 44100", 44100.0, 2, 1, 50.0f },
        { "stereo 48000", 48000.0, 2, 2, 20.0f },
        { "stereo 96000, full level", 96000.0, 2, 3, 100.0f },
        { "mono 22050", 22050.0, 1, 4, 0.0f },
        { "mono 192000", 192000.0, 1, 5, 73.5f },
    };

    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }
}

TEST (BitExactness, ProcessorMatchesThePlainSignalPath)
{
    constexpr float tempos[] { 120.0f, 120.004f, 90.0f, 174.5f, 60.0f, 133.33f };

    for (const auto& scenario : scenarios)
    {
        WendrelAudioProcessor processor;
        TestPlayHead playHead;
        processor.setPlayHead (&playHead);

        if (scenario.channels == 1)
        {
            ASSERT_TRUE (processor.setBusesLayout (mainBuses (1))) << scenario.name;
        }

        setPlainValue (processor, Parameters::volId, scenario.vol);
        setPlainValue (processor, Parameters::speedBpmId, 4.0f); // short passes: many pass ends

        ReferenceSignalPath reference;
        processor.prepareToPlay (scenario.sampleRate, 512);
        reference.prepare ((float) scenario.sampleRate, ReferenceSignalPath::readFrom (processor));

        juce::Random random (scenario.seed);
        auto& parameters = processor.getParameters();

        for (int block = 0; block < 300; ++block)
        {
            // Automation between blocks, now and then, of any parameter.
            if (random.nextInt (6) == 0)
                parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());

            playHead.isPlaying = random.nextInt (20) != 0;
            playHead.bpm = tempos[random.nextInt ((int) std::size (tempos))];

            juce::AudioBuffer<float> buffer (scenario.channels, random.nextInt (700));

            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (c, i, (random.nextFloat() * 2.0f - 1.0f) * 1.5f);

            auto expected = buffer;
            processBlock (processor, buffer);
            reference.processBlock (expected, ReferenceSignalPath::readFrom (processor), (float) *playHead.bpm, playHead.isPlaying);

            for (int c = 0; c < buffer.getNumChannels(); ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (sameBits (buffer.getSample (c, i), expected.getSample (c, i)))
                        << scenario.name << ", block " << block << ", channel " << c << ", sample " << i << ": "
                        << buffer.getSample (c, i) << " instead of " << expected.getSample (c, i);

            ASSERT_TRUE (sameBits (processor.getEnginePhase(), reference.phase())) << scenario.name << ", block " << block;
        }
    }
}

// The gain stages run several samples at a time where they can; every length, so that
// every split between the vector part and the rest is met, and values at the edges of
// the clipper and of float itself.
TEST (BitExactness, GainStagesMatchOneSampleAtATime)
{
    constexpr auto inf = std::numeric_limits<float>::infinity();
    constexpr auto nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values { 0.0f, -0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.99999994f, -1.0000001f, 2.0f, -3.5f,
                                      0.1f, 1.0e-40f, -1.0e-40f, 3.4e38f, -3.4e38f, inf, -inf, nan, 0.6875f, -0.25f };

    juce::ScopedNoDenormals noDenormals; // as in processBlock
    juce::Random random (11);

    for (int length = 0; length <= 37; ++length)
    {
        for (int round = 0; round < 40; ++round)
        {
            GainStages::Settings stages;
            stages.inputGain = random.nextInt (4) == 0 ? 1.0f : juce::Decibels::decibelsToGain (random.nextFloat() * 24.0f - 12.0f);
            stages.mix = random.nextInt (4) == 0 ? 1.0f : random.nextFloat();
            stages.outputGain = random.nextInt (4) == 0 ? 1.0f : juce::Decibels::decibelsToGain (random.nextFloat() * 24.0f - 12.0f);

            std::vector<float> samples;

            for (int i = 0; i < length; ++i)
                samples.push_back (values[(size_t) random.nextInt ((int) values.size())]);

            auto processed = samples;
            PassKernels::applyStages (processed.data(), length, stages);

            for (size_t i = 0; i < (size_t) length; ++i)
            {
                const auto dry = GainStages::softClip (stages.inputGain * samples[i]);
                const auto expected = GainStages::softClip (stages.outputGain * ((1.0f - stages.mix) * dry + stages.mix * dry));
                ASSERT_TRUE (sameBits (processed[i], expected))
                    << "length " << length << ", sample " << i << ": " << samples[i] << " gives " << processed[i]
                    << " instead of " << expected;
            }
        }
    }
}

// The kernels leave out the clipper's second limit, which is sound only if the cubic,
// rounded as it is, never leaves [-1, 1] for an input inside it. Every float near the
// ends, where the curve reaches +-1, and a spread of the rest.
TEST (BitExactness, ClipperCubicStaysWithinItsRange)
{
    const auto cubic = [] (float y) { const auto d = (double) y; return (float) (1.5 * d - ((0.5 * d) * d) * d); };

    for (auto y = 0.999f; y <= 1.0f; y = std::nextafter (y, 2.0f))
    {
        ASSERT_LE (cubic (y), 1.0f) << y;
        ASSERT_GE (cubic (-y), -1.0f) << -y;
    }

    for (std::uint32_t bits = 0; bits <= 0x3f800000u; bits += 509)
    {
        float y;
        std::memcpy (&y, &bits, sizeof (y));
        ASSERT_TRUE (std::abs (cubic (y)) <= 1.0f && std::abs (cubic (-y)) <= 1.0f) << y;
    }
}

// The bit-exactness tests run once more for each narrower version of the kernels, which
// this machine would not choose by itself (WENDREL_KERNELS, set by the test list).
TEST (BitExactness, KernelsOfTheRequestedInstructionSet)
{
    const auto* requested = std::getenv ("WENDREL_KERNELS");

    if (requested == nullptr)
        GTEST_SKIP() << "the widest kernels, " << PassKernels::instructionSet();

    const std::string expected = requested;

    if (expected == "avx2" && ! __builtin_cpu_supports ("avx2"))
        GTEST_SKIP() << "no AVX2 here";

    EXPECT_EQ (PassKernels::instructionSet(), expected);
}
