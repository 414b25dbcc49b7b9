// A long randomised comparison of the processor with the plain reference of its signal
// path: every output sample and the engine's phase after every block, to the bit.
// Each scenario mixes sample rates, channel counts, timing modes, automation, block
// sizes, transport stops, play heads that report nothing, and input that no
// instrument should send (infinities, NaN, denormals).
#include "ReferenceSignalPath.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>

namespace
{
   #if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
    // Instrumented builds run the same scenarios over fewer frames; passes longer
    // than the engine's tables keep their length, or they would prove nothing.
    constexpr int frameDivisor = 8;
   #else
    // Uninstrumented builds run every scenario's full frame count. The engine-alone test also
    // divides its 4000 blocks by this, giving 500 blocks when it is 8.
    constexpr int frameDivisor = 1;
   #endif

    // How the play head is offered. attached stays set throughout. missing hands the processor
    // nullptr from the start. withoutPosition stays attached but reports no position. changing
    // swaps between the play head and nullptr in about one block in twenty.
    enum class PlayHeadKind { attached, missing, withoutPosition, changing };

    // One randomised run: the audio setup, the timing settings written before prepareToPlay, and
    // the odds per block of automation, transport stops and tempo changes.
    struct Scenario
    {
        const char* name;
        double sampleRate;
        int channels;
        // The largest block handed in. Each block is this size in one draw of eight, and otherwise
        // any size from 0 to it, zero included.
        int preparedBlockSize;
        bool sync;
        float freeMs;
        // Written as speedBpm's plain value.
        int division;
        int automationEvery;  // on average one block in this many changes parameters
        bool automateTiming;  // whether speed and sync take part in the automation
        int stopEvery;        // on average one block in this many stops the transport; 0: never
        float bpm;            // the host's tempo at the start
        int tempoEvery;       // on average one block in this many changes the tempo; 0: never
        PlayHeadKind playHead;
        bool oddInput;
        // Total samples to run. The loop ends after the block that reaches it, so the last block
        // may overshoot.
        int frames;
        bool keepsFrames;     // a long pass that must stay long in instrumented builds

        // Lets gtest print a scenario by its name in failure messages.
        friend std::ostream& operator<< (std::ostream& os, const Scenario& s) { return os << s.name; }
    };

    // Each scenario's generator is seeded from the hash of its name, so renaming one changes every
    // block it runs.
    const Scenario scenarios[] {
        { "8k mono, sync, automation every block", 8000.0, 1, 256, true, 1000.0f, 3, 1, true, 30, 120.0f, 40, PlayHeadKind::attached, false, 4'500'000, false },
        { "11k stereo, free, rare automation, odd input", 11025.0, 2, 1024, false, 300.0f, 10, 60, false, 80, 120.0f, 40, PlayHeadKind::attached, true, 4'500'000, false },
        { "16k stereo, sync, short passes, stops", 16000.0, 2, 64, true, 1000.0f, 0, 20, false, 6, 120.0f, 40, PlayHeadKind::attached, false, 3'000'000, false },
        { "22k mono, free, automation every block, odd input", 22050.0, 1, 480, false, 200.0f, 10, 1, true, 50, 120.0f, 40, PlayHeadKind::attached, true, 4'500'000, false },
        { "44.1k stereo, sync, automation every block", 44100.0, 2, 512, true, 1000.0f, 10, 1, true, 40, 120.0f, 40, PlayHeadKind::attached, false, 9'000'000, false },
        { "48k stereo, defaults, steady", 48000.0, 2, 512, true, 1000.0f, 10, 400, false, 0, 120.0f, 40, PlayHeadKind::attached, false, 9'000'000, false },
        { "48k stereo, no play head", 48000.0, 2, 2048, true, 1000.0f, 13, 30, true, 0, 120.0f, 40, PlayHeadKind::missing, true, 4'500'000, false },
        { "88.2k stereo, play head without position", 88200.0, 2, 1000, false, 700.0f, 10, 25, true, 0, 120.0f, 40, PlayHeadKind::withoutPosition, false, 4'500'000, false },
        { "96k mono, play head coming and going", 96000.0, 1, 333, true, 1000.0f, 16, 10, true, 60, 120.0f, 40, PlayHeadKind::changing, true, 6'000'000, false },
        { "176.4k stereo, sync, rare automation", 176400.0, 2, 4096, true, 1000.0f, 18, 200, false, 150, 120.0f, 40, PlayHeadKind::attached, false, 9'000'000, false },
        { "192k stereo, 10 s free passes, longer than the tables", 192000.0, 2, 1024, false, 10000.0f, 10, 300, false, 0, 120.0f, 0, PlayHeadKind::attached, false, 4'200'000, true },
        { "48k stereo, 8 bars at 60 bpm, longer than the tables", 48000.0, 2, 512, true, 1000.0f, 21, 500, false, 0, 60.0f, 0, PlayHeadKind::attached, true, 1'700'000, true },
    };

    // Compares stored bits. So a NaN matches a NaN with the same bits, and 0.0 differs from -0.0,
    // the opposite of what == gives in both cases.
    bool sameBits (float a, float b) { return std::memcmp (&a, &b, sizeof (float)) == 0; }

    // One of thirteen values outside ordinary audio: infinities, NaNs of both signs, denormals,
    // signed zeros, near-maximum floats and the ±1 edges.
    float oddSample (juce::Random& random)
    {
        constexpr float values[] { std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                                   std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN(),
                                   1.0e-40f, -1.0e-40f, std::numeric_limits<float>::denorm_min(), 0.0f, -0.0f,
                                   3.0e38f, -3.0e38f, 1.0f, -1.0f };
        return values[random.nextInt ((int) std::size (values))];
    }

    // Half the time one of nine listed tempos, several within a hundredth of 120. Otherwise a
    // tempo drawn uniformly from [30, 300).
    float randomTempo (juce::Random& random)
    {
        constexpr float tempos[] { 120.0f, 120.004f, 120.01f, 119.999f, 90.0f, 137.0f, 60.0f, 174.5f, 133.33f };

        if (random.nextBool())
            return tempos[random.nextInt ((int) std::size (tempos))];

        return 30.0f + random.nextFloat() * 270.0f;
    }

    // Picks one to three parameters, with repeats allowed. When timingToo is false, a picked speed
    // or sync parameter is skipped rather than replaced, so fewer may change.
    void automate (WendrelAudioProcessor& processor, juce::Random& random, bool timingToo)
    {
        const auto& parameters = processor.getParameters();
        const auto changes = 1 + random.nextInt (3);

        for (int i = 0; i < changes; ++i)
        {
            // Every parameter is expected to be a RangedAudioParameter, whose ID the timing filter
            // needs.
            auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[random.nextInt (parameters.size())]);
            const auto id = parameter->getParameterID();

            if (! timingToo && (id == Parameters::speedBpmId || id == Parameters::speedFreeId || id == Parameters::speedSyncId))
                continue;

            parameter->setValueNotifyingHost (random.nextFloat());
        }
    }

    // Parameterised over scenarios; one test instance runs per entry.
    struct RandomisedBitExactness : ::testing::TestWithParam<Scenario> {};
}

TEST_P (RandomisedBitExactness, ProcessorMatchesThePlainSignalPath)
{
    const auto& s = GetParam();
    // Under sanitizers, 4'500'000 frames become 562'500. The two long-pass scenarios keep their
    // counts.
    const auto frames = s.keepsFrames ? s.frames : s.frames / frameDivisor;

    WendrelAudioProcessor processor;
    TestPlayHead playHead;

    if (s.channels == 1)
    {
        ASSERT_TRUE (processor.setBusesLayout (mainBuses (1)));
    }

    // Timing is set before prepareToPlay and before reference.prepare reads it, so both start from
    // the same settings.
    setPlainValue (processor, Parameters::speedSyncId, s.sync ? 1.0f : 0.0f);
    setPlainValue (processor, Parameters::speedFreeId, s.freeMs);
    setPlainValue (processor, Parameters::speedBpmId, (float) s.division);

    playHead.bpm = s.bpm;
    playHead.hasPosition = s.playHead != PlayHeadKind::withoutPosition;
    // missing attaches nothing. changing starts attached and may detach later.
    processor.setPlayHead (s.playHead == PlayHeadKind::missing ? nullptr : &playHead);
    processor.prepareToPlay (s.sampleRate, s.preparedBlockSize);

    ReferenceSignalPath reference;
    reference.prepare ((float) s.sampleRate, ReferenceSignalPath::readFrom (processor));

    juce::Random random ((juce::int64) juce::String (s.name).hashCode64());
    // Both buffers are allocated at the prepared size. The setSize calls below ask to avoid
    // reallocating, so a block never grows past this.
    juce::AudioBuffer<float> buffer (s.channels, s.preparedBlockSize);
    juce::AudioBuffer<float> expected (s.channels, s.preparedBlockSize);

    // Blocks still to run with the transport stopped. A draw of k stops k blocks in a row, from 1
    // to 4. A new stop cannot begin on the block where the count runs out.
    int stoppedBlocksLeft = 0;

    // done counts samples. A zero-length block adds nothing to it but still counts as a block.
    for (int done = 0, block = 0; done < frames; ++block)
    {
        // Every draw consumes the generator, so reordering these steps changes every later block
        // of the run.
        if (random.nextInt (s.automationEvery) == 0)
            automate (processor, random, s.automateTiming);

        if (s.tempoEvery > 0 && random.nextInt (s.tempoEvery) == 0)
            playHead.bpm = randomTempo (random);

        if (s.playHead == PlayHeadKind::changing && random.nextInt (20) == 0)
            processor.setPlayHead (random.nextBool() ? &playHead : nullptr);

        if (stoppedBlocksLeft > 0)
            --stoppedBlocksLeft;
        else if (s.stopEvery > 0 && random.nextInt (s.stopEvery) == 0)
            stoppedBlocksLeft = 1 + random.nextInt (4);

        playHead.isPlaying = stoppedBlocksLeft == 0;

        const auto numSamples = random.nextInt (8) == 0 ? s.preparedBlockSize : random.nextInt (s.preparedBlockSize + 1);
        buffer.setSize (s.channels, numSamples, false, false, true);
        expected.setSize (s.channels, numSamples, false, false, true);

        // With odd input, about one sample in fifty is replaced by an odd value.
        for (int c = 0; c < s.channels; ++c)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (c, i, s.oddInput && random.nextInt (50) == 0 ? oddSample (random)
                                                                                 : (random.nextFloat() * 2.0f - 1.0f) * 1.5f);

        // processBlock works in place, so the reference gets its own copy of the input.
        for (int c = 0; c < s.channels; ++c)
            expected.copyFrom (c, 0, buffer, c, 0, numSamples);

        processBlock (processor, buffer);

        // What the processor hands its engine: 120 and playing without a position.
        const auto* head = processor.getPlayHead();
        // A missing play head counts as having no position. So withoutPosition with a stopped
        // transport still hands the engine playing and 120.
        const auto hasPosition = head != nullptr && playHead.hasPosition;
        const auto bpm = hasPosition && playHead.bpm.has_value() ? (float) *playHead.bpm : 120.0f;
        const auto playing = ! hasPosition || playHead.isPlaying;
        // Settings are read after processBlock, so automation applied before this block is seen by
        // both sides.
        reference.processBlock (expected, ReferenceSignalPath::readFrom (processor), bpm, playing);

        for (int c = 0; c < s.channels; ++c)
        {
            // A whole channel is compared with one memcmp. Only on a mismatch does the loop below
            // run, to report the first differing sample.
            if (std::memcmp (buffer.getReadPointer (c), expected.getReadPointer (c), sizeof (float) * (size_t) numSamples) == 0)
                continue;

            for (int i = 0; i < numSamples; ++i)
                ASSERT_TRUE (sameBits (buffer.getSample (c, i), expected.getSample (c, i)))
                    << "block " << block << " (" << done << " frames in), channel " << c << ", sample " << i << ": "
                    << buffer.getSample (c, i) << " instead of " << expected.getSample (c, i);
        }

        // Phase is checked after every block, so a drift shows even while outputs still agree.
        ASSERT_TRUE (sameBits (processor.getEnginePhase(), reference.phase()))
            << "block " << block << " (" << done << " frames in): phase " << processor.getEnginePhase()
            << " instead of " << reference.phase();

        done += numSamples;
    }

    if (s.keepsFrames)
    {
        // For long-pass scenarios, the cycle must outgrow passTableSize, or the run never reached
        // the case it exists for.
        EXPECT_GT (processor.engine.cycleLength.load(), PassByEngine::passTableSize) << "the pass fits the tables";
    }
}

// Tests are named by index padded to two digits, such as
// Scenarios/RandomisedBitExactness.ProcessorMatchesThePlainSignalPath/03.
INSTANTIATE_TEST_SUITE_P (Scenarios, RandomisedBitExactness, ::testing::ValuesIn (scenarios),
                          [] (const auto& info) { return juce::String (info.index).paddedLeft ('0', 2).toStdString(); });

// The engine alone, as the processor's wet copy once ran through it, with any number of
// channels: sides alternate, and a side's channels step its fade ramps in turn.
TEST (RandomisedBitExactness, EngineAloneMatchesForAnyChannelCount)
{
    // Zero channels is included. There only the phase can differ.
    for (int channels = 0; channels <= 5; ++channels)
    {
        SCOPED_TRACE (juce::String (channels) + " channels");

        PassByEngine engine;
        engine.prepare (8000.0f);
        ReferenceSignalPath reference;
        ReferenceSignalPath::Settings settings; // the engine's own initial settings
        reference.prepare (8000.0f, settings);
        juce::Random random (channels + 1);

        for (int block = 0; block < 4000 / frameDivisor; ++block)
        {
            // In about one block in ten, new settings go to the reference and, field by field,
            // straight into the engine, bypassing the parameters.
            if (random.nextInt (10) == 0)
            {
                settings.angleDegrees = (float) random.nextInt (361);
                settings.divisionIndex = random.nextInt (Parameters::numDivisions);
                settings.freeCycleMs = 200.0f + random.nextFloat() * 800.0f;
                settings.syncToTempo = random.nextBool();
                settings.volPercent = random.nextFloat() * 100.0f;

                engine.angleDegrees = settings.angleDegrees;
                engine.divisionIndex = settings.divisionIndex;
                engine.freeCycleMs = settings.freeCycleMs;
                engine.syncToTempo = settings.syncToTempo;
                engine.volPercent = settings.volPercent;
            }

            // Mostly 120 bpm, with a random tempo about one block in thirty.
            const auto bpm = random.nextInt (30) == 0 ? randomTempo (random) : 120.0f;
            // The transport is stopped about one block in twenty-five.
            const auto playing = random.nextInt (25) != 0;

            // 0 to 299 samples, zero included.
            juce::AudioBuffer<float> buffer (channels, random.nextInt (300));

            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    buffer.setSample (c, i, random.nextInt (100) == 0 ? oddSample (random) : random.nextFloat() * 2.0f - 1.0f);

            auto expected = buffer;
            engine.process (buffer, bpm, playing);
            reference.processEngine (expected, settings, bpm, playing);

            for (int c = 0; c < channels; ++c)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (sameBits (buffer.getSample (c, i), expected.getSample (c, i)))
                        << "block " << block << ", channel " << c << ", sample " << i << ": "
                        << buffer.getSample (c, i) << " instead of " << expected.getSample (c, i);

            // The engine's phase is rebuilt from position and cycleLength as a float division, and
            // must match the reference's bits.
            ASSERT_TRUE (sameBits ((float) engine.position.load() / (float) engine.cycleLength.load(), reference.phase()))
                << "block " << block;
        }
    }
}
