#pragma once

#include "RestoreGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's saved state: the value-tree state as XML in JUCE's binary wrapper.
namespace SavedState
{
    void write (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destData);

    // Restores what a document holds, mending what a damaged one lacks; a parameter the
    // document does not name keeps its value.
    void restore (juce::AudioProcessorValueTreeState& apvts, RestoreGuard& restoreGuard,
                  const void* data, int sizeInBytes);
}
