#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// Where the editor places its controls and draws the pass, in editor pixels. The skin
// artwork (tools/SkinRenderer) frames the same places, so both read them from here.
namespace EditorLayout
{
    constexpr int width = 800;
    constexpr int height = 500;

    inline const juce::Rectangle<int> angleKnob { 55, 168, 100, 100 };
    inline const juce::Rectangle<int> angleCaption { 56, 275, 100, 20 };

    // The two speed knobs, and their captions, share one place.
    inline const juce::Rectangle<int> speedKnob { 644, 168, 100, 100 };
    inline const juce::Rectangle<int> speedCaption { 645, 275, 100, 20 };
    inline const juce::Rectangle<int> syncToggle { 673, 302, 50, 20 };

    // Vol, pitch and verb.
    inline const std::array<juce::Rectangle<int>, 3> smallKnobs { { { 306, 366, 37, 37 },
                                                                    { 381, 366, 37, 37 },
                                                                    { 456, 366, 37, 37 } } };
    inline const std::array<juce::Rectangle<int>, 3> smallCaptions { { { 291, 404, 70, 20 },
                                                                       { 366, 404, 70, 20 },
                                                                       { 441, 404, 70, 20 } } };

    // Input, mix and output.
    inline const std::array<juce::Rectangle<int>, 3> levelSliders { { { 16, 455, 178, 15 },
                                                                      { 311, 455, 178, 15 },
                                                                      { 605, 455, 178, 15 } } };
    // A level slider's thumb; the value track keeps this much clear at each end.
    constexpr int levelThumbRadius = 15;

    inline const std::array<juce::Rectangle<int>, 3> levelCaptions { { { 56, 473, 100, 20 },
                                                                       { 350, 473, 100, 20 },
                                                                       { 645, 473, 100, 20 } } };

    // The diamond on which the pass line turns; the phase circle rides along the line.
    constexpr juce::Point<float> diamondLeft { 191.75f, 223.75f };
    constexpr juce::Point<float> diamondTop { 399.625f, 125.25f };
    constexpr juce::Point<float> diamondRight { 607.5f, 223.75f };
    constexpr juce::Point<float> diamondBottom { 399.625f, 322.25f };
    constexpr juce::Point<float> diamondCentre { 399.625f, 223.75f };
}
