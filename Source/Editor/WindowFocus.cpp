#include "JuceXConnection.h"
#include "WindowFocus.h"

#if JUCE_LINUX || JUCE_BSD
namespace
{
    // The window's ancestors, from the window itself up to the one just below the root:
    // the top-level window, or the frame a window manager put around it.
    juce::Array<::Window> windowAndAncestors (::Display* display, ::Window window)
    {
        auto* x11 = juce::X11Symbols::getInstance();
        juce::Array<::Window> chain;

        for (;;)
        {
            chain.add (window);

            ::Window root = 0, parent = 0;
            ::Window* children = nullptr;
            unsigned int numChildren = 0;

            if (x11->xQueryTree (display, window, &root, &parent, &children, &numChildren) == 0)
                break;

            if (children != nullptr)
                x11->xFree (children);

            if (parent == 0 || parent == root)
                break;

            window = parent;
        }

        return chain;
    }
}
#endif

WindowFocus findWindowFocus (const juce::ComponentPeer& peer)
{
    if (auto* reporter = dynamic_cast<const WindowFocusReporter*> (&peer))
        return reporter->getWindowFocus();

   #if JUCE_LINUX || JUCE_BSD
    const auto window = JuceXConnection::getWindow (peer);
    auto* display = JuceXConnection::getDisplay();

    if (window == 0 || display == nullptr)
        return WindowFocus::unknown;

    juce::XWindowSystemUtilities::ScopedXLock xLock;

    ::Window focus = 0;
    int revertTo = 0;
    juce::X11Symbols::getInstance()->xGetInputFocus (display, &focus, &revertTo);

    if (focus == None || focus == PointerRoot)
        return WindowFocus::elsewhere;

    // The focused window's ancestors are asked for as JUCE asks for them to tell whether
    // its own window has the focus; a window gone meanwhile meets the same X error handler.
    const auto focusChain = windowAndAncestors (display, focus);

    if (focusChain.contains (window))
        return WindowFocus::inWindow;

    return windowAndAncestors (display, window).getLast() == focusChain.getLast() ? WindowFocus::aroundWindow
                                                                                  : WindowFocus::elsewhere;
   #else
    return WindowFocus::unknown;
   #endif
}
