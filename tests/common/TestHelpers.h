/*
 * Short helpers for tests to set and read the processor's parameters in plain units and to run one
 * block with an empty MIDI buffer.
 */
#pragma once

#include "BusLayouts.h"
#include "PluginProcessor.h"
#include "TestPlayHead.h"
#include "TestSignals.h"

#include <juce_audio_processors/juce_audio_processors.h>

// Sets a parameter from its plain value, as the host or the editor would.
inline void setPlainValue (juce::RangedAudioParameter& parameter, float value)
{
    // Maps the plain value into the parameter's 0 to 1 range, then notifies listeners such as
    // editor attachments.
    parameter.setValueNotifyingHost (parameter.convertTo0to1 (value));
}

inline void setPlainValue (WendrelAudioProcessor& processor, const juce::String& id, float value)
{
    setPlainValue (*processor.apvts.getParameter (id), value);
}

inline float plainValue (const WendrelAudioProcessor& processor, const juce::String& id)
{
    return processor.apvts.getRawParameterValue (id)->load();
}

inline void processBlock (WendrelAudioProcessor& processor, juce::AudioBuffer<float>& buffer)
{
    juce::MidiBuffer midi;
    // A fresh, empty MIDI buffer each call.
    processor.processBlock (buffer, midi);
}
