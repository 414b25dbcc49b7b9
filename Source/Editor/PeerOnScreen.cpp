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

    // Viewable: the window and every window it sits in are mapped. Should the window be
    // gone (a host that destroyed its own window around the editor first), the call
    // fails with BadWindow and the process's X error handler decides: JUCE installs its
    // forgiving handler only in a standalone application, so in a plug-in it is the
    // host's, or Xlib's default, which ends the process. If the handler returns, the
    // call gives 0 and the peer counts as on screen.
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
