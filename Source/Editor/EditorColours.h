#pragma once

#include <juce_graphics/juce_graphics.h>

// The editor's two colours beside white and black.
namespace EditorColours
{
    inline const juce::Colour grey = juce::Colour::fromString ("FF8a8a8a");
    inline const juce::Colour cyan = juce::Colour::fromString ("FF00D1FF");
}
