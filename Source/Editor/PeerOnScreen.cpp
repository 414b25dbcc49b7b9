// JUCE's X11 declarations are only visible with this set before its first include.
#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1

#include "PeerOnScreen.h"

bool isPeerOnScreen (const juce::ComponentPeer& peer)
{
   #if JUCE_LINUX || JUCE_BSD
    const auto window = (::Window) reinterpret_cast<juce::pointer_sized_uint> (peer.getNativeHandle());
    auto* windowSystem = juce::XWindowSystem::getInstanceWithoutCreating();

    if (window == 0 || windowSystem == nullptr || windowSystem->getDisplay() == nullptr)
        return true;

    // Viewable: the window and every window it sits in are mapped. A window that no
    // longer exists gives no answer (JUCE's error handler swallows the error).
    XWindowAttributes attributes {};
    juce::XWindowSystemUtilities::ScopedXLock xLock;

    if (juce::X11Symbols::getInstance()->xGetWindowAttributes (windowSystem->getDisplay(), window, &attributes) == 0)
        return true;

    return attributes.map_state == IsViewable;
   #else
    juce::ignoreUnused (peer);
    return true;
   #endif
}
