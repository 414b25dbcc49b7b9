#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Whether what a window peer draws can reach the screen. A host that hides its plug-in
// window unmaps its own window and keeps the editor, which JUCE then still counts as
// showing; on X11 the peer's window is then mapped but not viewable. True wherever
// this cannot be told (no native window, no X display, another platform).
bool isPeerOnScreen (const juce::ComponentPeer& peer);
