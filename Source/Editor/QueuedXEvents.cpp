#include "JuceXConnection.h"
#include "QueuedXEvents.h"

#if JUCE_LINUX || JUCE_BSD
 // JUCE's own entry to its X connection's callback, as its VST3 wrapper calls it when the
 // host's run loop finds the connection readable.
 #include <juce_events/native/juce_linux_EventLoopInternal.h>
#endif

void QueuedXEvents::deliver()
{
   #if JUCE_LINUX || JUCE_BSD
    JUCE_ASSERT_MESSAGE_THREAD

    auto* display = JuceXConnection::getDisplay();

    if (display == nullptr)
        return;

    int connection = -1;

    {
        juce::XWindowSystemUtilities::ScopedXLock xLock;
        auto* x11 = juce::X11Symbols::getInstance();

        // Counts what is already read, without reading.
        if (x11->xEventsQueued (display, QueuedAlready) <= 0)
            return;

        connection = x11->xConnectionNumber (display);
    }

    // The callback takes the lock itself, and delivers until Xlib has nothing left.
    juce::LinuxEventLoopInternal::invokeEventLoopCallbackForFd (connection);
   #endif
}
