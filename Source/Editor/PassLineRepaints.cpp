#include "PassLineRepaints.h"
#include "PassLine.h"

PassLineRepaints::PassLineRepaints (Marks shown)
    : requested (shown), lineShown (lineArea (shown.angle)), circleShown (circleArea (shown))
{
}

void PassLineRepaints::painted (Marks drawn)
{
    // A paint may read newer values than the last tick did, and draw them within whatever
    // part it covers; those pixels are cleaned up on the next tick.
    if (drawn.angle != requested.angle)
    {
        lineShown = lineShown.getUnion (lineArea (drawn.angle));
        lineDrawnElsewhere = true;
    }

    if (drawn != requested)
    {
        circleShown = circleShown.getUnion (circleArea (drawn));
        circleDrawnElsewhere = true;
    }
}

juce::RectangleList<int> PassLineRepaints::takeChangedArea (Marks now)
{
    juce::RectangleList<int> area;

    // The old and the new place each go in as they are; their bounding box could be most
    // of the diamond.
    if (now.angle != requested.angle || lineDrawnElsewhere)
    {
        area.add (lineShown);
        lineShown = lineArea (now.angle);
        area.add (lineShown);
    }

    if (now != requested || circleDrawnElsewhere)
    {
        area.add (circleShown);
        circleShown = circleArea (now);
        area.add (circleShown);
    }

    requested = now;
    lineDrawnElsewhere = circleDrawnElsewhere = false;
    return area;
}

juce::Rectangle<int> PassLineRepaints::lineArea (float angle)
{
    // A 1 pixel line, smoothed: half a pixel either side, and a pixel for the smoothing.
    const auto line = PassLine::forAngle (angle);
    return juce::Rectangle<float> (line.getStart(), line.getEnd()).expanded (2.0f).getSmallestIntegerContainer();
}

juce::Rectangle<int> PassLineRepaints::circleArea (Marks marks)
{
    // A 3 pixel outline centred on the circle, smoothed.
    return PassLine::circleBounds (PassLine::forAngle (marks.angle), marks.phase)
        .expanded (3.0f)
        .getSmallestIntegerContainer();
}
