#pragma once

#include <juce_events/juce_events.h>

#include <functional>

// JUCE is built without modal loops (JUCE_MODAL_LOOPS_PERMITTED=0), so
// MessageManager::runDispatchLoopUntil does not exist. This is the entry point that
// JUCE's own Linux plug-in message thread declares and calls the same way.
namespace juce
{
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

// Delivers messages (timer ticks, async clicks) on this, the message thread, until
// the time is up or, when given, the condition holds.
inline void runMessageLoop (int milliseconds, std::function<bool()> done = {})
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

    while (juce::Time::getMillisecondCounterHiRes() < end && ! (done && done()))
        if (! juce::dispatchNextMessageOnSystemQueue (true))
            juce::Thread::sleep (1);
}

// Delivers what is already posted, as the message loop does between a user's actions.
// Gives up after a second, so that messages that keep posting more fail a test instead
// of hanging it; true when the loop went idle.
inline bool deliverPendingMessages()
{
    const auto end = juce::Time::getMillisecondCounterHiRes() + 1000.0;

    while (juce::dispatchNextMessageOnSystemQueue (true))
        if (juce::Time::getMillisecondCounterHiRes() >= end)
            return false;

    return true;
}
