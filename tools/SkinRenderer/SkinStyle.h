/*
 * Holds the editor-to-skin scale and the panel's colours. The three sk overloads multiply a
 * rectangle, point or length by k, which is four, so sk (1.5f) gives 6 skin pixels. Every drawing
 * function calls sk on editor-pixel values just before drawing. The Palette colours are fully
 * opaque ARGB values, and translucency is added where they are used, through withAlpha.
 */
#pragma once

#include "SkinLayout.h"

#include <juce_graphics/juce_graphics.h>

// The skin's units and colours. Parts are laid out in editor pixels and drawn at skin resolution.
namespace SkinStyle
{
    // k is skinScale as a float, so changing skinScale changes every size that passes through sk.
    constexpr float k = (float) SkinLayout::skinScale;

    // Scales position and size alike: (4, 4, 792, 492) becomes (16, 16, 3168, 1968).
    inline juce::Rectangle<float> sk (juce::Rectangle<float> editorArea) { return editorArea * k; }
    inline juce::Point<float> sk (juce::Point<float> editorPoint) { return editorPoint * k; }
    inline float sk (float editorLength) { return editorLength * k; }

    namespace Palette
    {
        inline const juce::Colour frame { 0xff060708 };
        inline const juce::Colour plateTop { 0xff272b31 };
        inline const juce::Colour plateBottom { 0xff1a1d21 };
        inline const juce::Colour headerTop { 0xff2e333a };
        inline const juce::Colour headerBottom { 0xff23272d };
        inline const juce::Colour footerTop { 0xff15171a };
        inline const juce::Colour footerBottom { 0xff111315 };
        inline const juce::Colour wellTop { 0xff08090a };
        inline const juce::Colour wellBottom { 0xff1a1c20 };
        inline const juce::Colour screenCentre { 0xff0f1a21 };
        inline const juce::Colour screenEdge { 0xff06090b };
        inline const juce::Colour screwTop { 0xff5a6069 };
        inline const juce::Colour screwBottom { 0xff2a2e34 };
        inline const juce::Colour screwSocket { 0xff121417 };
        // The editor's own accent: the phase circle and the sliders' value tracks.
        inline const juce::Colour accent { 0xff00d1ff };
        inline const juce::Colour engraving { 0xffc9d3dc };
        inline const juce::Colour maker { 0xff8a9098 };
    }
}
