#pragma once

// The X connection JUCE's windows live on. Include this first: JUCE's X11 declarations
// are only visible with this set before its first include.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
namespace JuceXConnection
{
    // JUCE's display, or nullptr while it has none.
    inline ::Display* getDisplay()
    {
        auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();
        return windowSystem != nullptr ? windowSystem->getDisplay() : nullptr;
    }

    // The peer's own X window, or 0 for a peer without one.
    inline ::Window getWindow (const juce::ComponentPeer& peer)
    {
        return (::Window) reinterpret_cast<juce::pointer_sized_uint> (peer.getNativeHandle());
    }
}
#endif
