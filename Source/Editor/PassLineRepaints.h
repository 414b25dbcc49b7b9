#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

// Which parts of the editor must be repainted so that the pass line and its circle
// follow the angle and the phase, and nothing else: the area the marks may cover on
// screen now and the area they will cover. Message thread only.
class PassLineRepaints
{
public:
    // What the editor draws itself, beside the skin.
    struct Marks
    {
        float angle = 0.0f;
        float phase = 0.0f;

        bool operator== (const Marks&) const = default;
    };

    // The marks the first paint will show.
    explicit PassLineRepaints (Marks shown);

    // Told by every paint, whatever part of the editor it covers.
    void painted (Marks drawn);

    // The area to repaint for the marks as they are now; empty when nothing changed since
    // the last call and every paint since then drew what that call asked for.
    juce::RectangleList<int> takeChangedArea (Marks now);

    // The pixels that the line, or the circle, of these marks can touch.
    static juce::Rectangle<int> lineArea (float angle);
    static juce::Rectangle<int> circleArea (Marks marks);

private:
    Marks requested;

    // Where the marks may be on screen: what was last asked for, and anything paints drew since.
    juce::Rectangle<int> lineShown, circleShown;
    bool lineDrawnElsewhere = false, circleDrawnElsewhere = false;
};
