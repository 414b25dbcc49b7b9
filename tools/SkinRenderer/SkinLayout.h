#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where the editor puts its controls and captions (its resized()), in editor pixels.
// The skin frames these places, so keep them in step with the editor's layout.
namespace SkinLayout
{
    constexpr int editorWidth = 800;
    constexpr int editorHeight = 500;

    // The skin carries four pixels per editor pixel so it stays sharp on high-density screens.
    constexpr int skinScale = 4;
    constexpr int skinWidth = editorWidth * skinScale;
    constexpr int skinHeight = editorHeight * skinScale;

    inline const juce::Rectangle<float> angleKnob { 55.0f, 168.0f, 100.0f, 100.0f };
    inline const juce::Rectangle<float> speedKnob { 644.0f, 168.0f, 100.0f, 100.0f };
    inline const juce::Rectangle<float> syncToggle { 673.0f, 302.0f, 50.0f, 20.0f };

    inline const std::array<juce::Rectangle<float>, 3> smallKnobs {{
        { 306.0f, 366.0f, 37.0f, 37.0f },
        { 381.0f, 366.0f, 37.0f, 37.0f },
        { 456.0f, 366.0f, 37.0f, 37.0f } }};

    inline const std::array<juce::Rectangle<float>, 3> levelSliders {{
        { 16.0f, 455.0f, 178.0f, 15.0f },
        { 311.0f, 455.0f, 178.0f, 15.0f },
        { 605.0f, 455.0f, 178.0f, 15.0f } }};

    // The level sliders keep their thumb radius clear at both ends of the track.
    constexpr float sliderThumbRadius = 15.0f;

    struct Caption
    {
        const char* name;
        juce::Rectangle<float> bounds;
    };

    inline const std::array<Caption, 8> captions {{
        { "angle", { 56.0f, 275.0f, 100.0f, 20.0f } },
        { "speed", { 645.0f, 275.0f, 100.0f, 20.0f } },
        { "vol", { 291.0f, 404.0f, 70.0f, 20.0f } },
        { "pitch", { 366.0f, 404.0f, 70.0f, 20.0f } },
        { "verb", { 441.0f, 404.0f, 70.0f, 20.0f } },
        { "in", { 56.0f, 473.0f, 100.0f, 20.0f } },
        { "mix", { 350.0f, 473.0f, 100.0f, 20.0f } },
        { "out", { 645.0f, 473.0f, 100.0f, 20.0f } } }};

    // The pass line runs between opposite points of this diamond; the phase circle rides on it.
    inline const juce::Point<float> diamondLeft { 191.75f, 223.75f };
    inline const juce::Point<float> diamondTop { 399.625f, 125.25f };
    inline const juce::Point<float> diamondRight { 607.5f, 223.75f };
    inline const juce::Point<float> diamondBottom { 399.625f, 322.25f };
    inline const juce::Point<float> diamondCentre { 399.625f, 223.75f };
}
