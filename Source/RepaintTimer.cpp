/*
 * Timer whose every tick asks the referenced component to repaint itself.
 */
#include "RepaintTimer.h"

RepaintTimer::RepaintTimer (juce::Component& componentToRepaint)
    : component (componentToRepaint)
{
}

void RepaintTimer::timerCallback()
{
    component.repaint();
}
