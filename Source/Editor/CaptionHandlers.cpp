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

    // What a commit applies: the typed value, or, when the field was left as offered, the
    // parameter's value as it stands (which the field may have offered before a change
    // from outside reached it). Nothing for a typed text that names no value.
    std::optional<float> committedValue (const CaptionLabel& caption, juce::AudioProcessorValueTreeState& state,
                                         const Parameters::Info& parameter)
    {
        const auto current = CaptionHandlers::getPlainValue (state, parameter.id);

        if (! caption.wasTyped())
            return current;

        return ValueTexts::readTypedValue (parameter, caption.getText(), current);
    }

    // Applied when the editor closes; the caption keeps showing the value.
    void commitKnobCaption (CaptionLabel& caption, juce::AudioProcessorValueTreeState& state,
                            const Parameters::Info& parameter)
    {
        const auto isDivision = parameter.unit == Parameters::Unit::division;
        const auto showCurrentValue = [&]
        {
            caption.setText (ValueTexts::getValueText (parameter, CaptionHandlers::getPlainValue (state, parameter.id)),
                             juce::dontSendNotification);
        };

        // Escape, or a close nobody confirmed, writes nothing; the division caption
        // shows the current name, as for any text that names no division.
        if (! caption.isCommitting())
        {
            if (isDivision)
                showCurrentValue();

            return;
        }

        // The division caption takes only a division name, so its own caption, like any other
        // text, brings back the current division's name.
        if (caption.wasTyped() && caption.getText() == parameter.caption && ! isDivision)
            return;

        // Shown as typed: the number, not the snapped value that the parameter takes.
        if (const auto typed = committedValue (caption, state, parameter))
        {
            sendTypedValue (state, parameter.id, *typed);
            caption.setText (ValueTexts::getValueText (parameter, *typed), juce::dontSendNotification);
            return;
        }

        showCurrentValue();
    }

    // Applied on a committed change; the caption shows its own text again.
    void commitCaption (CaptionLabel& caption, juce::AudioProcessorValueTreeState& state,
                        const Parameters::Info& parameter)
    {
        if (caption.wasTyped() && caption.getText() == parameter.caption)
            return;

        if (const auto typed = committedValue (caption, state, parameter))
            sendTypedValue (state, parameter.id, *typed);

        caption.setText (parameter.caption, juce::dontSendNotification);
    }
}

void CaptionHandlers::installSliderHandlers (juce::Slider& control, CaptionLabel& caption,
                                             juce::AudioProcessorValueTreeState& state,
                                             const Parameters::Info& parameter)
{
    const auto showValue = [&state, &caption, &parameter]
    {
        caption.showText (ValueTexts::getValueText (parameter, getPlainValue (state, parameter.id)));
    };

    control.onDragStart = showValue;

    control.onValueChange = [&control, &caption, &state, &parameter, showValue]
    {
        // A change while the caption's field is open came from outside the field: the
        // field keeps what was typed, or offers the new value.
        if (caption.isBeingEdited())
            caption.updateOffer (ValueTexts::getEditText (parameter, getPlainValue (state, parameter.id)));

        if (parameter.captionFollowsEveryChange || control.isMouseButtonDown())
            showValue();
    };

    control.onDragEnd = [&caption, &parameter] { caption.setText (parameter.caption, juce::dontSendNotification); };
}

void CaptionHandlers::installCaptionHandlers (CaptionLabel& caption, juce::AudioProcessorValueTreeState& state,
                                              const Parameters::Info& parameter)
{
    caption.onEditorShow = [&state, &caption, &parameter]
    {
        caption.offerText (ValueTexts::getEditText (parameter, getPlainValue (state, parameter.id)));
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
