/*
 * Declares the plugin's editor, which paints and lays out its controls. It keeps the parameter
 * state and the processor by reference, so both must outlive the editor.
 */
#pragma once

#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

class WendrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    WendrelAudioProcessorEditor (WendrelAudioProcessor& p, juce::AudioProcessorValueTreeState& vts);
    ~WendrelAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    juce::AudioProcessorValueTreeState& valueTreeState;
    WendrelAudioProcessor& audioProcessor;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WendrelAudioProcessorEditor)
};
