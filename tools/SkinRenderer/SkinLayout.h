/*
 * Copies the editor's integer layout from EditorLayout into float rectangles and points, and sets
 * the skin's size at four times the editor's. The painter reads these values in editor pixels and
 * scales them itself through SkinStyle::sk. Only skinWidth and skinHeight are already in skin
 * pixels. Each value comes from EditorLayout, so moving a control there moves its recess in the
 * next rendered skin.
 */
#pragma once

#include "EditorLayout.h"

#include <juce_graphics/juce_graphics.h>

#include <array>

// The editor's places (EditorLayout.h) as the skin painter uses them: in float editor
// pixels, with the skin's own scale.
namespace SkinLayout
{
    constexpr int editorWidth = EditorLayout::width;
    constexpr int editorHeight = EditorLayout::height;

    // The skin carries four pixels per editor pixel so it stays sharp on high-density screens.
    constexpr int skinScale = 4;
    // An editor 100 pixels wide gives a skin 400 pixels wide, and height scales the same way.
    constexpr int skinWidth = editorWidth * skinScale;
    constexpr int skinHeight = editorHeight * skinScale;

    inline const auto angleKnob = EditorLayout::angleKnob.toFloat();
    inline const auto speedKnob = EditorLayout::speedKnob.toFloat();
    inline const auto syncToggle = EditorLayout::syncToggle.toFloat();

    // Index order follows EditorLayout's arrays, so element i here is the same control as element
    // i there.
    inline const std::array<juce::Rectangle<float>, 3> smallKnobs { { EditorLayout::smallKnobs[0].toFloat(),
                                                                      EditorLayout::smallKnobs[1].toFloat(),
                                                                      EditorLayout::smallKnobs[2].toFloat() } };

    inline const std::array<juce::Rectangle<float>, 3> levelSliders { { EditorLayout::levelSliders[0].toFloat(),
                                                                        EditorLayout::levelSliders[1].toFloat(),
                                                                        EditorLayout::levelSliders[2].toFloat() } };

    // Used to pull each slider's track in at both ends, so the ticks span only the range the
    // thumb's centre can reach.
    constexpr float sliderThumbRadius = (float) EditorLayout::levelThumbRadius;

    // Pairs a caption's text with its place. name points at a string literal, so it lives for the
    // whole program.
    struct Caption
    {
        const char* name;
        juce::Rectangle<float> bounds;
    };

    // The large-knob captions come first, then the three small knobs and the three level sliders,
    // each group in its array's order.
    inline const std::array<Caption, 8> captions { {
        { "angle", EditorLayout::angleCaption.toFloat() },
        { "speed", EditorLayout::speedCaption.toFloat() },
        { "vol", EditorLayout::smallCaptions[0].toFloat() },
        { "pitch", EditorLayout::smallCaptions[1].toFloat() },
        { "verb", EditorLayout::smallCaptions[2].toFloat() },
        { "in", EditorLayout::levelCaptions[0].toFloat() },
        { "mix", EditorLayout::levelCaptions[1].toFloat() },
        { "out", EditorLayout::levelCaptions[2].toFloat() } } };

    constexpr auto diamondLeft = EditorLayout::diamondLeft;
    constexpr auto diamondTop = EditorLayout::diamondTop;
    constexpr auto diamondRight = EditorLayout::diamondRight;
    constexpr auto diamondBottom = EditorLayout::diamondBottom;
    constexpr auto diamondCentre = EditorLayout::diamondCentre;
}
