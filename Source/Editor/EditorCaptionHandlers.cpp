#include "PluginEditor.h"
#include "Parameters.h"

// The caption behaviour: a caption shows its control's value while the control moves
// and takes a typed value. Each body is written once and installed per control, with
// the control's parameter and caption as data.

namespace
{
    // The speed captions show every change of their parameter, whatever its source;
    // the others follow their control only while the mouse holds it.
    bool followsEveryChange (const juce::String& parameterId)
    {
        return parameterId == Parameters::speedBpmId || parameterId == Parameters::speedFreeId;
    }

    // The large knobs' captions apply a typed value when the editor closes and keep
    // showing it; the others apply it on a committed change and show their caption again.
    bool keepsTypedValue (const juce::String& parameterId)
    {
        return parameterId == Parameters::angleId || followsEveryChange (parameterId);
    }
}

void WendrelAudioProcessorEditor::installSliderHandlers (juce::Slider& control, juce::Label& caption,
                                                         const juce::String& parameterId,
                                                         const juce::String& captionText)
{
    const auto showValue = [this, &caption, parameterId]
    {
        caption.setText (getValueText (parameterId, getPlainValue (parameterId)), juce::dontSendNotification);
    };

    control.onDragStart = showValue;

    control.onValueChange = [&control, showValue, everyChange = followsEveryChange (parameterId)]
    {
        if (everyChange || control.isMouseButtonDown())
            showValue();
    };

    control.onDragEnd = [&caption, captionText] { caption.setText (captionText, juce::dontSendNotification); };
}

void WendrelAudioProcessorEditor::installCaptionHandlers (juce::Label& caption, const juce::String& parameterId,
                                                          const juce::String& captionText)
{
    caption.onEditorShow = [this, &caption, parameterId]
    {
        const auto text = getEditText (parameterId, getPlainValue (parameterId));
        auto* editor = caption.getCurrentTextEditor();
        editor->setText (text, true);
        editor->setHighlightedRegion ({ 0, text.length() });
    };

    if (keepsTypedValue (parameterId))
        caption.onEditorHide = [this, &caption, parameterId, captionText]
        {
            commitKnobCaption (caption, parameterId, captionText);
        };
    else
        caption.onTextChange = [this, &caption, parameterId, captionText]
        {
            commitCaption (caption, parameterId, captionText);
        };
}

void WendrelAudioProcessorEditor::installSyncHandler()
{
    // Reads the parameter, not the toggle: the attachment has written it by the time
    // the state change arrives, whether the click came from here or from the host.
    syncButton.onStateChange = [this] { showSpeedPairForSync(); };
}

float WendrelAudioProcessorEditor::getPlainValue (const juce::String& parameterId) const
{
    // The parameter's own value, not the value-tree state's copy of it: JUCE tells a
    // parameter's listeners newest first, so a change made on this thread (a host's own
    // controls, a restored state, a typed value) reaches the control's attachment, and
    // with it the control's handlers, before the value-tree state has copied it.
    const auto* parameter = valueTreeState.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getValue());
}

void WendrelAudioProcessorEditor::sendTypedValue (const juce::String& parameterId, float value)
{
    // One notification, sent even when the value is unchanged; a typed value is no
    // gesture, so none is begun or ended.
    auto* parameter = valueTreeState.getParameter (parameterId);
    const auto& range = valueTreeState.getParameter (parameterId)->getNormalisableRange();
    parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (value)));
}

void WendrelAudioProcessorEditor::commitKnobCaption (juce::Label& caption, const juce::String& parameterId,
                                                     const juce::String& captionText)
{
    const auto text = caption.getText();

    // The division caption takes only a division name, so its own caption, like any other
    // text, brings back the current division's name.
    if (text == captionText && parameterId != Parameters::speedBpmId)
        return;

    // Shown as typed: the number, not the snapped value that the parameter takes.
    if (const auto typed = readTypedValue (parameterId, text, getPlainValue (parameterId)))
    {
        sendTypedValue (parameterId, *typed);
        caption.setText (getValueText (parameterId, *typed), juce::dontSendNotification);
        return;
    }

    caption.setText (getValueText (parameterId, getPlainValue (parameterId)), juce::dontSendNotification);
}

void WendrelAudioProcessorEditor::commitCaption (juce::Label& caption, const juce::String& parameterId,
                                                 const juce::String& captionText)
{
    const auto text = caption.getText();

    if (text == captionText)
        return;

    if (const auto typed = readTypedValue (parameterId, text, getPlainValue (parameterId)))
        sendTypedValue (parameterId, *typed);

    caption.setText (captionText, juce::dontSendNotification);
}
