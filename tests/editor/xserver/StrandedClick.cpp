/*
 * Works on JUCE's own X connection: it tells whether one is open, counts the events Xlib has
 * already read, and plants a synthetic left click on a peer's window. Each call that touches the
 * connection takes JUCE's X lock, as JUCE itself uses that connection.
 */
#include "JuceXConnection.h"
#include "StrandedClick.h"

namespace
{
    ::Display* display() { return JuceXConnection::getDisplay(); }
}

bool hasXDisplay()
{
    return display() != nullptr;
}

int eventsInXlibQueue()
{
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    // QueuedAlready counts only what Xlib holds, without reading from the connection or flushing
    // it.
    return juce::X11Symbols::getInstance()->xEventsQueued (display(), QueuedAlready);
}

void strandClick (const juce::ComponentPeer& peer, juce::Point<int> at)
{
    juce::XWindowSystemUtilities::ScopedXLock xLock;
    auto* x11 = juce::X11Symbols::getInstance();
    const auto window = JuceXConnection::getWindow (peer);
    // The peer's bounds give its screen position, from which the root coordinates of the click are
    // derived.
    const auto onScreen = at + peer.getBounds().getPosition();

    for (const auto type : { ButtonPress, ButtonRelease })
    {
        XEvent event {};
        event.xbutton.type = type;
        event.xbutton.display = display();
        event.xbutton.window = window;
        event.xbutton.root = x11->xDefaultRootWindow (display());
        event.xbutton.x = at.x;
        event.xbutton.y = at.y;
        event.xbutton.x_root = onScreen.x;
        event.xbutton.y_root = onScreen.y;
        event.xbutton.button = Button1;
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        event.xbutton.same_screen = True;
        x11->xSendEvent (display(), window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }

    // The sync's round trip reads the reply, and with it the two sent events, into Xlib's queue.
    x11->xSync (display(), False);
}
