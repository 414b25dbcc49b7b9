#pragma once

#include "CaptionField.h"
#include "FieldFocusAfterClick.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

// A caption that takes a typed value. As juce::Label, with four differences.
//
// Nothing closes the field but the user or the caption's disappearance: a text shown
// while the field is open (a value that changed from outside) waits until it closes,
// and the field offers the new value as long as the user has not edited it. The handlers
// ask how the field closes: only a commit (Return, a click elsewhere, a loss of focus) may
// write a value, and only what the user typed; a field the user left as offered commits
// the parameter's value as it stands.
//
// A caption that is hidden closes its field without a commit, dropping what was typed.
//
// At most one field is open at a time, in the whole process.
//
// Some hosts and window managers pass the focus through their own window on a click
// into a plug-in and give it straight back; JUCE then hands the focus to whichever
// control had it before the click, and juce::Label closes the field the click has just
// opened, when the focus loss or the field's first change notice reaches it.
// - While the window is without the focus, the field waits a moment: if the focus is
//   back by then, typing goes on; if not, the field closes keeping what was typed, as on
//   any loss of focus.
// - Focus handed to another control of the same window, or to the caption itself, while
//   the field stays open is taken back by the field: a click elsewhere would have closed
//   the field first (it is modal while open). Focus that went to another text field, or
//   to another window, is left there and the field commits as juce::Label does, so two
//   fields can never take the focus from each other in turn.
// - Just after a click opened the field, a window focus the host's own window keeps is
//   asked back (FieldFocusAfterClick).
class CaptionLabel : public juce::Label,
                     private juce::Timer,
                     private juce::FocusChangeListener
{
public:
    ~CaptionLabel() override;

    // How long the field waits for the window to take the focus back, in milliseconds.
    static constexpr int focusReturnWait = 300;

    // Puts the text into the open field, all selected, for the user to confirm or type over.
    void offerText (const juce::String& text);

    // Offers the text instead of the one offered before, unless the user has edited the field.
    void updateOffer (const juce::String& text);

    // Shows the text, or, while the field is open, once it closes without a commit.
    void showText (const juce::String& text);

    // While the field closes (onEditorHide, onTextChange): whether the user commits it,
    // and whether they edited it.
    bool isCommitting() const noexcept { return committing; }
    bool wasTyped() const noexcept { return typed; }

    void textEditorTextChanged (juce::TextEditor& editor) override;
    void textEditorFocusLost (juce::TextEditor& editor) override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;

    void mouseUp (const juce::MouseEvent& event) override;

protected:
    juce::TextEditor* createEditorComponent() override;
    void editorShown (juce::TextEditor* editor) override;
    void editorAboutToBeHidden (juce::TextEditor* editor) override;
    void visibilityChanged() override;

private:
    CaptionField* getCurrentField() const;
    void globalFocusChanged (juce::Component* focused) override;

    // True when the field's focus was lost to the window or to the caption's own window
    // and is being seen to.
    bool keepFieldThroughWindowFocus();
    void timerCallback() override;

    juce::String offered;
    std::optional<juce::String> textAfterField;
    bool committing = false, typed = false, openingOnClick = false;
    FieldFocusAfterClick focusAfterClick;

    static CaptionLabel* openField; // message thread only
};
