#include "CaptionLabel.h"

CaptionLabel* CaptionLabel::openField = nullptr;

CaptionLabel::~CaptionLabel()
{
    if (openField == this)
        openField = nullptr;

    juce::Desktop::getInstance().removeFocusChangeListener (this);
}

void CaptionLabel::offerText (const juce::String& text)
{
    auto* field = getCurrentTextEditor();
    offered = text;
    field->setText (text, true);
    field->setHighlightedRegion ({ 0, text.length() });
}

void CaptionLabel::updateOffer (const juce::String& text)
{
    auto* field = getCurrentField();

    if (field == nullptr || text == offered || field->hasBeenEdited())
        return;

    // No change notice: it would be taken for typing, and a field without the focus
    // would close on it.
    offered = text;
    field->setText (text, false);
    field->setHighlightedRegion ({ 0, text.length() });
}

void CaptionLabel::showText (const juce::String& text)
{
    // juce::Label::setText would close the field and lose what the user is typing.
    if (isBeingEdited())
        textAfterField = text;
    else
        setText (text, juce::dontSendNotification);
}

juce::TextEditor* CaptionLabel::createEditorComponent()
{
    // Set up as juce::Label sets up its own field.
    const std::unique_ptr<juce::TextEditor> plain (juce::Label::createEditorComponent());
    auto field = std::make_unique<CaptionField> (plain->getName());
    field->applyFontToAllText (plain->getFont());
    plain->copyAllExplicitColoursTo (*field);
    return field.release();
}

CaptionField* CaptionLabel::getCurrentField() const
{
    // Every field a caption opens is made by createEditorComponent.
    return static_cast<CaptionField*> (getCurrentTextEditor());
}

void CaptionLabel::mouseUp (const juce::MouseEvent& event)
{
    // juce::Label opens the field on the release of a click.
    const juce::ScopedValueSetter<bool> opening (openingOnClick, true);
    juce::Label::mouseUp (event);
}

void CaptionLabel::editorShown (juce::TextEditor* editor)
{
    // Another field still open (it can only be by a path that skipped the click that
    // would have closed it) commits as on a loss of focus.
    if (openField != nullptr && openField != this)
        if (auto* other = openField->getCurrentTextEditor())
            openField->textEditorReturnKeyPressed (*other);

    openField = this;
    offered = editor->getText();
    typed = false;
    textAfterField.reset();

    juce::Desktop::getInstance().addFocusChangeListener (this);
    juce::Label::editorShown (editor);

    // A field the keyboard opened (Tab) has the focus where the user put it.
    if (openingOnClick)
        focusAfterClick.fieldShown (*this);
}

void CaptionLabel::editorAboutToBeHidden (juce::TextEditor* editor)
{
    if (openField == this)
        openField = nullptr;

    juce::Desktop::getInstance().removeFocusChangeListener (this);
    stopTimer();
    focusAfterClick.fieldHidden();

    // juce::Label has already let go of the field it hands over here.
    typed = static_cast<CaptionField*> (editor)->hasBeenEdited();
    const auto shownAfter = std::exchange (textAfterField, std::nullopt);
    const auto committed = committing;

    juce::WeakReference<juce::Component> self (this);
    juce::Label::editorAboutToBeHidden (editor);

    if (self != nullptr && ! committed && shownAfter.has_value())
        setText (*shownAfter, juce::dontSendNotification);
}

void CaptionLabel::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    // Every commit comes this way: Return, a click elsewhere while the field is modal,
    // and juce::Label's reading of a lost focus.
    const auto wasCommitting = std::exchange (committing, true);
    juce::WeakReference<juce::Component> self (this);
    juce::Label::textEditorReturnKeyPressed (editor);

    if (self != nullptr)
        committing = wasCommitting;
}

void CaptionLabel::visibilityChanged()
{
    juce::Label::visibilityChanged();

    if (! isVisible())
        hideEditor (true);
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

    stopTimer();

    // Hidden, for instance by the tempo sync the host flipped: the focus leaves as the
    // caption goes, and the field closes without a commit.
    if (! isVisible())
    {
        hideEditor (true);
        return true;
    }

    // The window has lost the focus: JUCE names no focused component until it is back.
    if (focused == nullptr)
    {
        startTimer (focusReturnWait);
        return true;
    }

    // Taken back only from a control of this window that types nothing.
    if (focused->getTopLevelComponent() != getTopLevelComponent() || dynamic_cast<juce::TextEditor*> (focused) != nullptr)
        return false;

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
