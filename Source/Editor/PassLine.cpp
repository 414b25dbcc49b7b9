/*
 * Turns an angle in degrees into the pass line through the diamond, and a phase into the circle's
 * box on that line. forAngle moves the line's two ends in opposite directions around the diamond's
 * edges, one 90-degree quarter at a time. circleBounds takes that line and places the circle at
 * the phase along it.
 */
#include "PassLine.h"
#include "EditorLayout.h"

namespace PassLine
{
    namespace
    {
        constexpr float left = EditorLayout::diamondLeft.x;
        constexpr float right = EditorLayout::diamondRight.x;
        constexpr float top = EditorLayout::diamondTop.y;
        constexpr float middle = EditorLayout::diamondCentre.y;
        constexpr float bottom = EditorLayout::diamondBottom.y;
        constexpr float width = right - left;         // 415.75, exact
        constexpr float halfHeight = middle - top;    // 98.5, exact
        constexpr float maxDiameter = 35.0f;
    }

    juce::Line<float> forAngle (float a)
    {
        // The operations follow the drawing's reference arithmetic step by step, so the
        // ends land on the same float pixels.
        if (a < 180.0f)
        {
            // At 45 degrees, t is 103.9375 and u is 49.25, giving a line from (295.6875, 174.5) to
            // (503.5625, 273). An angle of 0 runs from the left corner to the right corner, and 90
            // runs from top to bottom.
            const auto t = a / 180.0f * width;
            const auto x1 = left + t;
            const auto x2 = right - t;

            if (a < 90.0f)
            {
                const auto u = a / 90.0f * halfHeight;
                return { x1, middle - u, x2, middle + u };
            }

            const auto v = (a - 90.0f) / 90.0f * halfHeight;
            return { x1, top + v, x2, bottom - v };
        }

        const auto w = (a - 180.0f) / 180.0f * width;
        const auto x1 = right - w;
        const auto x2 = left + w;

        if (a < 270.0f)
        {
            const auto s = (a - 180.0f) / 90.0f * halfHeight;
            return { x1, middle + s, x2, middle - s };
        }

        const auto q = (a - 270.0f) / 90.0f * halfHeight;
        return { x1, bottom - q, x2, top + q };
    }

    juce::Rectangle<float> circleBounds (juce::Line<float> line, float p)
    {
        // The diameter grows from 0 at p = 0 to 35 at p = 0.5, then shrinks back to 0 at p = 1;
        // for example, p = 0.25 gives 17.5.
        const auto d = p < 0.5f ? 2.0f * p * maxDiameter
                                : maxDiameter - 2.0f * (p - 0.5f) * maxDiameter;

        const auto x1 = line.getStartX(), y1 = line.getStartY();
        const auto x2 = line.getEndX(), y2 = line.getEndY();

        // The point at fraction p along the line, moved back by half the diameter so the box is
        // centred on it.
        const auto x = ((x2 - x1) * p + x1) - d * 0.5f;
        const auto y = ((y2 - y1) * p + y1) - d * 0.5f;
        return { x, y, d, d };
    }
}
