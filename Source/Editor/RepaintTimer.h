#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Every tick, repaints what has changed of the component's own drawing, so the phase
// circle follows the audio; asks for nothing while the component is not showing, or
// while its window is off the screen though JUCE counts it as showing (a host hiding its
// plug-in window). After a quarter of a second without change, or off the screen, it
// ticks at a slower rate, and returns to the fast one on the first change it sees or is
// told of. It does not start itself; the editor starts it once everything is in place.
// Each tick also delivers the X events that Xlib holds (QueuedXEvents): the tick's own
// calls and JUCE's drawing read them off the X connection, where the host no longer
// sees them.
class RepaintTimer : public juce::Timer
{
public:
    using OnScreenCheck = std::function<bool (const juce::ComponentPeer&)>;

    RepaintTimer (juce::Component& componentToRepaint, std::function<juce::RectangleList<int>()> findChangedArea,
                  OnScreenCheck isOnScreen = {});

    // Milliseconds between ticks while the drawing moves, and while it rests or cannot be seen.
    static constexpr int fastInterval = 8, slowInterval = 40;

    // Fast ticks without change before the timer slows down.
    static constexpr int fastTicksWithoutChange = 32;

    // How long a window found on, or off, the screen is taken to stay so, in milliseconds.
    static constexpr double onScreenTrusted = 250.0, offScreenTrusted = 40.0;

    // Starts ticking at the fast rate.
    void start();

    // Something the component draws has just changed on the message thread: ticks fast again.
    void changedNow();

    void timerCallback() override;

private:
    void repaintChanges();
    bool isOnScreen();
    void setFast (bool shouldBeFast);

    juce::Component& component;
    std::function<juce::RectangleList<int>()> changedArea;
    OnScreenCheck onScreenCheck;

    int ticksWithoutChange = 0;
    bool lastFoundOnScreen = true;
    double onScreenCheckedAt = 0.0;

    JUCE_DECLARE_NON_COPYABLE (RepaintTimer)
};
