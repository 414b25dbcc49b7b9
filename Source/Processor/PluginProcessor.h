/*
 * Declares the plugin processor, which owns the parameter tree and the engine and listens to its
 * own parameters to keep the engine's settings current. The tree and the engine are public, so
 * code holding the processor can read them directly. Members are initialised in declaration order:
 * apvts comes first, so the restore guard built after it finds every parameter already in place.
 */
#pragma once

#include "GainCache.h"
#include "Parameters.h"
#include "PassByEngine.h"
#include "RestoreGuard.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The listener base is private, so code outside the class cannot treat the processor as a
// listener.
class WendrelAudioProcessor : public juce::AudioProcessor,
                              private juce::AudioProcessorValueTreeState::Listener
{
public:
    WendrelAudioProcessor();
    ~WendrelAudioProcessor() override;

    const juce::String getName() const override;

    void prepareToPlay (double sampleRate, int samplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    using juce::AudioProcessor::processBlock;

    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool isMidiEffect() const override;

    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override;

    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& newName) override;

    void getStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;

    // Called while apvts is being constructed, before the engine and later members exist; it reads
    // only the Parameters tables.
    juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout();
    void updateParameters();
    float getEnginePhase() const;

    juce::AudioProcessorValueTreeState apvts;
    PassByEngine engine;

private:
    void parameterChanged (const juce::String& parameterID, float newValue) override;

    // The input and output levels as gains, kept between blocks by the audio thread:
    // the power function costs more than a short block's arithmetic.
    GainCache inputGain, outputGain;

    // After apvts, whose parameters it watches.
    RestoreGuard restoreGuard { *this };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WendrelAudioProcessor)
};
