#include "CaptionHandlers.h"
#include "ValueTexts.h"

namespace
{
    void sendTypedValue (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId, float value)
    {
        // One notification, sent even when the value is unchanged; a typed value is no
        // gesture, so none is begun or ended.
        auto* parameter = state.getParameter (parameterId);
        const auto& range = parameter->getNormalisableRange();
        parameter->setValueNotifyingHost (range.convertTo0to1 (range.snapToLegalValue (value)));
    }

    // Applied when the editor closes; the caption keeps showing the value.
    void commitKnobCaption (juce::Label& caption, juce::AudioProcessorValueTreeState& state,
                            const Parameters::Info& parameter)
    {
        const auto text = caption.getText();

        // The division caption takes only a division name, so its own caption, like any other
        // text, brings back the current division's name.
        if (text == parameter.caption && parameter.unit != Parameters::Unit::division)
            return;

        // Shown as typed: the number, not the snapped value that the parameter takes.
        if (const auto typed = ValueTexts::readTypedValue (parameter, text, CaptionHandlers::getPlainValue (state, parameter.id)))
        {
            sendTypedValue (state, parameter.id, *typed);
            caption.setText (ValueTexts::getValueText (parameter, *typed), juce::dontSendNotification);
            return;
        }

        caption.setText (ValueTexts::getValueText (parameter, CaptionHandlers::getPlainValue (state, parameter.id)),
                         juce::dontSendNotification);
    }

    // Applied on a committed change; the caption shows its own text again.
    void commitCaption (juce::Label& caption, juce::AudioProcessorValueTreeState& state,
                        const Parameters::Info& parameter)
    {
        const auto text = caption.getText();

        if (text == parameter.caption)
            return;

        if (const auto typed = ValueTexts::readTypedValue (parameter, text, CaptionHandlers::getPlainValue (state, parameter.id)))
            sendTypedValue (state, parameter.id, *typed);

        caption.setText (parameter.caption, juce::dontSendNotification);
    }
}

void CaptionHandlers::installSliderHandlers (juce::Slider& control, juce::Label& caption,
                                             juce::AudioProcessorValueTreeState& state,
                                             const Parameters::Info& parameter)
{
    const auto showValue = [&state, &caption, &parameter]
    {
        caption.setText (ValueTexts::getValueText (parameter, getPlainValue (state, parameter.id)),
                         juce::dontSendNotification);
    };

    control.onDragStart = showValue;

    control.onValueChange = [&control, showValue, everyChange = parameter.captionFollowsEveryChange]
    {
        if (everyChange || control.isMouseButtonDown())
            showValue();
    };

    control.onDragEnd = [&caption, &parameter] { caption.setText (parameter.caption, juce::dontSendNotification); };
}

void CaptionHandlers::installCaptionHandlers (juce::Label& caption, juce::AudioProcessorValueTreeState& state,
                                              const Parameters::Info& parameter)
{
    caption.onEditorShow = [&state, &caption, &parameter]
    {
        const auto text = ValueTexts::getEditText (parameter, getPlainValue (state, parameter.id));
        auto* editor = caption.getCurrentTextEditor();
        editor->setText (text, true);
        editor->setHighlightedRegion ({ 0, text.length() });
    };

    if (parameter.captionEditing == Parameters::CaptionEditing::onEditorHide)
        caption.onEditorHide = [&caption, &state, &parameter] { commitKnobCaption (caption, state, parameter); };
    else
        caption.onTextChange = [&caption, &state, &parameter] { commitCaption (caption, state, parameter); };
}

float CaptionHandlers::getPlainValue (const juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    const auto* parameter = state.getParameter (parameterId);
    return parameter->convertFrom0to1 (parameter->getValue());
}
