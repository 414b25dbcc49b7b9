#include "PassByEngine.h"
#include "PassKernels.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace
{
    // Truncates toward zero like a plain cast, but where the cast would be undefined
    // holds a count beyond an int at the largest one and takes NaN as none.
    int toSampleCount (float samples) noexcept
    {
        if (! (samples > 0.0f))
            return 0;

        if (samples >= 2147483648.0f)
            return std::numeric_limits<int>::max();

        return (int) samples;
    }

    // A pass plays at least one sample, however short its time at the rate.
    int toPassLength (float samples) noexcept
    {
        return std::max (1, toSampleCount (samples));
    }

    // a / b rounded up, for positive a and b, without the sum a + b - 1 that overflows
    // when a ramp is as long as an int allows.
    int divideRoundingUp (int a, int b) noexcept
    {
        return a / b + (a % b != 0 ? 1 : 0);
    }

    // The tempo key compares tempos at a hundredth of a beat per minute.
    int toTempoKey (float bpm) noexcept
    {
        const auto scaled = bpm * 100.0f;

        if (scaled >= 2147483648.0f)
            return std::numeric_limits<int>::max();

        return (int) scaled;
    }

    bool isUsableTempo (float bpm) noexcept
    {
        return std::isfinite (bpm) && bpm > 0.0f;
    }

    // The first position of a pass of this length whose (float) position reaches the
    // fade-out window, (float) length - 10 ms; the comparison is the per-sample one.
    int firstPositionInWindow (int length, float sampleRate) noexcept
    {
        const auto windowStart = (float) length - sampleRate * 0.01f;

        if (std::isnan (windowStart))
            return length;

        auto p = (int) std::clamp ((double) std::ceil (windowStart), 0.0, (double) length);

        while (p > 0 && (float) (p - 1) >= windowStart)
            --p;

        while (p < length && ! ((float) p >= windowStart))
            ++p;

        return p;
    }
}

//==============================================================================
void FadeRamp::reset() noexcept
{
    counter = 0;
    done = false;
}

int FadeRamp::length() const noexcept
{
    return toSampleCount (seconds * sampleRate);
}

float FadeRamp::next (float from, float to) noexcept
{
    if (done)
        return to;

    const auto steps = length();

    if (counter >= steps)
    {
        done = true;
        return to;
    }

    const auto t = (float) counter / (float) steps;
    ++counter;
    return (1.0f - t) * from + t * to;
}

//==============================================================================
PassByEngine::PassByEngine()
{
    // The float nearest each fraction.
    for (size_t i = 0; i < beatsPerDivision.size(); ++i)
    {
        const auto& division = Parameters::divisions[i];
        beatsPerDivision[i] = (float) ((double) division.beatsNumerator / (double) division.beatsDenominator);
    }
}

float PassByEngine::supportedRate (double requested, float current) noexcept
{
    // NaN, infinity, zero or a negative rate is no rate at all, nor is one too small for
    // a float to tell from zero: the engine keeps the one it has, so the pass length stays
    // meaningful. Any other rate is used as given, but for one beyond the largest float,
    // where the conversion would be undefined.
    if (! std::isfinite (requested) || requested <= 0.0)
        return current;

    const auto rate = (float) std::min (requested, (double) std::numeric_limits<float>::max());
    return rate > 0.0f ? rate : current;
}

void PassByEngine::prepare (double newSampleRate)
{
    // Written once here: fresh memory has no pages behind it until it is first written,
    // and the audio thread must never be the one to fault them in.
    if (levelTable == nullptr)
    {
        levelTable.reset (new float[(size_t) passTableSize]);
        sweepTable.reset (new float[(size_t) passTableSize]);
        std::fill_n (levelTable.get(), passTableSize, 0.0f);
        std::fill_n (sweepTable.get(), passTableSize, 0.0f);
    }

    warmUpCode();

    setRate (supportedRate (newSampleRate, sampleRate));
    reset();
}

void PassByEngine::setRate (float newRate) noexcept
{
    sampleRate = newRate;

    for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
        ramp->sampleRate = newRate;
}

// Code is mapped into the process when it first runs, a page fault for whichever thread
// runs it first. A scratch engine takes the audio thread's paths here instead: both halves
// of a pass with their fades, the tables and the positions beyond them, a pass end, mono
// and stereo, a stopped transport. It borrows the tables, so their cached values are
// dropped; they are computed again, to the same bits, as the next pass plays.
void PassByEngine::warmUpCode() noexcept
{
    PassKernels::warmUp();

    PassByEngine scratch;
    std::swap (scratch.levelTable, levelTable);
    std::swap (scratch.sweepTable, sweepTable);

    // At 8 kHz the fades take 80 samples and a 70 s pass outgrows the tables.
    scratch.setRate (8000.0f);
    scratch.syncToTempo = false;
    scratch.freeCycleMs = 70000.0f;
    scratch.reset();

    constexpr int blockSize = 256;
    std::array<float, blockSize> left {}, right {};
    float* const channels[] { left.data(), right.data() };
    const GainStages::Settings stages;
    const auto length = scratch.cycleLength.load (relaxed);

    for (const auto numChannels : { 1, 2 })
    {
        for (const auto start : { 0, passTableSize - blockSize / 2, length - blockSize / 2 })
        {
            scratch.position.store (start, relaxed);
            scratch.process (channels, numChannels, blockSize, 90.0f, true, stages);
        }
    }

    scratch.process (channels, 2, blockSize, 90.0f, false, stages);

    std::swap (scratch.levelTable, levelTable);
    std::swap (scratch.sweepTable, sweepTable);
    tableLength = -1;
}

PassByEngine::BlockSettings PassByEngine::readSettings() const noexcept
{
    const auto angle = angleDegrees.load (relaxed);

    return { syncToTempo.load (relaxed),
             divisionIndex.load (relaxed),
             freeCycleMs.load (relaxed),
             (1.0f - volPercent.load (relaxed) / 100.0f) * -32.0f,
             angle < 90.0f || angle >= 270.0f };
}

int PassByEngine::computeCycleLength (const BlockSettings& settings) const noexcept
{
    if (settings.syncToTempo)
        return toPassLength (((60.0f / bpm) * beatsPerDivision[(size_t) settings.divisionIndex]) * sampleRate);

    return toPassLength ((settings.freeCycleMs / 1000.0f) * sampleRate);
}

void PassByEngine::setCycleLength (int length) noexcept
{
    cycleLength.store (length, relaxed);

    pass.length = length;
    pass.half = (float) length * 0.5f;
    pass.firstHalfEnd = (int) pass.half;
    pass.fadeOutStart = std::max (pass.firstHalfEnd, firstPositionInWindow (length, sampleRate));
}

void PassByEngine::resetRamps() noexcept
{
    fadeInLeft.reset();
    fadeInRight.reset();
    fadeOutLeft.reset();
    fadeOutRight.reset();
}

void PassByEngine::startPass (const BlockSettings& settings) noexcept
{
    setCycleLength (computeCycleLength (settings));
    position.store (0, relaxed);
    resetRamps();
}

void PassByEngine::reset() noexcept
{
    startPass (readSettings());
}

void PassByEngine::process (juce::AudioBuffer<float>& buffer, float hostBpm, bool isPlaying) noexcept
{
    run (buffer.getArrayOfWritePointers(), buffer.getNumChannels(), buffer.getNumSamples(), hostBpm, isPlaying, nullptr);
}

void PassByEngine::process (float* const* channels, int numChannels, int numSamples,
                            float hostBpm, bool isPlaying, const GainStages::Settings& stages) noexcept
{
    run (channels, numChannels, numSamples, hostBpm, isPlaying, &stages);
}

void PassByEngine::run (float* const* channels, int numChannels, int numSamples, float hostBpm, bool isPlaying,
                        const GainStages::Settings* stages) noexcept
{
    if (! isPlaying)
    {
        reset();

        if (stages != nullptr)
            for (int channel = 0; channel < numChannels; ++channel)
                PassKernels::applyStages (channels[channel], numSamples, *stages);

        return;
    }

    if (numSamples <= 0)
        return;

    const auto settings = readSettings();

    // position and cycleLength are only written on the audio thread (and by prepare),
    // so the local copy is exact; the pass's shape follows its length.
    auto pos = position.load (relaxed);

    if (const auto length = cycleLength.load (relaxed); length != pass.length)
        setCycleLength (length);

    if (pos >= pass.length)
    {
        startPass (settings);
        pos = 0;
    }

    // Only the block's first sample can find a tempo to take over. A pass that has
    // played nothing yet is timed at the tempo it will play at: otherwise the first
    // pass after play would keep the tempo of the last stop.
    if (isUsableTempo (hostBpm) && toTempoKey (bpm) != toTempoKey (hostBpm))
    {
        bpm = hostBpm;

        if (pos == 0)
            setCycleLength (computeCycleLength (settings));
    }

    for (int done = 0; done < numSamples;)
    {
        if (pos >= pass.length)
        {
            startPass (settings);
            pos = 0;
        }

        const auto count = shapeRun (channels, numChannels, done, numSamples - done, pos, settings, stages);
        pos += count;
        done += count;
        position.store (pos, relaxed);
    }
}

// One run of samples that lie in the same part of the pass: every channel through the
// same kernel, then the fade ramps moved on as sample-by-sample calls would move them.
int PassByEngine::shapeRun (float* const* channels, int numChannels, int offset, int maxSamples, int pos,
                            const BlockSettings& settings, const GainStages::Settings* stages) noexcept
{
    using PassKernels::Fade;

    const auto firstHalf = pos < pass.firstHalfEnd;
    const auto fade = firstHalf ? Fade::in : (pos < pass.fadeOutStart ? Fade::none : Fade::out);
    const auto end = firstHalf ? pass.firstHalfEnd : (fade == Fade::none ? pass.fadeOutStart : pass.length);
    const auto count = std::min ({ maxSamples, end - pos, maxRunLength });
    const auto values = passValues (pos, count, settings.depth);

    // Channels alternate between the sides; a side's channels share its ramps and
    // step them in turn, sample by sample.
    const int stride[] { numChannels - numChannels / 2, numChannels / 2 };

    // The side the pass moves towards rises in the first half; the side it leaves
    // falls in the second. The other side keeps its level.
    const auto leftIsSwept = firstHalf != settings.leftToRight;

    PassKernels::Run base;
    base.numSamples = count;
    base.levelGains = values.levelGains;
    base.sweeps = values.sweeps;

    // One channel of each side (either may be null) whose ramps stand alike.
    const auto shapeSides = [&] (float* left, float* right, const FadeRamp& ramp, int turn, int sideStride)
    {
        auto run = base;
        run.sweptSamples = leftIsSwept ? left : right;
        run.steadySamples = leftIsSwept ? right : left;

        if (fade != Fade::none)
        {
            const auto steps = ramp.length();
            const auto stepsLeft = steps - ramp.counter;
            const auto ramped = ramp.done || stepsLeft <= turn ? 0 : std::min (count, divideRoundingUp (stepsLeft - turn, sideStride));

            if (ramped > 0)
            {
                auto rampRun = run;
                rampRun.numSamples = ramped;
                rampRun.fade = fade;
                rampRun.fadeStep = ramp.counter + turn;
                rampRun.fadeStride = sideStride;
                rampRun.fadeLength = (float) steps;
                PassKernels::shape (rampRun, stages);

                for (auto* samples : { &run.sweptSamples, &run.steadySamples })
                    if (*samples != nullptr)
                        *samples += ramped;

                run.levelGains += ramped;
                run.sweeps += ramped;
                run.numSamples -= ramped;
            }

            // A finished fade-in passes its side through; a finished fade-out silences it.
            if (fade == Fade::out)
                run.fade = Fade::silenced;
        }

        if (run.numSamples > 0)
            PassKernels::shape (run, stages);
    };

    const auto& leftRamp = fade == Fade::out ? fadeOutLeft : fadeInLeft;
    const auto& rightRamp = fade == Fade::out ? fadeOutRight : fadeInRight;
    const auto rampsAlike = leftRamp.counter == rightRamp.counter && leftRamp.done == rightRamp.done
                         && leftRamp.length() == rightRamp.length();

    if (numChannels == 1 || (numChannels == 2 && (fade == Fade::none || rampsAlike)))
    {
        shapeSides (channels[0] + offset, numChannels == 2 ? channels[1] + offset : nullptr, leftRamp, 0, 1);
    }
    else
    {
        for (int channel = 0; channel < numChannels; ++channel)
        {
            const auto isLeft = channel % 2 == 0;
            auto* samples = channels[channel] + offset;
            shapeSides (isLeft ? samples : nullptr, isLeft ? nullptr : samples, isLeft ? leftRamp : rightRamp,
                        channel / 2, stride[isLeft ? 0 : 1]);
        }
    }

    if (numChannels > 0)
    {
        if (fade == Fade::in)
        {
            advanceRamp (fadeInLeft, count, stride[0]);
            advanceRamp (fadeInRight, count, stride[1]);
            fadeOutLeft.reset();
            fadeOutRight.reset();
        }
        else if (fade == Fade::out)
        {
            advanceRamp (fadeOutLeft, count, stride[0]);
            advanceRamp (fadeOutRight, count, stride[1]);
            fadeInLeft.reset();
            fadeInRight.reset();
        }
    }

    return count;
}

// What count * stride calls of next() do to the ramp's state.
void PassByEngine::advanceRamp (FadeRamp& ramp, int count, int stride) noexcept
{
    const auto steps = (std::int64_t) count * stride;

    if (steps <= 0 || ramp.done)
        return;

    const auto available = std::max (ramp.length() - ramp.counter, 0);

    if (steps > available)
        ramp.done = true;

    ramp.counter += (int) std::min (steps, (std::int64_t) available);
}

float PassByEngine::levelGain (int pos, float depth) const noexcept
{
    const auto firstHalf = pos < pass.firstHalfEnd;
    const auto progress = firstHalf ? (float) pos / pass.half : ((float) pos - pass.half) / pass.half;
    return juce::Decibels::decibelsToGain ((firstHalf ? 1.0f - progress : progress) * depth);
}

// The stereo sweep: rising from 0 towards 1 over the first half, falling back over the second.
float PassByEngine::sweep (int pos) const noexcept
{
    const auto p = (float) pos;
    return pos < pass.firstHalfEnd ? p / pass.half : 1.0f - (p - pass.half) / pass.half;
}

// The power function is the costliest step of the level, and the division the costliest
// of the sweep; a pass of the same length and depth has the same values, so they are kept
// per position. The tables fill as the pass plays, never in a burst, and serve every
// later pass until length or depth change.
PassByEngine::PassValues PassByEngine::passValues (int pos, int numSamples, float depth) noexcept
{
    if (levelTable == nullptr || pos > passTableSize - numSamples)
    {
        for (int i = 0; i < numSamples; ++i)
        {
            directGains[(size_t) i] = levelGain (pos + i, depth);
            directSweeps[(size_t) i] = sweep (pos + i);
        }

        return { directGains.data(), directSweeps.data() };
    }

    const auto depthBits = std::bit_cast<std::uint32_t> (depth);

    if (pass.length != tableLength || depthBits != tableDepthBits || pos < tableBegin || pos > tableEnd)
    {
        tableLength = pass.length;
        tableDepthBits = depthBits;
        tableBegin = tableEnd = pos;
    }

    for (; tableEnd < pos + numSamples; ++tableEnd)
    {
        levelTable[(size_t) tableEnd] = levelGain (tableEnd, depth);
        sweepTable[(size_t) tableEnd] = sweep (tableEnd);
    }

    return { levelTable.get() + pos, sweepTable.get() + pos };
}
