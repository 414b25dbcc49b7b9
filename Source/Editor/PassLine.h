#pragma once

#include <juce_graphics/juce_graphics.h>

// Where the editor draws the pass: a line through the centre of the skin's diamond,
// turned by the angle, and a circle that rides along it over one pass.
// Single precision throughout, in editor pixels.
namespace PassLine
{
    // Both ends lie on the diamond, opposite each other; the line turns clockwise on
    // screen as the angle grows from 0 to 360 degrees.
    juce::Line<float> forAngle (float angleDegrees);

    // 0 across at the ends of a pass, 35 across at its middle, centred on the point at
    // the given fraction of the line.
    juce::Rectangle<float> circleBounds (juce::Line<float> line, float phase);
}
