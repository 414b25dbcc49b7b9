#include "PluginProcessor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace
{
    const juce::Identifier idKey { "id" }, valueKey { "value" }, valueType { "PARAM" };

    // A saved value counts only when its whole text is a number that a float can
    // hold. Parsed with std::from_chars because it ignores the host's locale.
    bool isReadableValue (const juce::var& value)
    {
        const auto text = value.toString().trim().toStdString();
        const auto* begin = text.data();
        const auto* end = begin + text.size();

        // JUCE's reader takes one sign, and from_chars only a minus.
        if (begin != end && *begin == '+' && (begin + 1 == end || begin[1] != '-'))
            ++begin;

        double number = 0.0;
        const auto [stop, error] = std::from_chars (begin, end, number);

        return error == std::errc() && stop == end && begin != end
            && std::isfinite (number) && std::abs (number) <= (double) std::numeric_limits<float>::max();
    }

    // XML forbids an attribute twice in one element, but JUCE's parser keeps both and
    // reads the first while it writes the last: such a child would restore one
    // parameter and save as another.
    bool hasRepeatedAttribute (const juce::ValueTree& child)
    {
        for (int i = 1; i < child.getNumProperties(); ++i)
            for (int j = 0; j < i; ++j)
                if (child.getPropertyName (i) == child.getPropertyName (j))
                    return true;

        return false;
    }

    // JUCE's XML parser steps over a UTF-8 sequence by its first byte alone, so a
    // broken sequence at the end of the text makes it read past the text. Such text
    // is damaged, and the blob is ignored like any other malformed one.
    bool hasValidText (const void* data, int sizeInBytes)
    {
        if (sizeInBytes <= 8)
            return true;

        const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

        return length <= 0
            || juce::CharPointer_UTF8::isValidString (static_cast<const char*> (data) + 8, juce::jmin (sizeInBytes - 8, length));
    }

    // Prepares a restored document so that every parameter's child carries a value:
    // - a child with a repeated attribute is dropped;
    // - a child with an unreadable value is dropped, because a damaged file must
    //   never put NaN or infinity into a parameter, the engine and the host's audio;
    // - a child without a value gets the parameter's default;
    // - a parameter without a child gets one with its current value. JUCE 7.0.5
    //   would otherwise reset it to its default, where a partial document must
    //   leave it as it was.
    void completeValues (juce::ValueTree& state, const juce::AudioProcessor& processor,
                         const juce::AudioProcessorValueTreeState& apvts)
    {
        for (auto i = state.getNumChildren(); --i >= 0;)
        {
            auto child = state.getChild (i);

            if (hasRepeatedAttribute (child))
                state.removeChild (i, nullptr);
            else if (const auto* parameter = apvts.getParameter (child.getProperty (idKey).toString()))
            {
                if (! child.hasProperty (valueKey))
                    child.setProperty (valueKey, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
                else if (! isReadableValue (child.getProperty (valueKey)))
                    state.removeChild (i, nullptr);
            }
        }

        std::vector<juce::String> missing;

        for (const auto* parameter : processor.getParameters())
            if (const auto* ranged = dynamic_cast<const juce::RangedAudioParameter*> (parameter))
                if (! state.getChildWithProperty (idKey, ranged->paramID).isValid())
                    missing.push_back (ranged->paramID);

        // In the order of a fresh processor's children.
        std::sort (missing.begin(), missing.end());

        for (const auto& id : missing)
        {
            juce::ValueTree child (valueType);
            child.setProperty (idKey, id, nullptr);
            child.setProperty (valueKey, apvts.getRawParameterValue (id)->load(), nullptr);
            state.appendChild (child, nullptr);
        }
    }
}

void WendrelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto state = apvts.copyState();

    if (const auto xml = state.createXml())
        copyXmlToBinary (*xml, destData);
}

void WendrelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr || ! hasValidText (data, sizeInBytes))
        return;

    const auto xml = getXmlFromBinary (data, sizeInBytes);

    if (xml == nullptr || ! xml->hasTagName (apvts.state.getType()))
        return;

    auto state = juce::ValueTree::fromXml (*xml);
    completeValues (state, *this, apvts);
    apvts.replaceState (state);
}
