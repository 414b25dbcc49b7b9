/*
 * Drives host-like windows over an Xlib connection of its own, apart from JUCE's. Windows are
 * created and mapped, queried, focused and clicked through that connection. create, focus and
 * clickAt each end with XSync, so the X server has handled the request before the test goes on.
 */
#include "HostWindows.h"

#include <X11/Xlib.h>

#include <initializer_list>

namespace
{
    ::Display* asDisplay (void* d) { return static_cast<::Display*> (d); }
}

// A null display name uses the DISPLAY environment variable. XOpenDisplay returns null on failure,
// which isConnected reports.
HostWindows::HostWindows() : display (XOpenDisplay (nullptr)) {}

HostWindows::~HostWindows()
{
    if (display != nullptr)
        XCloseDisplay (asDisplay (display));
}

HostWindows::Window HostWindows::create (Window parent, int width, int height)
{
    auto* d = asDisplay (display);
    // A parent of 0 puts the window at the top level under the root window. It has no border and a
    // black background.
    const auto window = XCreateSimpleWindow (d, parent != 0 ? (::Window) parent : DefaultRootWindow (d),
                                             0, 0, (unsigned int) width, (unsigned int) height, 0, 0, 0);
    XMapWindow (d, window);
    // XSync waits until the server has processed the create and map requests.
    XSync (d, False);
    return window;
}

bool HostWindows::isViewable (Window window)
{
    XWindowAttributes attributes {};
    // XGetWindowAttributes returns 0 for a window it cannot query, which counts as not viewable.
    // IsViewable needs the window and all its ancestors mapped.
    return XGetWindowAttributes (asDisplay (display), (::Window) window, &attributes) != 0
        && attributes.map_state == IsViewable;
}

void HostWindows::focus (Window window)
{
    auto* d = asDisplay (display);
    // For 0, PointerRoot hands the focus to whichever window the pointer is in. The focus reverts
    // to that as well if the focused window goes away.
    XSetInputFocus (d, window != 0 ? (::Window) window : PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync (d, False);
}

void HostWindows::clickAt (Window window, int x, int y)
{
    auto* d = asDisplay (display);
    // With no source window, the pointer moves to (x, y) relative to the target window.
    XWarpPointer (d, 0, (::Window) window, 0, 0, 0, 0, x, y);

    ::Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned int mask = 0;
    // The root window and the pointer's root coordinates are taken from the server so the
    // synthetic events carry the same values a real click would.
    XQueryPointer (d, (::Window) window, &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);

    for (const auto type : { ButtonPress, ButtonRelease })
    {
        XEvent event {};
        event.xbutton.type = type;
        event.xbutton.display = d;
        event.xbutton.window = (::Window) window;
        event.xbutton.root = root;
        event.xbutton.time = CurrentTime;
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.x_root = rootX;
        event.xbutton.y_root = rootY;
        event.xbutton.button = Button1;
        // X reports the button state as it was before the event, so only the release shows Button1
        // held.
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        event.xbutton.same_screen = True;
        // Without propagation the event goes to clients that selected the matching button mask on
        // this window.
        XSendEvent (d, (::Window) window, False, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask, &event);
    }

    XSync (d, False);
}
