#pragma once

#include "Parameters.h"

#include <juce_core/juce_core.h>

#include <optional>

// The captions' texts: what a caption shows for a plain value, what its inline editor
// offers, and how a committed text reads back (nothing when it names no value).
namespace ValueTexts
{
    juce::String formatMilliseconds (float milliseconds);
    juce::String formatValue (float value, int decimals, juce::String suffix);
    juce::String getSyncDivisionName (float index);
    int findSyncDivisionIndex (juce::String text);

    juce::String getValueText (const Parameters::Info& parameter, float value);
    juce::String getEditText (const Parameters::Info& parameter, float value);
    std::optional<float> readTypedValue (const Parameters::Info& parameter, const juce::String& text, float currentValue);
}
