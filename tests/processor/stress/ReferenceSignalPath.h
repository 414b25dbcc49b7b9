/*
 * Recomputes the plug-in's output one sample at a time as a model to compare against. processBlock
 * applies input gain and soft clip, runs processEngine on a copy, then mixes dry and wet and
 * applies output gain with a second soft clip. processEngine sweeps a decibel gain dip and a
 * per-channel attenuation across a repeating cycle. The cycle's `position`, `cycleLength`, `bpm`
 * and four fade ramps persist between calls. prepare must come first, since it sets the rate the
 * cycle length and ramps depend on.
 */
#pragma once

#include "TestHelpers.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

// The whole signal path written out as plainly as its description reads: every
// setting read where it is used, every gain from the power function, nothing cached
// or reordered. Whatever the plug-in does to run faster, it must give these bits.
// Only meaningful inputs: a positive sample rate and a positive, finite tempo.
class ReferenceSignalPath
{
public:
    struct Settings
    {
        float angleDegrees = 45.0f;
        int divisionIndex = 10;
        float freeCycleMs = 500.0f;
        bool syncToTempo = true;
        float volPercent = 50.0f;
        float inputDb = 0.0f;
        float mixPercent = 100.0f;
        float outputDb = 0.0f;
    };

    // The settings the processor's parameter listener hands its engine.
    static Settings readFrom (const WendrelAudioProcessor& processor)
    {
        const auto value = [&] (const juce::String& id) { return plainValue (processor, id); };
        // The braced list fills Settings in field order, so the two must stay aligned; the
        // division index is truncated from the parameter's plain value.
        return { value (Parameters::angleId),   (int) value (Parameters::speedBpmId),
                 value (Parameters::speedFreeId), value (Parameters::speedSyncId) != 0.0f,
                 value (Parameters::volId),     value (Parameters::inputId),
                 value (Parameters::mixId),     value (Parameters::outputId) };
    }

    void prepare (float rate, const Settings& newSettings)
    {
        sampleRate = rate;
        settings = newSettings;
        // Must come after `sampleRate` and `settings` are set, because restart recomputes the
        // cycle length from them.
        restart();

        for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
            ramp->sampleRate = rate;
    }

    void processBlock (juce::AudioBuffer<float>& buffer, const Settings& newSettings, float hostBpm, bool isPlaying)
    {
        juce::ScopedNoDenormals noDenormals;
        settings = newSettings;
        const auto channels = buffer.getNumChannels();
        const auto samples = buffer.getNumSamples();

        // Input gain is reconverted from decibels for every sample; the clipped result is both the
        // dry signal and the wet copy's source.
        for (int c = 0; c < channels; ++c)
            for (int i = 0; i < samples; ++i)
                buffer.setSample (c, i, softClip (juce::Decibels::decibelsToGain (settings.inputDb) * buffer.getSample (c, i)));

        juce::AudioBuffer<float> wet;
        wet.makeCopyOf (buffer);
        processEngine (wet, settings, hostBpm, isPlaying);

        for (int c = 0; c < channels; ++c)
        {
            for (int i = 0; i < samples; ++i)
            {
                // With mix 100 only the wet copy is kept; with mix 25, a dry 0.4 and wet 0.8 give
                // 0.75*0.4 + 0.25*0.8 = 0.5.
                const auto a = settings.mixPercent / 100.0f;
                const auto v = (1.0f - a) * buffer.getSample (c, i) + a * wet.getSample (c, i);
                const auto o = juce::Decibels::decibelsToGain (settings.outputDb);
                buffer.setSample (c, i, softClip (o * v));
            }
        }
    }

    // Ranges from 0 up to and including 1, because `position` can reach `cycleLength` after the
    // last sample of a block and wraps only on the next one.
    float phase() const { return (float) position / (float) cycleLength; }

    // The engine alone, on the wet copy; any number of channels, alternating sides.
    void processEngine (juce::AudioBuffer<float>& buffer, const Settings& newSettings, float hostBpm, bool isPlaying)
    {
        settings = newSettings;

        // While stopped, the cycle is rewound and the wet copy is left as it came, so the output
        // is the clipped input scaled by output gain.
        if (! isPlaying)
        {
            restart();
            return;
        }

        // Tempos are compared in hundredths, so 120.004 and 120.0 both give 12000 and count as
        // unchanged.
        const auto tempoKey = (int) (hostBpm * 100.0f);

        for (int i = 0; i < buffer.getNumSamples(); ++i)
        {
            if (position >= cycleLength)
                restart();

            // A new tempo takes effect immediately only at the cycle's first sample; otherwise it
            // waits for the restart at the cycle's end.
            if ((int) (bpm * 100.0f) != tempoKey)
            {
                bpm = hostBpm;

                if (position == 0)
                    computeCycleLength();
            }

            for (int j = 0; j < buffer.getNumChannels(); ++j)
            {
                const auto x = buffer.getSample (j, i);
                const auto left = j % 2 == 0;
                const auto half = (float) cycleLength * 0.5f;
                // Vol 50 gives a depth of -16 dB; vol 100 gives 0 dB and no dip.
                const auto depth = (1.0f - settings.volPercent / 100.0f) * -32.0f;
                const auto firstHalf = position < (int) half;

                // The dip is deepest at both cycle ends and 0 dB at the midpoint: with depth -16,
                // it goes -16 dB at position 0, -8 dB at a quarter and 0 dB at half.
                const auto g = firstHalf ? (1.0f - (float) position / half) * depth
                                         : (((float) position - half) / half) * depth;
                auto y = juce::Decibels::decibelsToGain (g) * x;

                // The fade-in runs from the cycle start; the fade-out covers the last 10 ms, e.g.
                // positions 23520 to 23999 of a 24000-sample cycle at 48 kHz.
                if (firstHalf)
                {
                    y = (left ? fadeInLeft : fadeInRight).next (0.0f, y);
                    fadeOutLeft.reset();
                    fadeOutRight.reset();
                }
                else if ((float) position >= (float) cycleLength - sampleRate * 0.01f)
                {
                    y = (left ? fadeOutLeft : fadeOutRight).next (y, 0.0f);
                    fadeInLeft.reset();
                    fadeInRight.reset();
                }

                // `r` rises from 0 to 1 over the first half and falls back, reaching 0.5 at a
                // quarter cycle.
                const auto r = firstHalf ? (float) position / half : 1.0f - ((float) position - half) / half;
                const auto leftToRight = settings.angleDegrees < 90.0f || settings.angleDegrees >= 270.0f;

                // For angles below 90 or from 270, the right channel is scaled in the first half
                // and the left in the second; other angles swap them.
                if (leftToRight ? (firstHalf ? ! left : left) : (firstHalf ? left : ! left))
                    y *= r;

                buffer.setSample (j, i, y);
            }

            ++position;
        }
    }

private:
    struct Ramp
    {
        float sampleRate = 44100.0f;
        float seconds = 0.01f;
        int counter = 0;
        bool done = false;

        void reset() { counter = 0; done = false; }

        // Once `done` is set, `next` returns `to` until reset. At 48 kHz, `len` is 480, so `t`
        // steps from 0 to 479/480 before the ramp ends.
        float next (float from, float to)
        {
            if (done)
                return to;

            const auto len = (int) (seconds * sampleRate);

            if (counter >= len)
            {
                done = true;
                return to;
            }

            const auto t = (float) counter / (float) len;
            ++counter;
            return (1.0f - t) * from + t * to;
        }
    };

    static float softClip (float x)
    {
        const auto y = juce::jlimit (-1.0f, 1.0f, x);
        // This cubic maps ±1 to ±1 and 0.5 to 0.6875, so clipped peaks stay within range.
        const auto z = (float) (1.5 * (double) y - ((0.5 * (double) y) * (double) y) * (double) y);
        return juce::jlimit (-1.0f, 1.0f, z);
    }

    void computeCycleLength()
    {
        // The free time is used unless sync is on: 500 ms at 48 kHz gives 24000 samples, while
        // sync at 120 BPM with index 10 (half a beat) gives 0.5 * 0.5 * 48000 = 12000.
        cycleLength = (int) ((settings.freeCycleMs / 1000.0f) * sampleRate);

        if (settings.syncToTempo)
            cycleLength = (int) (((60.0f / bpm) * beats[(size_t) settings.divisionIndex]) * sampleRate);
    }

    void restart()
    {
        computeCycleLength();
        position = 0;

        for (auto* ramp : { &fadeInLeft, &fadeInRight, &fadeOutLeft, &fadeOutRight })
            ramp->reset();
    }

    // Cycle lengths in beats, indexed by `divisionIndex`, which must lie in 0 to 21.
    static constexpr std::array<float, 22> beats {
        1.0f / 24.0f, 1.0f / 16.0f, 3.0f / 32.0f, 1.0f / 12.0f, 1.0f / 8.0f, 3.0f / 16.0f, 1.0f / 6.0f, 1.0f / 4.0f,
        3.0f / 8.0f,  1.0f / 3.0f,  1.0f / 2.0f,  3.0f / 4.0f,  2.0f / 3.0f, 1.0f,        3.0f / 2.0f, 4.0f / 3.0f,
        2.0f,         3.0f,         4.0f,         8.0f,         16.0f,       32.0f
    };

    Settings settings;
    float sampleRate = 44100.0f;
    float bpm = 120.0f;
    int cycleLength = 44100;
    int position = 0;
    Ramp fadeInLeft, fadeInRight, fadeOutLeft, fadeOutRight;
};
