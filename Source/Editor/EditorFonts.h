#pragma once

#include <juce_graphics/juce_graphics.h>

// JUCE 7 has no juce::FontOptions: a font is built straight from the typeface, then
// given its height. The typeface must be held, since fonts loaded from memory cannot
// be found again by family name on Linux.
inline juce::Font makeFont (const juce::Typeface::Ptr& typeface, float height)
{
    return juce::Font (typeface).withHeight (height);
}
