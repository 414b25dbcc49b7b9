#pragma once

#include "TestHelpers.h"

#include <juce_core/juce_core.h>

#include <cstdint>
#include <map>
#include <string>

namespace StateTest
{
    // The wrapper JUCE puts around XML in a block of bytes: magic, length, text, zero.
    // The text goes in as raw bytes, so a test can hand in broken UTF-8.
    inline juce::MemoryBlock frame (const std::string& textBytes, std::uint32_t lengthField, bool terminate = true)
    {
        juce::MemoryBlock block;
        juce::MemoryOutputStream out (block, false);
        out.writeInt (0x21324356);
        out.writeInt ((int) lengthField);
        out.write (textBytes.data(), textBytes.size());

        if (terminate)
            out.writeByte (0);

        return block;
    }

    inline juce::MemoryBlock frame (const juce::String& xmlText, std::uint32_t lengthField, bool terminate = true)
    {
        return frame (xmlText.toStdString(), lengthField, terminate);
    }

    inline juce::MemoryBlock frame (const juce::String& xmlText)
    {
        return frame (xmlText, (std::uint32_t) xmlText.getNumBytesAsUTF8());
    }

    // A document as a host would store it, with the given children inside <PARAMETERS>.
    inline juce::MemoryBlock document (const juce::String& children, const juce::String& rootTag = "PARAMETERS")
    {
        return frame ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <" + rootTag + ">" + children + "</" + rootTag + ">");
    }

    inline void restore (WendrelAudioProcessor& processor, const juce::MemoryBlock& block)
    {
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    inline juce::MemoryBlock save (WendrelAudioProcessor& processor)
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    inline std::map<std::string, float> allValues (WendrelAudioProcessor& processor)
    {
        std::map<std::string, float> values;

        for (const auto& parameter : Parameters::all)
            values[parameter.id.toStdString()] = plainValue (processor, parameter.id);

        return values;
    }

    // Values far from every default, each on its parameter's grid.
    inline void setAwayFromDefaults (WendrelAudioProcessor& processor)
    {
        setPlainValue (processor, Parameters::angleId, 200.0f);
        setPlainValue (processor, Parameters::speedBpmId, 3.0f);
        setPlainValue (processor, Parameters::speedFreeId, 4321.0f);
        setPlainValue (processor, Parameters::speedSyncId, 0.0f);
        setPlainValue (processor, Parameters::volId, 12.34f);
        setPlainValue (processor, Parameters::pitchId, 87.5f);
        setPlainValue (processor, Parameters::verbId, 3.21f);
        setPlainValue (processor, Parameters::inputId, -7.25f);
        setPlainValue (processor, Parameters::mixId, 33.33f);
        setPlainValue (processor, Parameters::outputId, 4.5f);
    }
}
