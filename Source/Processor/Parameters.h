#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// The one source of truth for the parameters: identifiers, display names and the
// tempo divisions. The processor, the editor and the tests all read them from here.
namespace Parameters
{
    inline const juce::String angleId { "angle" };
    inline const juce::String speedBpmId { "speedBpm" };
    inline const juce::String speedFreeId { "speedFree" };
    inline const juce::String speedSyncId { "speedSync" };
    inline const juce::String volId { "vol" };
    inline const juce::String pitchId { "pitch" };
    inline const juce::String verbId { "verb" };
    inline const juce::String inputId { "input" };
    inline const juce::String mixId { "mix" };
    inline const juce::String outputId { "output" };

    inline const juce::String angleName { "Angle" };
    inline const juce::String speedBpmName { "Speed BPM" };
    inline const juce::String speedFreeName { "Speed Free" };
    inline const juce::String speedSyncName { "Speed Sync" };
    inline const juce::String volName { "Vol" };
    inline const juce::String pitchName { "Pitch" };
    inline const juce::String verbName { "Verb" };
    inline const juce::String inputName { "Input" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String outputName { "Output" };

    // Layout order: the order in which the host lists the parameters.
    inline const std::array<juce::String, 10> allIds { angleId, speedBpmId, speedFreeId, speedSyncId, volId,
                                                       pitchId, verbId, inputId, mixId, outputId };

    constexpr int numDivisions = 22;
    constexpr int defaultDivisionIndex = 10;

    inline const std::array<juce::String, numDivisions> divisionNames {
        "1/64 T", "1/64", "1/64 D", "1/32 T", "1/32", "1/32 D", "1/16 T", "1/16",
        "1/16 D", "1/8 T",  "1/8",  "1/8 D",  "1/4 T",  "1/4",  "1/4 D",  "1/2 T",
        "1/2",    "1/2 D",  "1 BAR", "2 BARS", "4 BARS", "8 BARS"
    };
}
