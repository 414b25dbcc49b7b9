/*
 * Shared helpers for tests that drive the processor directly. A play head reports whatever
 * transport state and tempo a test sets, and free functions set and read parameters in plain units
 * and run blocks with an empty MIDI buffer.
 */
#pragma once

#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <optional>

// A play head whose transport and tempo a test controls.
struct TestPlayHead : juce::AudioPlayHead
{
    juce::Optional<PositionInfo> getPosition() const override
    {
        // With hasPosition false, the play head reports no position at all, as a host without a
        // transport would.
        if (! hasPosition)
            return {};

        PositionInfo info;
        info.setIsPlaying (isPlaying);

        // An empty bpm leaves the tempo unset while still reporting the play state.
        if (bpm.has_value())
            info.setBpm (*bpm);

        return info;
    }

    bool hasPosition = true;
    bool isPlaying = true;
    std::optional<double> bpm = 120.0;
};

// Sets a parameter from its plain value, as the host or the editor would.
inline void setPlainValue (WendrelAudioProcessor& processor, const juce::String& id, float value)
{
    auto* parameter = processor.apvts.getParameter (id);
    // The host-facing call takes a normalised value, so the plain value is mapped through the
    // parameter's own range first.
    parameter->setValueNotifyingHost (parameter->convertTo0to1 (value));
}

inline float plainValue (const WendrelAudioProcessor& processor, const juce::String& id)
{
    // Reads the atomic plain value that the audio thread reads, not the normalised one.
    return processor.apvts.getRawParameterValue (id)->load();
}

inline juce::AudioBuffer<float> constantBuffer (int channels, int samples, float value)
{
    juce::AudioBuffer<float> buffer (channels, samples);

    for (int channel = 0; channel < channels; ++channel)
        juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), value, samples);

    return buffer;
}

inline void processBlock (WendrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    // Each call gets a fresh, empty MIDI buffer, so no events carry over between blocks.
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
}
