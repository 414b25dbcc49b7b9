#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// One main input bus and one main output bus, as a host asks for them.
inline juce::AudioProcessor::BusesLayout mainBuses (const juce::AudioChannelSet& in, const juce::AudioChannelSet& out)
{
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (in);
    layout.outputBuses.add (out);
    return layout;
}

// The same set of channels in and out: mono for one channel, stereo for two.
inline juce::AudioProcessor::BusesLayout mainBuses (int channels)
{
    const auto set = juce::AudioChannelSet::canonicalChannelSet (channels);
    return mainBuses (set, set);
}
