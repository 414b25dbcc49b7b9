/*
 * Connects the host to the pass-by engine. Each entry of Parameters::all becomes a host parameter
 * that the processor listens to, and any change copies every setting into the engine. processBlock
 * takes tempo and transport from the play head, turns the input, mix and output settings into
 * gains once per block and lets the engine run the whole path in place. State is saved and
 * restored through SavedState, with the restore guard shielding parameters that a document leaves
 * out.
 */
#include "PluginProcessor.h"
#include "EngineSettings.h"
#include "GainStages.h"
#include "PluginEditor.h"
#include "SavedState.h"

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

WendrelAudioProcessor::WendrelAudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true)),
      apvts (*this, nullptr, "PARAMETERS", createParameterLayout())
{
    for (const auto& parameter : Parameters::all)
        apvts.addParameterListener (parameter.id, this);
}

WendrelAudioProcessor::~WendrelAudioProcessor()
{
    // The destructor body runs before any member is destroyed, so apvts still holds the parameters
    // these listeners were added to.
    for (const auto& parameter : Parameters::all)
        apvts.removeParameterListener (parameter.id, this);
}

juce::AudioProcessorValueTreeState::ParameterLayout WendrelAudioProcessor::createParameterLayout()
{
    // All choice parameters share this one list, so a choice's index is an index into
    // Parameters::divisions.
    juce::StringArray divisionNames;

    for (const auto& division : Parameters::divisions)
        divisionNames.add (division.name);

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;

    for (const auto& parameter : Parameters::all)
    {
        // The ID string is also the key by which SavedState matches a saved child to its
        // parameter.
        const juce::ParameterID id { parameter.id, 1 };

        switch (parameter.kind)
        {
            case Parameters::Kind::continuous:
                parameters.push_back (std::make_unique<juce::AudioParameterFloat> (
                    id, parameter.name,
                    juce::NormalisableRange<float> { parameter.start, parameter.end, parameter.interval, parameter.skew },
                    parameter.defaultValue));
                break;

            case Parameters::Kind::choice:
                // The float default is truncated to an index, e.g. 2.0 selects the third division.
                parameters.push_back (std::make_unique<juce::AudioParameterChoice> (id, parameter.name, divisionNames,
                                                                                    (int) parameter.defaultValue));
                break;

            case Parameters::Kind::toggle:
                parameters.push_back (std::make_unique<juce::AudioParameterBool> (id, parameter.name,
                                                                                  parameter.defaultValue != 0.0f));
                break;
        }
    }

    // The layout takes the parameters in the order of Parameters::all, which fixes their indices
    // and so the bits the restore guard keeps for them.
    return { parameters.begin(), parameters.end() };
}

void WendrelAudioProcessor::updateParameters()
{
    EngineSettings::copyFromParameters (apvts, engine);
}

// Which parameter changed and its value are not used: each change rereads the whole set, on
// whichever thread set the value.
void WendrelAudioProcessor::parameterChanged (const juce::String&, float)
{
    updateParameters();
}

const juce::String WendrelAudioProcessor::getName() const
{
    return "Wendrel";
}

void WendrelAudioProcessor::prepareToPlay (double sampleRate, int)
{
    // The first thing processBlock runs, run once here so its code is in place.
    {
        juce::ScopedNoDenormals noDenormals;
    }

    // The engine keeps its last rate when the host's is no rate at all.
    engine.prepare (sampleRate);

    updateParameters();
}

void WendrelAudioProcessor::releaseResources()
{
}

// The stages' gains come from the settings at the block's start, e.g. a mix of 50 percent becomes
// 0.5, and a tempo beyond float's range, say 1e300, reaches the engine as NaN.
void WendrelAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    juce::ScopedNoDenormals noDenormals;

    // Only channels that both the bus and the buffer have are processed, e.g. two outputs with a
    // one-channel buffer give one.
    const auto numChannels = juce::jmin (getTotalNumOutputChannels(), buffer.getNumChannels());
    const auto numSamples = buffer.getNumSamples();

    // Outputs with no input may hold leftover host data and are silenced before the engine reads
    // them.
    for (auto channel = getTotalNumInputChannels(); channel < numChannels; ++channel)
        buffer.clear (channel, 0, numSamples);

    auto bpm = 120.0;
    auto isPlaying = true; // without a transport the effect still runs

    if (auto* playHead = getPlayHead())
    {
        if (const auto position = playHead->getPosition())
        {
            if (const auto hostBpm = position->getBpm())
                bpm = *hostBpm;

            // Only a host that reports a position can stop the effect; it may still give no tempo,
            // leaving 120.
            isPlaying = position->getIsPlaying();
        }
    }

    // A double beyond float's range has no defined float value; the engine ignores NaN.
    const auto engineBpm = std::abs (bpm) <= (double) std::numeric_limits<float>::max()
                               ? (float) bpm
                               : std::numeric_limits<float>::quiet_NaN();

    // The settings are read once per block, as hosts deliver automation between blocks.
    const GainStages::Settings stages { inputGain.gainFor (engine.inputDb.load (PassByEngine::relaxed)),
                                        engine.mixPercent.load (PassByEngine::relaxed) / 100.0f,
                                        outputGain.gainFor (engine.outputDb.load (PassByEngine::relaxed)) };

    // The input stage, the engine on its wet signal, the mix and the output stage run as
    // one pass over the samples, each sample's dry value kept where the mix needs it.
    engine.process (buffer.getArrayOfWritePointers(), numChannels, numSamples, engineBpm, isPlaying, stages);
}

double WendrelAudioProcessor::getTailLengthSeconds() const { return 0.0; }
bool WendrelAudioProcessor::acceptsMidi() const { return false; }
bool WendrelAudioProcessor::producesMidi() const { return false; }
bool WendrelAudioProcessor::isMidiEffect() const { return false; }

juce::AudioProcessorEditor* WendrelAudioProcessor::createEditor()
{
    return new WendrelAudioProcessorEditor (*this, apvts);
}

bool WendrelAudioProcessor::hasEditor() const { return true; }

int WendrelAudioProcessor::getNumPrograms() { return 1; }
int WendrelAudioProcessor::getCurrentProgram() { return 0; }
void WendrelAudioProcessor::setCurrentProgram (int) {}
const juce::String WendrelAudioProcessor::getProgramName (int) { return {}; }
void WendrelAudioProcessor::changeProgramName (int, const juce::String&) {}

void WendrelAudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    SavedState::write (apvts, destData);
}

void WendrelAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // Parameters the document leaves out keep the values they hold, even when set on another
    // thread during the restore.
    SavedState::restore (apvts, restoreGuard, data, sizeInBytes);
}

bool WendrelAudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    const auto out = layouts.getMainOutputChannelSet();

    // Mono or stereo only, with the input matching exactly: stereo out with a mono or disabled
    // input is refused.
    if (out != juce::AudioChannelSet::mono() && out != juce::AudioChannelSet::stereo())
        return false;

    return layouts.getMainInputChannelSet() == out;
}

// The phase as a fraction of the cycle, e.g. a position of 24000 in a cycle of 96000 gives 0.25.
float WendrelAudioProcessor::getEnginePhase() const
{
    return (float) engine.position.load (PassByEngine::relaxed)
         / (float) engine.cycleLength.load (PassByEngine::relaxed);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new WendrelAudioProcessor();
}
