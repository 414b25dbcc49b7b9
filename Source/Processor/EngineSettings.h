#pragma once

#include "PassByEngine.h"

#include <juce_audio_processors/juce_audio_processors.h>

// What the processor's parameter listener does: copies the eight parameters that act on
// the audio into the engine's settings.
namespace EngineSettings
{
    void copyFromParameters (const juce::AudioProcessorValueTreeState& parameters, PassByEngine& engine);
}
