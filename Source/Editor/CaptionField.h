#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The text field a caption opens. It knows whether the user has edited it: every change
// a user makes (typing, paste, cut, delete, a text dropped or composed) inserts at the
// caret, while the text the caption offers is set from outside. Undo only ever takes back
// the user's own edits, since setting the text clears the history.
class CaptionField : public juce::TextEditor
{
public:
    using juce::TextEditor::TextEditor;

    bool hasBeenEdited() const noexcept { return edited; }

    void insertTextAtCaret (const juce::String& text) override;

private:
    bool edited = false;
};
