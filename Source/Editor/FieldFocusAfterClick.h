#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the keyboard on a caption's field that a click has just opened. On a click into
// the plug-in, a host's window may take the window system's focus just after JUCE took it
// for the click, and keep it (Ardour with openbox, now and then): the field shows its caret
// while the keys go to the host, and JUCE may hear of the loss only at its next event. So
// for a moment after the field opens, while the pointer stays on the caption, the window
// asks for the focus back whenever it finds itself without it.
class FieldFocusAfterClick : private juce::Timer
{
public:
    // How long after the field opens the focus is looked after, and how often, in milliseconds.
    static constexpr int settleTime = 300;
    static constexpr int checkInterval = 20;

    void fieldShown (juce::Label& caption);
    void fieldHidden();

private:
    void timerCallback() override;

    juce::Component::SafePointer<juce::Label> caption;
    juce::uint32 shownAt = 0;
};
