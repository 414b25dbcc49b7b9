#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Where the window system's keyboard focus is, as seen from a window peer.
enum class WindowFocus
{
    inWindow,     // the peer's window, or a window inside it
    aroundWindow, // another window of the same top-level window: the host's window that holds the editor
    elsewhere,    // another top-level window, another application, or no window at all
    unknown       // cannot be told: no native window, no X display, another platform
};

// A peer without a native window of its own tells where the focus is itself.
struct WindowFocusReporter
{
    virtual ~WindowFocusReporter() = default;
    virtual WindowFocus getWindowFocus() const = 0;
};

WindowFocus findWindowFocus (const juce::ComponentPeer& peer);
