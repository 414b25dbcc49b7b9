#include "CaptionLabel.h"

CaptionLabel::~CaptionLabel()
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void CaptionLabel::editorShown (juce::TextEditor* editor)
{
    juce::Desktop::getInstance().addFocusChangeListener (this);
    juce::Label::editorShown (editor);
    focusAfterClick.fieldShown (*this);
}

void CaptionLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    juce::Desktop::getInstance().removeFocusChangeListener (this);
    stopTimer();
    focusAfterClick.fieldHidden();
    juce::Label::editorAboutToBeHidden (editor);
}

void CaptionLabel::globalFocusChanged (juce::Component*)
{
    keepFieldThroughWindowFocus();
}

void CaptionLabel::textEditorTextChanged (juce::TextEditor& editor)
{
    if (! keepFieldThroughWindowFocus())
        juce::Label::textEditorTextChanged (editor);
}

void CaptionLabel::textEditorFocusLost (juce::TextEditor& editor)
{
    if (! keepFieldThroughWindowFocus())
        juce::Label::textEditorFocusLost (editor);
}

bool CaptionLabel::keepFieldThroughWindowFocus()
{
    auto* field = getCurrentTextEditor();
    auto* focused = juce::Component::getCurrentlyFocusedComponent();

    if (field == nullptr || focused == field || field->isParentOf (focused))
    {
        stopTimer();
        return false;
    }

    // The window has lost the focus: JUCE names no focused component until it is back.
    if (focused == nullptr)
    {
        startTimer (focusReturnWait);
        return true;
    }

    stopTimer();
    field->grabKeyboardFocus();
    return true;
}

void CaptionLabel::timerCallback()
{
    stopTimer();

    // Still without the focus: juce::Label's own reading closes the field.
    if (auto* field = getCurrentTextEditor())
        juce::Label::textEditorTextChanged (*field);
}
