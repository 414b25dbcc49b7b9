#pragma once

#include "FieldFocusAfterClick.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A caption that takes a typed value. As juce::Label, except when its open text field
// finds itself without the keyboard because of the window, not of the user. Some hosts
// and window managers pass the focus through their own window on a click into a plug-in
// and give it straight back; JUCE then hands the focus to whichever control had it
// before the click, and juce::Label closes the field the click has just opened, when the
// focus loss or the field's first change notice reaches it.
// - While the window is without the focus, the field waits a moment: if the focus is
//   back by then, typing goes on; if not, the field closes keeping what was typed, as on
//   any loss of focus.
// - Focus handed to another control, or to the caption itself, while the field stays open
//   is taken back by the field: a click
//   elsewhere would have closed the field first (it is modal while open). Every change
//   of focus is looked at while the field is open, not only those the field is told of.
class CaptionLabel : public juce::Label,
                     private juce::Timer,
                     private juce::FocusChangeListener
{
public:
    ~CaptionLabel() override;

    // How long the field waits for the window to take the focus back, in milliseconds.
    static constexpr int focusReturnWait = 300;

    void textEditorTextChanged (juce::TextEditor& editor) override;
    void textEditorFocusLost (juce::TextEditor& editor) override;

protected:
    void editorShown (juce::TextEditor* editor) override;
    void editorAboutToBeHidden (juce::TextEditor* editor) override;

private:
    void globalFocusChanged (juce::Component* focused) override;

    // True when the field's focus was lost to the window and is being seen to.
    bool keepFieldThroughWindowFocus();
    void timerCallback() override;

    FieldFocusAfterClick focusAfterClick;
};
