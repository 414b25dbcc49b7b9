#include "RepaintTimer.h"

RepaintTimer::RepaintTimer (juce::Component& componentToRepaint,
                            std::function<juce::RectangleList<int>()> findChangedArea)
    : component (componentToRepaint), changedArea (std::move (findChangedArea))
{
}

void RepaintTimer::timerCallback()
{
    // A hidden window gets a full repaint from JUCE when it shows again.
    if (! component.isShowing())
        return;

    for (const auto& area : changedArea())
        component.repaint (area);
}
