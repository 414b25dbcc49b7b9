#pragma once

#include "Interface/AAX_Types.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>

// The AAX stem formats in the order in which the description tries them, each with the JUCE
// channel set it stands for. Index 0 pairs "no format" with the disabled set.
namespace AAXChannelSets
{
    struct Entry
    {
        AAX_StemFormat format;
        juce::AudioChannelSet channels;
    };

    constexpr int numEntries = 35;

    const std::array<Entry, numEntries>& table();

    // AAX_StemFormat::none for a set without a stem format.
    AAX_StemFormat stemFormatFor (const juce::AudioChannelSet& channels);

    // "jcaa" (native) or "jyaa" (AudioSuite), the third letter moved on by the input set's index
    // in the table and the fourth by the output set's, through a-z, A-Z, 0-9.
    int32_t plugInId (const juce::AudioChannelSet& mainInput, const juce::AudioChannelSet& mainOutput, bool audioSuite);
}
