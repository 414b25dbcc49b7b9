#pragma once

#include <juce_graphics/juce_graphics.h>

// A rough picture of the editor for checking the skin: the skin at editor size with stand-ins
// for the knobs, sliders, toggle, captions and pass line drawn where the editor puts them.
juce::Image renderControlsPreview (const juce::Image& skin, juce::Typeface::Ptr regular, juce::Typeface::Ptr bold,
                                   float scale);
