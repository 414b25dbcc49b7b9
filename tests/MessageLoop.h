#pragma once

#include <juce_events/juce_events.h>

// JUCE is built without modal loops (JUCE_MODAL_LOOPS_PERMITTED=0), so
// MessageManager::runDispatchLoopUntil does not exist. This is the entry point that
// JUCE's own Linux plug-in message thread declares and calls the same way.
namespace juce
{
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Delivers pending messages and timer callbacks on this, the message thread, for
// the given time.
inline void runMessageLoopFor (int milliseconds)
{
    const auto end = juce::Time::getMillisecondCounter() + (juce::uint32) milliseconds;

    while (juce::Time::getMillisecondCounter() < end)
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}
