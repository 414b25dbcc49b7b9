#include "ValueTexts.h"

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

juce::String ValueTexts::formatMilliseconds (float milliseconds)
{
    if (countsAsZero (milliseconds))
        return "0 ms";

    // The quotient stays single precision: 1065 ms shows as 1.07 s, not 1.06 s.
    if (milliseconds >= 1000.0f)
        return juce::String ((double) (milliseconds / 1000.0f), 2, false) + " s";

    return juce::String ((double) milliseconds, 2, false) + " ms";
}

juce::String ValueTexts::formatValue (float value, int decimals, juce::String suffix)
{
    if (countsAsZero (value))
        return "0" + suffix;

    // Zero decimals is the stream's default notation: up to six significant digits.
    return juce::String ((double) value, decimals, false) + suffix;
}

juce::String ValueTexts::getSyncDivisionName (float index)
{
    // Range-checked as a float first: converting NaN or a huge value to int is undefined.
    // Within the range, truncation toward zero turns -0.5 into 0.
    if (! (index > -1.0f && index < (float) Parameters::numDivisions))
        return {};

    return Parameters::divisions[(size_t) (int) index].name;
}

int ValueTexts::findSyncDivisionIndex (juce::String text)
{
    const auto& divisions = Parameters::divisions;
    const auto found = std::find_if (divisions.begin(), divisions.end(),
                                     [&text] (const auto& division) { return text == division.name; });
    return found != divisions.end() ? (int) std::distance (divisions.begin(), found) : -1;
}

juce::String ValueTexts::getValueText (const Parameters::Info& parameter, float value)
{
    using Unit = Parameters::Unit;

    switch (parameter.unit)
    {
        case Unit::degrees:      return formatValue (value, 0, " deg");
        case Unit::division:     return getSyncDivisionName (value);
        case Unit::milliseconds: return formatMilliseconds (value);
        case Unit::decibels:     return formatValue (value, 2, " dB");
        case Unit::percent:
            if (! parameter.nearZeroShowsAsZero)
                return juce::String ((double) value, 2, false) + " %";
            break;
        case Unit::onOff:        break;
    }

    return formatValue (value, 2, " %");
}

juce::String ValueTexts::getEditText (const Parameters::Info& parameter, float value)
{
    if (parameter.unit == Parameters::Unit::degrees)
        return juce::String ((double) value, 0, false);

    // From 1000 ms up the value text is in seconds, rounded to hundredths; the editor is
    // offered the exact milliseconds instead, so confirming it keeps the value.
    if (parameter.unit == Parameters::Unit::milliseconds && value >= 1000.0f)
        return juce::String ((double) value, 2, false) + " ms";

    return getValueText (parameter, value);
}

std::optional<float> ValueTexts::readTypedValue (const Parameters::Info& parameter, const juce::String& text,
                                                 float currentValue)
{
    if (parameter.unit == Parameters::Unit::division)
    {
        const auto index = findSyncDivisionIndex (text);
        return index >= 0 ? std::optional<float> ((float) index) : std::nullopt;
    }

    const auto isTime = parameter.unit == Parameters::Unit::milliseconds;

    // The seconds shown are rounded: their own text, left in the caption and committed
    // again, stands for the value they were made from.
    if (isTime && text == getValueText (parameter, currentValue))
        return currentValue;

    const auto value = isTime ? readTypedMilliseconds (text) : text.getFloatValue();

    // Snapping would pass a NaN through to the parameter; infinities clamp like any number.
    if (std::isnan (value))
        return std::nullopt;

    return value;
}
