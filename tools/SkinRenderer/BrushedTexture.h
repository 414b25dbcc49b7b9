#pragma once

#include <juce_graphics/juce_graphics.h>

// Lays a brushed-metal grain over part of an image: fine horizontal streaks that brighten
// and darken the existing pixels by at most `depth` levels. The seed keeps every run identical,
// so regenerating the skin only changes what the drawing code changes.
void applyBrushedTexture (juce::Image& image, juce::Rectangle<int> area, float depth, juce::int64 seed);
