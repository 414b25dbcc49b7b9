#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Keeps the keyboard on a caption's field that a click has just opened. On a click into
// the plug-in, the host's window that holds the editor may take the window system's focus
// just after JUCE took it for the click, and keep it (Ardour with openbox, now and then):
// the field shows its caret while the keys go to the host, and JUCE may hear of the loss
// only at its next event. So for a moment after the click, while the pointer stays on the
// caption, the window asks for the focus back whenever it finds it in that host window.
// Focus the user gave another window or application stays where it went.
class FieldFocusAfterClick : private juce::Timer
{
public:
    // How long after the field opens the focus is looked after, and how often, in milliseconds.
    static constexpr int settleTime = 300;
    static constexpr int checkInterval = 20;

    // Called when a click has opened the caption's field.
    void fieldShown (juce::Label& caption);
    void fieldHidden();

private:
    void timerCallback() override;

    juce::Component::SafePointer<juce::Label> caption;
    juce::uint32 shownAt = 0;
};
