#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

// The same value on every sample of every channel.
inline juce::AudioBuffer<float> constantBuffer (int channels, int samples, float value)
{
    juce::AudioBuffer<float> buffer (channels, samples);

    for (int channel = 0; channel < channels; ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), value, samples);

    return buffer;
}
