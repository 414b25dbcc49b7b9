/*
 * Drives PassByEngine directly through a fixture and through WendrelAudioProcessor, checking pass
 * lengths, fade ramps, the shape of a pass, and how tempo, transport and sample rate are taken.
 * The engine keeps a pass length, cycleLength, and a position within it. A tempo or free-time
 * change is stored at once but only times the next pass, while reset starts a fresh pass with the
 * current settings. Each pass starts from silence and fades in and out over ramps a hundredth of
 * the rate long. Rates and tempos that are no numbers are kept out, and lengths are held between
 * one sample and the largest int.
 */
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
    // useFreeTime resets after switching to free timing, because a new free time otherwise takes
    // effect only at the end of the current pass.
    struct EngineFixture : ::testing::Test
    {
        void prepare (float sampleRate) { engine.prepare (sampleRate); }

        void useFreeTime (float ms)
        {
            engine.syncToTempo = false;
            engine.freeCycleMs = ms;
            engine.reset();
        }

        // Processes a constant buffer in place, at 120 bpm with the transport playing unless told
        // otherwise, and returns it for inspection.
        juce::AudioBuffer<float> run (int channels, int samples, float value = 1.0f, float bpm = 120.0f, bool playing = true)
        {
            auto buffer = constantBuffer (channels, samples, value);
            engine.process (buffer, bpm, playing);
            return buffer;
        }

        PassByEngine engine;
    };

    // Expected lengths for each division index at 120 bpm, truncated to whole samples. A quarter
    // at 44100 is 22050 samples, so 1/64 is 1378.125, and its triplet is two thirds of that,
    // 918.75, kept as 918. 1/16 D is 5512.5 × 1.5 = 8268.75, kept as 8268.
    constexpr int lengthsAt44100[] { 918,   1378,  2067,  1837,  2756,   4134,   3675,   5512,   8268,   7350,   11025,
                                     16537, 14700, 22050, 33075, 29400,  44100,  66150,  88200,  176400, 352800, 705600 };
    // At 48000 every length is whole: 1/4 is 24000, its triplet 16000 and its dotted form 36000,
    // and 8 BARS is 32 quarters, 768000.
    constexpr int lengthsAt48000[] { 1000,  1500,  2250,  2000,  3000,   4500,   4000,   6000,   9000,   8000,   12000,
                                     18000, 16000, 24000, 36000, 32000,  48000,  72000,  96000,  192000, 384000, 768000 };
}

TEST_F (EngineFixture, DivisionPassLengthsAt120Bpm)
{
    struct Rate { float sampleRate; const int* lengths; };

    for (const auto& rate : { Rate { 44100.0f, lengthsAt44100 }, Rate { 48000.0f, lengthsAt48000 } })
    {
        prepare (rate.sampleRate);

        for (int index = 0; index < Parameters::numDivisions; ++index)
        {
            engine.divisionIndex = index;
            // reset applies the new division now, rather than at the next pass end.
            engine.reset();
            EXPECT_EQ (engine.cycleLength.load(), rate.lengths[index])
                << Parameters::divisions[(size_t) index].name << " at " << rate.sampleRate;
        }
    }
}

TEST_F (EngineFixture, FreePassLengths)
{
    prepare (44100.0f);

    struct Case { float ms; int samples; };

    // Free lengths are ms × rate / 1000, so 200 ms × 44.1 = 8820.
    for (const auto& c : { Case { 200.0f, 8820 }, Case { 1000.0f, 44100 }, Case { 10000.0f, 441000 } })
    {
        useFreeTime (c.ms);
        EXPECT_EQ (engine.cycleLength.load(), c.samples) << c.ms << " ms";
    }
}

TEST_F (EngineFixture, FadeRampLengths)
{
    struct Case { float sampleRate; int length; };

    // At 1 Hz the ramp is shorter than a step: it gives its target at once.
    for (const auto& c : { Case { 44100.0f, 441 }, Case { 48000.0f, 480 }, Case { 22050.0f, 220 },
                           Case { 4000.0f, 40 }, Case { 1.0f, 0 } })
    {
        // The ramp length is a hundredth of the rate, truncated: 22050 gives 220.5, so 220 steps,
        // and 1 Hz gives 0.01, so none.
        FadeRamp ramp;
        ramp.sampleRate = c.sampleRate;

        int steps = 0;
        // Counts how many values next returns below the target before it reaches 1.
        while (ramp.next (0.0f, 1.0f) < 1.0f)
            ++steps;

        EXPECT_EQ (steps, c.length) << c.sampleRate;
        EXPECT_TRUE (ramp.done);
    }
}

TEST_F (EngineFixture, EveryPassStartsFromSilence)
{
    prepare (44100.0f);
    engine.divisionIndex = 0; // 918-sample passes
    engine.reset();

    // Exactly four 918-sample passes, so the first sample of each can be checked.
    const auto buffer = run (2, 918 * 4);

    for (int pass = 0; pass < 4; ++pass)
        for (int channel = 0; channel < 2; ++channel)
            EXPECT_EQ (buffer.getSample (channel, pass * 918), 0.0f) << "pass " << pass << " channel " << channel;
}

TEST_F (EngineFixture, OddPassHasTheShorterFirstHalf)
{
    prepare (44100.0f); // 1/8 at 120 bpm: 11025 samples
    ASSERT_EQ (engine.cycleLength.load(), 11025);

    const auto buffer = run (2, 11025);

    // Left to right: the right side carries the sweep through the first half (5512
    // samples), the left side from sample 5512 on. The half is 5512.5 samples.
    EXPECT_NEAR (buffer.getSample (1, 5511) / buffer.getSample (0, 5511), 5511.0f / 5512.5f, 1.0e-6f);
    // Both ratios follow the true midpoint of 5512.5. Sample 5511 is 1.5 samples before it on the
    // right side, giving 5511 / 5512.5. Sample 5512 is half a sample before it on the left side,
    // giving 1 + 0.5 / 5512.5.
    EXPECT_NEAR (buffer.getSample (0, 5512) / buffer.getSample (1, 5512), 1.0f + 0.5f / 5512.5f, 1.0e-6f);

    // The middle of the pass is at full level on the side that is not swept.
    engine.volPercent = 0.0f;
    // reset so that the vol of 0 applies from the start of a fresh pass.
    engine.reset();
    const auto loud = run (2, 11025);
    EXPECT_NEAR (loud.getSample (1, 5512), 1.0f, 0.01f);
}

TEST_F (EngineFixture, DirectionFollowsTheAngle)
{
    prepare (44100.0f);
    useFreeTime (1000.0f);

    struct Case { float angle; bool leftToRight; };

    // The edges of each range: 89 and 270 still move left to right, while 90 and 269 already move
    // right to left.
    const Case cases[] { { 0.0f, true },   { 89.0f, true },   { 270.0f, true },  { 360.0f, true },
                         { 90.0f, false }, { 180.0f, false }, { 269.0f, false } };

    for (const auto& c : cases)
    {
        engine.angleDegrees = c.angle;
        engine.reset();
        // 1000 samples, so sample 999 lies past the 441-sample fade-in at 44100.
        const auto buffer = run (2, 1000);

        // Past the fade-in, the side the pass moves towards is still quieter.
        const auto left = buffer.getSample (0, 999);
        const auto right = buffer.getSample (1, 999);
        EXPECT_EQ (left < right, ! c.leftToRight) << "angle " << c.angle;
        EXPECT_NE (left, right) << "angle " << c.angle;
    }
}

TEST_F (EngineFixture, MonoFollowsTheLeftSide)
{
    prepare (44100.0f);
    useFreeTime (1000.0f);

    for (auto angle : { 45.0f, 180.0f })
    {
        engine.angleDegrees = angle;
        engine.reset();
        // A mono run must match the stereo run's left channel at every sample of a full 1 s pass.
        const auto mono = run (1, 44100);

        // reset between runs so that both start at the same point of a pass.
        engine.reset();
        const auto stereo = run (2, 44100);

        for (int i = 0; i < 44100; ++i)
            ASSERT_EQ (mono.getSample (0, i), stereo.getSample (0, i)) << "angle " << angle << " sample " << i;
    }
}

TEST_F (EngineFixture, DepthAtTheEdgesOfAPass)
{
    prepare (44100.0f);
    useFreeTime (10000.0f);
    engine.angleDegrees = 180.0f; // right to left: the right side is unswept in the first half

    struct Case { float vol; float edgeGain; };

    // Edge gains of 0.0251, 0.158 and 1 are about −32, −16 and 0 dB, so the edge level in dB moves
    // evenly with vol.
    for (const auto& c : { Case { 0.0f, 0.0251f }, Case { 50.0f, 0.158f }, Case { 100.0f, 1.0f } })
    {
        engine.volPercent = c.vol;
        engine.reset();
        // 442 samples, so that sample 441 exists.
        const auto buffer = run (2, 442);

        // Sample 441 is the first past the fade-in, a few hundredths of a dB from the edge.
        EXPECT_NEAR (buffer.getSample (1, 441), c.edgeGain, c.edgeGain * 0.01f) << "vol " << c.vol;
    }
}

TEST_F (EngineFixture, FadeOutEndsAtOneStepAboveSilence)
{
    prepare (44100.0f);
    useFreeTime (1000.0f);
    engine.volPercent = 100.0f; // no level change, so the fade shows alone

    // One sample past the 44100-sample pass, to reach the first sample of the next pass.
    const auto buffer = run (2, 44101);

    // Left to right: the right side is unswept in the second half.
    EXPECT_EQ (buffer.getSample (1, 44100 - 442), 1.0f);
    // The fade-out covers the last 441 samples. Sample 44100 − 441 is still at full level, and the
    // last sample is 1/441, one step above the 0 that starts the next pass.
    EXPECT_EQ (buffer.getSample (1, 44100 - 441), 1.0f);
    EXPECT_NEAR (buffer.getSample (1, 44099), 1.0f / 441.0f, 1.0e-6f);
    EXPECT_EQ (buffer.getSample (1, 44100), 0.0f); // the next pass
}

TEST_F (EngineFixture, StoppedTransportLeavesAudioAndRestarts)
{
    prepare (44100.0f);
    run (2, 3000);
    ASSERT_EQ (engine.position.load(), 3000);

    auto buffer = constantBuffer (2, 512, 0.3f);
    // While stopped, the block passes through untouched, position returns to 0 and the stopped
    // host's 140 bpm is not taken.
    engine.process (buffer, 140.0f, false);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < 512; ++i)
            ASSERT_EQ (buffer.getSample (channel, i), 0.3f);

    EXPECT_EQ (engine.position.load(), 0);
    EXPECT_EQ (engine.bpm, 120.0f);
}

TEST_F (EngineFixture, EmptyBlocks)
{
    prepare (44100.0f);
    run (2, 100);

    // An empty block while playing changes nothing: position stays at 100 and 90 bpm is not taken.
    // An empty block while stopped still resets position.
    run (2, 0, 1.0f, 90.0f, true);
    EXPECT_EQ (engine.position.load(), 100);
    EXPECT_EQ (engine.bpm, 120.0f);

    run (2, 0, 1.0f, 90.0f, false);
    EXPECT_EQ (engine.position.load(), 0);
}

TEST_F (EngineFixture, TempoTakeOverAtAHundredthOfABeat)
{
    struct Case { float hostBpm; float expected; };

    // A fresh engine starts at 120 bpm. A rise of 0.004 leaves it there, while a rise of 0.01 and
    // a fall of 0.001 are both taken.
    const Case cases[] { { 120.004f, 120.0f }, { 120.01f, 120.01f }, { 119.999f, 119.999f }, { 90.0f, 90.0f } };

    for (const auto& c : cases)
    {
        PassByEngine fresh;
        auto buffer = constantBuffer (2, 1, 1.0f);
        fresh.process (buffer, c.hostBpm, true);
        EXPECT_EQ (fresh.bpm, c.expected) << c.hostBpm;
    }
}

TEST_F (EngineFixture, NewTempoTimesTheNextPass)
{
    prepare (44100.0f);
    run (2, 100);
    ASSERT_EQ (engine.cycleLength.load(), 11025);

    // The new tempo is taken at once, but the current pass keeps its 11025-sample length.
    run (2, 100, 1.0f, 60.0f);
    EXPECT_EQ (engine.bpm, 60.0f);
    EXPECT_EQ (engine.cycleLength.load(), 11025);

    // 200 samples have played, so 10825 more finish the pass and one more starts the next, timed
    // at 60 bpm: 22050.
    run (2, 11025 - 200 + 1, 1.0f, 60.0f);
    EXPECT_EQ (engine.cycleLength.load(), 22050);
    EXPECT_EQ (engine.position.load(), 1);
}

// A pass that has played nothing yet takes the host's tempo with it: the first pass
// after play, and a pass that begins on the first sample of a block.
TEST_F (EngineFixture, FirstPassPlaysAtTheHostTempo)
{
    struct Case { const char* name; int division; float hostBpm; int length; };

    // At 48000 and 90 bpm a quarter is 32000 samples, a bar 128000 and a quarter triplet 21333.3,
    // kept as 21333. At 137 bpm, 1/16 D is 21021.9 / 4 × 1.5 = 7883.2, kept as 7883.
    const Case cases[] {
        { "1/4 at 90", 13, 90.0f, 32000 },
        { "1 BAR at 90", 18, 90.0f, 128000 },
        { "1/4 T at 90", 12, 90.0f, 21333 },
        { "1/16 D at 137", 8, 137.0f, 7883 },
        { "1/8 at 120.004, not taken over", 10, 120.004f, 12000 },
    };

    for (const auto& c : cases)
    {
        PassByEngine fresh;
        fresh.divisionIndex = c.division;
        fresh.prepare (48000.0f);

        auto buffer = constantBuffer (2, 64, 1.0f);
        fresh.process (buffer, c.hostBpm, true);
        EXPECT_EQ (fresh.cycleLength.load(), c.length) << c.name;
        // A pass that takes the host tempo still begins from silence.
        EXPECT_EQ (buffer.getSample (0, 0), 0.0f) << c.name;
    }

    // A pass ending on the last sample of a block: the next begins at the new tempo.
    prepare (48000.0f);
    // 12000 samples end a 1/8 pass at 120 bpm exactly, leaving position at the pass length. The
    // next block's first sample starts a pass at 90 bpm: 16000.
    run (2, 12000);
    ASSERT_EQ (engine.position.load(), 12000);
    run (2, 1, 1.0f, 90.0f);
    EXPECT_EQ (engine.cycleLength.load(), 16000);

    // Stopped at one tempo, started at another.
    run (2, 16, 1.0f, 90.0f, false);
    // The stopped block reset position, so this start is a fresh pass at 137 bpm: 48000 × 60 / 137
    // / 2 = 10510.9, kept as 10510.
    run (2, 16, 1.0f, 137.0f);
    EXPECT_EQ (engine.cycleLength.load(), 10510);
    EXPECT_EQ (engine.position.load(), 16);
}

TEST_F (EngineFixture, FreeTimeChangeWaitsForThePassEnd)
{
    prepare (44100.0f);
    useFreeTime (1000.0f);

    // 20000 + 24100 samples reach the 44100-sample end exactly. The 500 ms set midway only times
    // the pass that starts on the following sample, 22050.
    run (2, 20000);
    engine.freeCycleMs = 500.0f;
    run (2, 24100);
    EXPECT_EQ (engine.cycleLength.load(), 44100);
    EXPECT_EQ (engine.position.load(), 44100);

    run (2, 1);
    EXPECT_EQ (engine.cycleLength.load(), 22050);
    EXPECT_EQ (engine.position.load(), 1);
}

TEST_F (EngineFixture, PhaseThroughAPass)
{
    WendrelAudioProcessor processor;
    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    // The blocks below add up to 11025, one 1/8 pass at 120 bpm and 44100. The first 2205 samples
    // give phase 0.2, the full pass gives 1.0 before wrapping, and a stopped block gives 0.
    processor.prepareToPlay (44100.0, 11025);

    auto quarter = constantBuffer (2, 11025 / 5, 0.5f);
    processBlock (processor, quarter);
    EXPECT_FLOAT_EQ (processor.getEnginePhase(), 0.2f);

    auto rest = constantBuffer (2, 11025 - 11025 / 5, 0.5f);
    processBlock (processor, rest);
    EXPECT_EQ (processor.getEnginePhase(), 1.0f);

    playHead.isPlaying = false;
    auto stopped = constantBuffer (2, 16, 0.5f);
    processBlock (processor, stopped);
    EXPECT_EQ (processor.getEnginePhase(), 0.0f);
}

TEST_F (EngineFixture, UnusableTempoIsNotTakenOver)
{
    prepare (44100.0f);
    const auto nan = std::numeric_limits<float>::quiet_NaN();
    const auto inf = std::numeric_limits<float>::infinity();

    // Zero, negative and non-finite tempos are each ignored: bpm stays 120, the 1/8 pass stays
    // 11025 samples and the output stays finite.
    for (auto hostBpm : { 0.0f, -90.0f, nan, inf, -inf })
    {
        engine.reset();
        const auto buffer = run (2, 64, 1.0f, hostBpm);
        EXPECT_EQ (engine.bpm, 120.0f) << hostBpm;
        EXPECT_EQ (engine.cycleLength.load(), 11025) << hostBpm;

        for (int i = 0; i < 64; ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (1, i))) << hostBpm;
    }
}

TEST_F (EngineFixture, PassLengthSaturatesInsteadOfOverflowing)
{
    struct Case { const char* name; float sampleRate; float hostBpm; int division; int expected; };

    // At 192000 Hz and 0.001 bpm, 8 bars are 32 beats of 60000 s each, about 3.7e11 samples, so
    // the length is held at the largest int. A huge tempo gives far less than a sample, held at 1.
    const Case cases[] {
        { "tiny tempo, longest division", 192000.0f, 0.001f, 21, std::numeric_limits<int>::max() },
        { "huge tempo, shortest division", 44100.0f, 3.0e38f, 0, 1 },
    };

    for (const auto& c : cases)
    {
        prepare (c.sampleRate);
        engine.divisionIndex = c.division;
        engine.reset();

        run (2, 1, 1.0f, c.hostBpm); // takes the tempo over
        // reset so that the tempo just taken times a pass now.
        engine.reset();

        EXPECT_EQ (engine.cycleLength.load(), c.expected) << c.name;
        run (2, 4, 1.0f, c.hostBpm);
        // The ratio a phase is formed from must stay finite at either extreme.
        EXPECT_TRUE (std::isfinite ((float) engine.position.load() / (float) engine.cycleLength.load())) << c.name;
    }
}

// Preparation sets the rate on the engine and its four ramps, copies the parameters and restarts
// the pass at 0.
TEST (ProcessorPreparation, SetsTheEngineAndCopiesParameters)
{
    WendrelAudioProcessor processor;
    setPlainValue (processor, Parameters::speedSyncId, 0.0f);
    setPlainValue (processor, Parameters::speedFreeId, 2000.0f);
    processor.prepareToPlay (48000.0, 256);

    EXPECT_EQ (processor.engine.sampleRate, 48000.0f);
    // 2000 ms at 48000 Hz is 96000 samples.
    EXPECT_EQ (processor.engine.cycleLength.load(), 96000);
    EXPECT_EQ (processor.engine.position.load(), 0);

    for (auto* ramp : { &processor.engine.fadeInLeft, &processor.engine.fadeInRight,
                        &processor.engine.fadeOutLeft, &processor.engine.fadeOutRight })
        EXPECT_EQ (ramp->sampleRate, 48000.0f);

    // A nonsensical rate keeps the last valid one.
    for (auto rate : { 0.0, -44100.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity() })
    {
        // Each rejected rate leaves the 48000 Hz rate and the 96000-sample pass from the
        // preparation above.
        processor.prepareToPlay (rate, 256);
        EXPECT_EQ (processor.engine.sampleRate, 48000.0f) << rate;
        EXPECT_EQ (processor.engine.cycleLength.load(), 96000) << rate;
    }
}

// Whatever rate a host reports, the engine runs at a defined one: a rate that is no rate
// keeps the last, any other times the passes and fades as it is, and audio stays finite
// through pass ends. At the extremes a pass still plays a sample, a fade shorter than a
// sample is done at once, and lengths beyond an int are held at the largest one.
TEST (ProcessorPreparation, EveryRateTimesThePassesOrKeepsTheLast)
{
    constexpr auto nan = std::numeric_limits<double>::quiet_NaN();
    constexpr auto inf = std::numeric_limits<double>::infinity();
    constexpr auto largestFloat = std::numeric_limits<float>::max();
    constexpr auto largestInt = std::numeric_limits<int>::max();
    // Every case prepares at this rate first, so the test can see that a rejected rate keeps it.
    constexpr auto previous = 48000.0f;

    struct Case { double requested; float freeMs; float rate; int passLength; int fadeLength; };

    // 7999 Hz × 0.2 s = 1599.8, kept as 1599, with a fade of 79.99 kept as 79. 1 Hz × 10 s = 10
    // samples, with no fade. 1e-30 Hz gives less than a sample, held at 1. From 1e11 Hz up the
    // pass is held at the largest int, and from 1e12 up the fade is too. denorm_min is positive
    // but becomes a float 0, so it is rejected like 0.
    const Case cases[] {
        { 0.0,                                         200.0f,   previous,         9600,       480 },
        { -0.0,                                        200.0f,   previous,         9600,       480 },
        { -48000.0,                                    200.0f,   previous,         9600,       480 },
        { nan,                                         200.0f,   previous,         9600,       480 },
        { inf,                                         200.0f,   previous,         9600,       480 },
        { -inf,                                        200.0f,   previous,         9600,       480 },
        // Positive, but a float rate of zero.
        { std::numeric_limits<double>::denorm_min(),   200.0f,   previous,         9600,       480 },
        { 1.0e-30,                                     200.0f,   1.0e-30f,         1,          0 },
        { 1.0,                                         200.0f,   1.0f,             1,          0 },
        { 1.0,                                         10000.0f, 1.0f,             10,         0 },
        { 4000.0,                                      500.0f,   4000.0f,          2000,       40 },
        { 7999.0,                                      200.0f,   7999.0f,          1599,       79 },
        { 8000.0,                                      200.0f,   8000.0f,          1600,       80 },
        { 11025.3,                                     500.0f,   (float) 11025.3,  5512,       110 },
        { 44100.0,                                     200.0f,   44100.0f,         8820,       441 },
        { 48000.0,                                     200.0f,   48000.0f,         9600,       480 },
        { 384000.0,                                    200.0f,   384000.0f,        76800,      3840 },
        { 768000.0,                                    200.0f,   768000.0f,        153600,     7680 },
        { 1.0e6,                                       200.0f,   1.0e6f,           200000,     10000 },
        { 1.0e9,                                       200.0f,   1.0e9f,           200000000,  10000000 },
        { 1.0e10,                                      200.0f,   1.0e10f,          2000000000, 100000000 },
        { 1.0e11,                                      200.0f,   1.0e11f,          largestInt, 999999936 },
        { 1.0e12,                                      200.0f,   1.0e12f,          largestInt, largestInt },
        { 3.0e38,                                      200.0f,   3.0e38f,          largestInt, largestInt },
        { std::nextafter ((double) largestFloat, inf), 200.0f,   largestFloat,     largestInt, largestInt },
        { std::numeric_limits<double>::max(),          200.0f,   largestFloat,     largestInt, largestInt },
    };

    for (const auto& c : cases)
    {
        WendrelAudioProcessor processor;
        TestPlayHead playHead;
        processor.setPlayHead (&playHead);
        setPlainValue (processor, Parameters::speedSyncId, 0.0f);
        setPlainValue (processor, Parameters::speedFreeId, c.freeMs);
        processor.prepareToPlay (previous, 512);

        processor.prepareToPlay (c.requested, 512);

        auto& engine = processor.engine;
        const auto row = juce::String (c.requested) + " Hz, " + juce::String (c.freeMs) + " ms";

        EXPECT_EQ (engine.sampleRate, c.rate) << row;
        EXPECT_EQ (engine.fadeOutRight.sampleRate, c.rate) << row;
        ASSERT_EQ (engine.cycleLength.load(), c.passLength) << row;
        EXPECT_EQ (engine.fadeInLeft.length(), c.fadeLength) << row;

        // From the start of a pass, then from 700 samples before its end into the next:
        // a shorter pass ends many times over the eight blocks that play.
        const auto nearTheEnd = std::max (0, c.passLength - 700);

        // Blocks 0 and 1 play from the start of a pass, block 2 jumps to 700 samples before the
        // end, and blocks 8 and 9 are stopped.
        for (int block = 0; block < 10; ++block)
        {
            if (block == 2)
                engine.position.store (nearTheEnd);

            playHead.isPlaying = block < 8;
            auto buffer = constantBuffer (2, 512, 0.5f);
            processBlock (processor, buffer);

            for (int channel = 0; channel < 2; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i))) << row << ", block " << block;

            const auto phase = processor.getEnginePhase();
            ASSERT_TRUE (phase >= 0.0f && phase <= 1.0f) << row << ", block " << block;

            // Block 2 plays 512 of the last 700 samples. Block 3 plays the remaining 188, then 512
            // − 188 = 324 samples of the next pass.
            if (block == 3 && c.passLength > 700)
            {
                EXPECT_EQ (engine.position.load(), 324) << row << ": the next pass has begun";
            }
        }

        // The engine alone, mono and with four channels, whose sides step their ramps two
        // channels at a time: into and out of a pass end with the ramps at their start.
        for (const auto numChannels : { 1, 4 })
        {
            // Reset, then jump to 700 samples before the end, or to 0 for passes shorter than
            // that, so the 1024-sample block crosses a pass end in every row.
            engine.reset();
            engine.position.store (nearTheEnd);
            auto buffer = constantBuffer (numChannels, 1024, 0.5f);
            engine.process (buffer, 120.0f, true);

            for (int channel = 0; channel < numChannels; ++channel)
                for (int i = 0; i < buffer.getNumSamples(); ++i)
                    ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i))) << row << ", " << numChannels << " channels";
        }
    }
}
