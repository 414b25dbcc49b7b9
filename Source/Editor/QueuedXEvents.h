#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Delivers X events that Xlib holds in its own queue. In a plug-in, JUCE reads its X
// events only when the host's run loop finds the X connection readable. Any call that
// waits for the X server's reply (ours, or JUCE's own while it draws or asks whether a
// window is minimised) reads everything that has arrived into Xlib's queue; the socket
// is then empty, and a button release read that way waits for the next X traffic, which
// with the pointer still may never come. Looking costs no I/O. Call it on the message
// thread, after talking to the X server, never from inside paint: the events it delivers
// reach components at once. Does nothing where there is no X display.
namespace QueuedXEvents
{
    void deliver();
}
