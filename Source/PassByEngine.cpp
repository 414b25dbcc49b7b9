#include "PassByEngine.h"
#include "GainCache.h"

#include <cmath>
#include <limits>

namespace
{
    // Truncates toward zero like a plain cast, but saturates where the cast would be
    // undefined (NaN, out of range) and never gives a pass shorter than one sample.
    int toPassLength (float samples) noexcept
    {
        if (! (samples >= 1.0f))
            return 1;

        if (samples >= 2147483648.0f)
            return std::numeric_limits<int>::max();

        return (int) samples;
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
}

//==============================================================================
void FadeRamp::reset() noexcept
{
    counter = 0;
    done = false;
}

float FadeRamp::next (float from, float to) noexcept
{
    if (done)
        return to;

    const auto length = (int) (seconds * sampleRate);

    if (counter >= length)
    {
        done = true;
        return to;
    }

    const auto t = (float) counter / (float) length;
    ++counter;
    return (1.0f - t) * from + t * to;
}

//==============================================================================
PassByEngine::PassByEngine()
{
    constexpr std::array<double, Parameters::numDivisions> beats {
        1.0 / 24.0, 1.0 / 16.0, 3.0 / 32.0, 1.0 / 12.0, 1.0 / 8.0, 3.0 / 16.0, 1.0 / 6.0, 1.0 / 4.0,
        3.0 / 8.0,  1.0 / 3.0,  1.0 / 2.0,  3.0 / 4.0,  2.0 / 3.0, 1.0,        3.0 / 2.0, 4.0 / 3.0,
        2.0,        3.0,        4.0,        8.0,        16.0,      32.0
    };

    for (size_t i = 0; i < beats.size(); ++i)
        beatsPerDivision[i] = (float) beats[i];
}

int PassByEngine::computeCycleLength() const noexcept
{
    if (syncToTempo.load (relaxed))
        return toPassLength (((60.0f / bpm) * beatsPerDivision[(size_t) divisionIndex.load (relaxed)]) * sampleRate);

    return toPassLength ((freeCycleMs.load (relaxed) / 1000.0f) * sampleRate);
}

void PassByEngine::resetRamps() noexcept
{
    fadeInLeft.reset();
    fadeInRight.reset();
    fadeOutLeft.reset();
    fadeOutRight.reset();
}

void PassByEngine::startPass() noexcept
{
    cycleLength.store (computeCycleLength(), relaxed);
    position.store (0, relaxed);
    resetRamps();
}

void PassByEngine::prepare (float newSampleRate) noexcept
{
    sampleRate = newSampleRate;
    reset();

    for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
        ramp->sampleRate = sampleRate;
}

void PassByEngine::reset() noexcept
{
    startPass();
}

void PassByEngine::process (juce::AudioBuffer<float>& buffer, float hostBpm, bool isPlaying) noexcept
{
    if (! isPlaying)
    {
        reset();
        return;
    }

    const auto tempoIsUsable = isUsableTempo (hostBpm);
    const auto tempoKey = tempoIsUsable ? toTempoKey (hostBpm) : 0;
    const auto numChannels = buffer.getNumChannels();
    const auto numSamples = buffer.getNumSamples();
    auto* const* channels = buffer.getArrayOfWritePointers();

    // position and cycleLength are only written here on the audio thread, so local
    // copies are exact; they are published once per sample for the editor.
    auto pos = position.load (relaxed);
    auto length = cycleLength.load (relaxed);

    for (int i = 0; i < numSamples; ++i)
    {
        if (pos >= length)
        {
            startPass();
            pos = 0;
            length = cycleLength.load (relaxed);
        }

        if (tempoIsUsable && toTempoKey (bpm) != tempoKey)
        {
            bpm = hostBpm;

            // A pass that has played nothing yet is timed at the tempo it will play at:
            // otherwise the first pass after play would keep the tempo of the last stop.
            if (pos == 0)
            {
                length = computeCycleLength();
                cycleLength.store (length, relaxed);
            }
        }

        const auto half = (float) length * 0.5f;
        const auto inFirstHalf = pos < (int) half;
        const auto fadeOutStart = (float) length - sampleRate * 0.01f;

        // How far through its half the pass is: the level and the sweep both follow it,
        // and every channel of the sample shares it.
        const auto progress = inFirstHalf ? (float) pos / half : ((float) pos - half) / half;
        const auto sweep = inFirstHalf ? progress : 1.0f - progress;

        // Channels of one sample usually share the level; the power function is the
        // engine's main cost, so an unchanged level reuses the gain (same bits out).
        GainCache levelGain;

        for (int channel = 0; channel < numChannels; ++channel)
        {
            auto& sample = channels[channel][i];
            const auto isLeft = (channel % 2) == 0;

            const auto depth = (1.0f - volPercent.load (relaxed) / 100.0f) * -32.0f;
            const auto levelDb = (inFirstHalf ? 1.0f - progress : progress) * depth;
            auto y = levelGain.gainFor (levelDb) * sample;

            if (inFirstHalf)
            {
                y = (isLeft ? fadeInLeft : fadeInRight).next (0.0f, y);
                fadeOutLeft.reset();
                fadeOutRight.reset();
            }
            else if ((float) pos >= fadeOutStart)
            {
                y = (isLeft ? fadeOutLeft : fadeOutRight).next (y, 0.0f);
                fadeInLeft.reset();
                fadeInRight.reset();
            }

            const auto angle = angleDegrees.load (relaxed);
            const auto leftToRight = angle < 90.0f || angle >= 270.0f;

            // The side the pass moves towards rises in the first half; the side it
            // leaves falls in the second. The other side keeps its level.
            const auto scaledSide = (inFirstHalf == leftToRight) ? ! isLeft : isLeft;

            if (scaledSide)
                y *= sweep;

            sample = y;
        }

        ++pos;
        position.store (pos, relaxed);
    }
}
