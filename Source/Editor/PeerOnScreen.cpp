#include "JuceXConnection.h"
#include "PeerOnScreen.h"

bool isPeerOnScreen (const juce::ComponentPeer& peer)
{
   #if JUCE_LINUX || JUCE_BSD
    const auto window = JuceXConnection::getWindow (peer);
    auto* display = JuceXConnection::getDisplay();

    if (window == 0 || display == nullptr)
        return true;

    // Viewable: the window and every window it sits in are mapped. Should the window be
    // gone (a host that destroyed its own window around the editor first), the call
    // fails with BadWindow and the process's X error handler decides: JUCE installs its
    // forgiving handler only in a standalone application, so in a plug-in it is the
    // host's, or Xlib's default, which ends the process. If the handler returns, the
    // call gives 0 and the peer counts as on screen.
    XWindowAttributes attributes {};
    juce::XWindowSystemUtilities::ScopedXLock xLock;

    if (juce::X11Symbols::getInstance()->xGetWindowAttributes (display, window, &attributes) == 0)
        return true;

    return attributes.map_state == IsViewable;
   #else
    juce::ignoreUnused (peer);
    return true;
   #endif
}
