#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>

// Every tick, repaints what has changed of the component's own drawing, so the phase
// circle follows the audio; asks for nothing while the component is not showing.
// It does not start itself; the editor starts it once everything is in place.
class RepaintTimer : public juce::Timer
{
public:
    RepaintTimer (juce::Component& componentToRepaint, std::function<juce::RectangleList<int>()> findChangedArea);

    void timerCallback() override;

private:
    juce::Component& component;
    std::function<juce::RectangleList<int>()> changedArea;

    JUCE_DECLARE_NON_COPYABLE (RepaintTimer)
};
