#include "FieldFocusAfterClick.h"
#include "QueuedXEvents.h"
#include "WindowFocus.h"

void FieldFocusAfterClick::fieldShown (juce::Label& c)
{
    caption = &c;
    shownAt = juce::Time::getMillisecondCounter();
    startTimer (checkInterval);
}

void FieldFocusAfterClick::fieldHidden()
{
    stopTimer();
    caption = nullptr;
}

void FieldFocusAfterClick::timerCallback()
{
    auto* field = caption != nullptr ? caption->getCurrentTextEditor() : nullptr;
    auto* peer = field != nullptr ? field->getPeer() : nullptr;

    // Once the pointer has left the caption, or the moment has passed, a loss of focus is
    // the user's own doing.
    if (peer == nullptr || ! caption->isMouseOverOrDragging (true)
        || juce::Time::getMillisecondCounter() - shownAt > (juce::uint32) settleTime)
    {
        fieldHidden();
        return;
    }

    if (findWindowFocus (*peer) == WindowFocus::aroundWindow)
    {
        peer->grabFocus();

        // When JUCE has heard of the loss, it names no focused component until told.
        if (! field->hasKeyboardFocus (false))
            field->grabKeyboardFocus();
    }

    // Asking where the focus is waited for the X server: the keys being typed meanwhile
    // may wait in Xlib's queue.
    QueuedXEvents::deliver();
}
