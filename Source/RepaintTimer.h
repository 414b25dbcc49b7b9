#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Repaints the whole editor on every tick so the phase circle follows the audio.
// It does not start itself; the editor starts it once everything is in place.
class RepaintTimer : public juce::Timer
{
public:
    explicit RepaintTimer (juce::Component& componentToRepaint);

    void timerCallback() override;

private:
    juce::Component& component;

    JUCE_DECLARE_NON_COPYABLE (RepaintTimer)
};
