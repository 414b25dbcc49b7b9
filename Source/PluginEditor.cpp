#include "PluginEditor.h"

WendrelAudioProcessorEditor::WendrelAudioProcessorEditor (WendrelAudioProcessor& p, juce::AudioProcessorValueTreeState& vts)
    : juce::AudioProcessorEditor (p), valueTreeState (vts), audioProcessor (p)
{
    setSize (800, 500);
}

WendrelAudioProcessorEditor::~WendrelAudioProcessorEditor() = default;

void WendrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
}

void WendrelAudioProcessorEditor::resized()
{
}
