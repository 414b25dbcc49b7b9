#include "RepaintTimer.h"
#include "PeerOnScreen.h"
#include "QueuedXEvents.h"

RepaintTimer::RepaintTimer (juce::Component& componentToRepaint,
                            std::function<juce::RectangleList<int>()> findChangedArea, OnScreenCheck isOnScreen)
    : component (componentToRepaint),
      changedArea (std::move (findChangedArea)),
      onScreenCheck (isOnScreen != nullptr ? std::move (isOnScreen) : OnScreenCheck (isPeerOnScreen))
{
}

void RepaintTimer::start()
{
    ticksWithoutChange = 0;
    startTimer (fastInterval);
}

void RepaintTimer::changedNow()
{
    // The next fast tick looks: the value-tree state may not have copied the new value yet.
    ticksWithoutChange = 0;
    setFast (true);
}

void RepaintTimer::timerCallback()
{
    repaintChanges();

    // Last, as what it delivers reaches components at once: events that this tick's calls,
    // or JUCE's drawing since the last one, left in Xlib's queue.
    QueuedXEvents::deliver();
}

void RepaintTimer::repaintChanges()
{
    // A hidden window gets a full repaint from JUCE (an expose from X) when it shows again,
    // so nothing is taken from the changes until then.
    if (! component.isShowing() || ! isOnScreen())
    {
        setFast (false);
        return;
    }

    const auto area = changedArea();

    for (const auto& rectangle : area)
        component.repaint (rectangle);

    if (! area.isEmpty())
        ticksWithoutChange = 0;
    else if (ticksWithoutChange < fastTicksWithoutChange)
        ++ticksWithoutChange;

    setFast (ticksWithoutChange < fastTicksWithoutChange);
}

bool RepaintTimer::isOnScreen()
{
    // Asking the window system is a round trip; an answer is kept a while, a short one
    // while off the screen, so that the drawing resumes soon after the window comes back.
    const auto now = juce::Time::getMillisecondCounterHiRes();
    const auto trusted = lastFoundOnScreen ? onScreenTrusted : offScreenTrusted;

    if (onScreenCheckedAt == 0.0 || now - onScreenCheckedAt >= trusted)
    {
        auto* peer = component.getPeer();
        lastFoundOnScreen = peer == nullptr || onScreenCheck (*peer);
        onScreenCheckedAt = now;
    }

    return lastFoundOnScreen;
}

void RepaintTimer::setFast (bool shouldBeFast)
{
    // A timer stopped from outside stays stopped.
    const auto interval = shouldBeFast ? fastInterval : slowInterval;

    if (isTimerRunning() && getTimerInterval() != interval)
        startTimer (interval);
}
