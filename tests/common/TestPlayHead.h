#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// A host's transport as the test sets it: playing or stopped, a tempo or none, or no
// position at all. Used on the processor directly and on a hosted bundle alike.
struct TestPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        if (! hasPosition)
            return {};

        PositionInfo info;
        info.setIsPlaying (isPlaying);
        info.setTimeInSamples (samplePosition);

        if (bpm.has_value())
            info.setBpm (*bpm);

        return info;
    }

    // Moves the transport on past a block, as a host does while it plays.
    void advance (int numSamples)
    {
        if (isPlaying)
            samplePosition += numSamples;
    }

    bool hasPosition = true;
    bool isPlaying = true;
    std::optional<double> bpm = 120.0;
    juce::int64 samplePosition = 0;
};
