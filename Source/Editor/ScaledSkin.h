#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// The editor's background, the skin with the pass line on it, kept as pixels for the
// area and display scale it is drawn at: the skin is resampled once per size and scale,
// the line drawn on a copy of it when the angle changes, and a paint only copies pixels.
// A copy drawn through a clip gives exactly the pixels of the whole, so repainting part
// of the editor cannot leave seams. The pixels match those of the skin and line drawn
// straight into the editor.
class ScaledSkin
{
public:
    // Draws the background over the area, remaking what the area's size, the context's
    // display scale or the line's angle has changed. Without a decodable skin only the
    // line is drawn.
    void draw (juce::Graphics& g, juce::Rectangle<int> area, float lineAngle);

    // The skin's pixels, without the line: the area's size times the display scale.
    const juce::Image& getImage() const noexcept { return skin; }

    // How many times the skin has been resampled so far.
    int getNumCopiesMade() const noexcept { return numCopiesMade; }

private:
    void remakeSkin (juce::Rectangle<int> size, float scale);
    void remakeBackground (float lineAngle);

    static void drawLine (juce::Graphics& g, float lineAngle);

    juce::Image skin, background;
    juce::Rectangle<int> imageSize;
    float imageScale = 0.0f;
    std::optional<float> backgroundAngle;
    int numCopiesMade = 0;
};
