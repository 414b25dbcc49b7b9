#include "PluginEditor.h"
#include "Parameters.h"

#include <algorithm>
#include <cmath>

namespace
{
    // Tested on the value widened to double, so the float nearest 0.005 (just below it)
    // counts as zero, and a tiny negative value never shows as -0.00.
    bool countsAsZero (float value)
    {
        const auto widened = (double) value;
        return widened > -0.005 && widened < 0.005;
    }
}

juce::String WendrelAudioProcessorEditor::formatMilliseconds (float milliseconds)
{
    if (countsAsZero (milliseconds))
        return "0 ms";

    // The quotient stays single precision: 1065 ms shows as 1.07 s, not 1.06 s.
    if (milliseconds >= 1000.0f)
        return juce::String ((double) (milliseconds / 1000.0f), 2, false) + " s";

    return juce::String ((double) milliseconds, 2, false) + " ms";
}

juce::String WendrelAudioProcessorEditor::formatValue (float value, int decimals, juce::String suffix)
{
    if (countsAsZero (value))
        return "0" + suffix;

    // Zero decimals is the stream's default notation: up to six significant digits.
    return juce::String ((double) value, decimals, false) + suffix;
}

juce::String WendrelAudioProcessorEditor::getSyncDivisionName (float index)
{
    // Range-checked as a float first: converting NaN or a huge value to int is undefined.
    // Within the range, truncation toward zero turns -0.5 into 0.
    if (! (index > -1.0f && index < (float) Parameters::numDivisions))
        return {};

    return Parameters::divisionNames[(size_t) (int) index];
}

int WendrelAudioProcessorEditor::findSyncDivisionIndex (juce::String text)
{
    const auto& names = Parameters::divisionNames;
    const auto found = std::find (names.begin(), names.end(), text);
    return found != names.end() ? (int) std::distance (names.begin(), found) : -1;
}

juce::String WendrelAudioProcessorEditor::getValueText (const juce::String& parameterId, float value)
{
    if (parameterId == Parameters::angleId)
        return formatValue (value, 0, " deg");

    if (parameterId == Parameters::speedBpmId)
        return getSyncDivisionName (value);

    if (parameterId == Parameters::speedFreeId)
        return formatMilliseconds (value);

    if (parameterId == Parameters::inputId || parameterId == Parameters::outputId)
        return formatValue (value, 2, " dB");

    // Mix alone has no near-zero rule: fully dry shows as 0.00 %.
    if (parameterId == Parameters::mixId)
        return juce::String ((double) value, 2, false) + " %";

    return formatValue (value, 2, " %");
}

juce::String WendrelAudioProcessorEditor::getEditText (const juce::String& parameterId, float value)
{
    if (parameterId == Parameters::angleId)
        return juce::String ((double) value, 0, false);

    // From 1000 ms up the value text is in seconds, rounded to hundredths; the editor is
    // offered the exact milliseconds instead, so confirming it keeps the value.
    if (parameterId == Parameters::speedFreeId && value >= 1000.0f)
        return juce::String ((double) value, 2, false) + " ms";

    return getValueText (parameterId, value);
}

namespace
{
    // A free time followed by the unit "s" is in seconds; a bare number, one followed by
    // "ms" or by anything else is in milliseconds, the rest ignored as for every caption.
    float readTypedMilliseconds (const juce::String& text)
    {
        auto afterNumber = text.getCharPointer();
        juce::CharacterFunctions::readDoubleValue (afterNumber);

        const auto number = text.getFloatValue();
        return juce::String (afterNumber).trim() == "s" ? number * 1000.0f : number;
    }
}

std::optional<float> WendrelAudioProcessorEditor::readTypedValue (const juce::String& parameterId,
                                                                  const juce::String& text, float currentValue)
{
    if (parameterId == Parameters::speedBpmId)
    {
        const auto index = findSyncDivisionIndex (text);
        return index >= 0 ? std::optional<float> ((float) index) : std::nullopt;
    }

    // The seconds shown are rounded: their own text, left in the caption and committed
    // again, stands for the value they were made from.
    if (parameterId == Parameters::speedFreeId && text == getValueText (parameterId, currentValue))
        return currentValue;

    const auto value = parameterId == Parameters::speedFreeId ? readTypedMilliseconds (text) : text.getFloatValue();

    // Snapping would pass a NaN through to the parameter; infinities clamp like any number.
    if (std::isnan (value))
        return std::nullopt;

    return value;
}
