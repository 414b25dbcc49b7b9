#include "CaptionField.h"

void CaptionField::insertTextAtCaret (const juce::String& text)
{
    // A delete with nothing selected before or after the caret changes nothing.
    if (text.isNotEmpty() || ! getHighlightedRegion().isEmpty())
        edited = true;

    juce::TextEditor::insertTextAtCaret (text);
}
