#include "SavedState.h"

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
    // hold. Parsed with std::from_chars because it ignores the host's locale. The
    // blanks around it are trimmed byte by byte: juce::String::trim would take a
    // stray UTF-8 byte at the end for part of the digit before it and cut it off.
    bool isReadableValue (const juce::var& value)
    {
        const auto text = value.toString().toStdString();
        const char* blanks = " \t\n\r\f\v";
        const auto first = text.find_first_not_of (blanks);

        if (first == std::string::npos)
            return false;

        const auto* begin = text.data() + first;
        const auto* end = text.data() + text.find_last_not_of (blanks) + 1;

        // JUCE's reader takes one sign, and from_chars only a minus.
        if (begin != end && *begin == '+' && (begin + 1 == end || begin[1] != '-'))
            ++begin;

        double number = 0.0;
        const auto [stop, error] = std::from_chars (begin, end, number);

        return error == std::errc() && stop == end && begin != end
            && std::isfinite (number) && std::abs (number) <= (double) std::numeric_limits<float>::max();
    }

    // XML forbids an attribute twice in one element, but JUCE's parser keeps both and
    // reads the first while it writes the last. A child that repeats "id" or "value"
    // would restore one parameter or value and save another; any other attribute
    // twice is harmless.
    bool repeatsIdOrValue (const juce::ValueTree& child)
    {
        for (const auto& key : { idKey, valueKey })
        {
            int count = 0;

            for (int i = 0; i < child.getNumProperties(); ++i)
                if (child.getPropertyName (i) == key)
                    ++count;

            if (count > 1)
                return true;
        }

        return false;
    }

    // Whether any of the child's "id" attributes names a parameter.
    bool namesParameter (const juce::ValueTree& child, const juce::AudioProcessorValueTreeState& apvts)
    {
        for (int i = 0; i < child.getNumProperties(); ++i)
            if (child.getPropertyName (i) == idKey
                && apvts.getParameter (child.getProperty (child.getPropertyName (i)).toString()) != nullptr)
                return true;

        return false;
    }

    // The steps of getXmlFromBinary, with one guard. JUCE's XML parser steps over a
    // UTF-8 sequence by its first byte alone, so a first byte among the last three
    // whose sequence runs past the end of the text would carry it past the text's
    // terminating zero. Three more zero bytes after the text keep every such step
    // inside it; the parser then reads the text as ending there, as it does any
    // other text that ends too soon.
    std::unique_ptr<juce::XmlElement> readXml (const void* data, int sizeInBytes)
    {
        constexpr juce::uint32 magicXmlNumber = 0x21324356;

        if (data == nullptr || sizeInBytes <= 8 || juce::ByteOrder::littleEndianInt (data) != magicXmlNumber)
            return {};

        const auto length = (int) juce::ByteOrder::littleEndianInt (juce::addBytesToPointer (data, 4));

        if (length <= 0)
            return {};

        juce::MemoryBlock text (juce::addBytesToPointer (data, 8), (size_t) juce::jmin (sizeInBytes - 8, length));
        text.append ("\0\0\0", 3);

        return juce::parseXML (juce::String::fromUTF8 (static_cast<const char*> (text.getData()), (int) text.getSize()));
    }

    // Mends a restored document so that every parameter's child carries a value:
    // - a parameter's child that repeats "id" or "value" is dropped;
    // - a parameter's child with an unreadable value is dropped, because a damaged
    //   file must never put NaN or infinity into a parameter, the engine and the
    //   host's audio;
    // - a parameter's child without a value gets the parameter's default.
    // Every other child stays as it is.
    void mendChildren (juce::ValueTree& state, const juce::AudioProcessorValueTreeState& apvts)
    {
        for (auto i = state.getNumChildren(); --i >= 0;)
        {
            auto child = state.getChild (i);

            if (! namesParameter (child, apvts))
                continue;

            if (repeatsIdOrValue (child))
                state.removeChild (i, nullptr);
            else if (const auto* parameter = apvts.getParameter (child.getProperty (idKey).toString()))
            {
                if (! child.hasProperty (valueKey))
                    child.setProperty (valueKey, parameter->convertFrom0to1 (parameter->getDefaultValue()), nullptr);
                else if (! isReadableValue (child.getProperty (valueKey)))
                    state.removeChild (i, nullptr);
            }
        }
    }

    // The parameters that the document has no child for, in the order of a fresh
    // processor's children.
    std::vector<juce::RangedAudioParameter*> unnamedParameters (const juce::ValueTree& state, const juce::AudioProcessor& processor)
    {
        std::vector<juce::RangedAudioParameter*> unnamed;

        for (auto* parameter : processor.getParameters())
            if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
                if (! state.getChildWithProperty (idKey, ranged->paramID).isValid())
                    unnamed.push_back (ranged);

        std::sort (unnamed.begin(), unnamed.end(), [] (auto* a, auto* b) { return a->paramID < b->paramID; });
        return unnamed;
    }
}

void SavedState::write (juce::AudioProcessorValueTreeState& apvts, juce::MemoryBlock& destData)
{
    const auto state = apvts.copyState();

    if (const auto xml = state.createXml())
        juce::AudioProcessor::copyXmlToBinary (*xml, destData);
}

void SavedState::restore (juce::AudioProcessorValueTreeState& apvts, RestoreGuard& restoreGuard,
                          const void* data, int sizeInBytes)
{
    const auto xml = readXml (data, sizeInBytes);

    // Taken before anything shared is read: a concurrent restore may be replacing, and
    // freeing, the tree whose type is compared below.
    RestoreGuard::ScopedRestore restore (restoreGuard);

    if (xml == nullptr || ! xml->hasTagName (apvts.state.getType()))
        return;

    auto state = juce::ValueTree::fromXml (*xml);
    mendChildren (state, apvts);

    const auto unnamed = unnamedParameters (state, apvts.processor);
    std::vector<int> unnamedIndices;

    for (const auto* parameter : unnamed)
        unnamedIndices.push_back (parameter->getParameterIndex());

    // JUCE 7.0.5 would reset a parameter without a child to its default, where a
    // partial document must leave it as it was: each gets a child with its current
    // value, and the guard undoes the change should JUCE find a newer value by the
    // time it compares.
    restore.guardUnnamed (unnamedIndices);

    for (const auto* parameter : unnamed)
    {
        juce::ValueTree child (valueType);
        child.setProperty (idKey, parameter->paramID, nullptr);
        child.setProperty (valueKey, apvts.getRawParameterValue (parameter->paramID)->load(), nullptr);
        state.appendChild (child, nullptr);
    }

    apvts.replaceState (state);
}
