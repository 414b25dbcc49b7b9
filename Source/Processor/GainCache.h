#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

#include <limits>

// Converts decibels to a gain as juce::Decibels::decibelsToGain does, but reuses the
// last result while the level is unchanged. Equal inputs give equal bits, so the
// output is identical to calling the power function every time.
struct GainCache
{
    float gainFor (float decibels) noexcept
    {
        if (decibels != lastDecibels)
        {
            lastDecibels = decibels;
            lastGain = juce::Decibels::decibelsToGain (decibels);
        }

        return lastGain;
    }

    float lastDecibels = std::numeric_limits<float>::quiet_NaN();
    float lastGain = 0.0f;
};
