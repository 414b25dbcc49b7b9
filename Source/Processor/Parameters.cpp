#include "PluginProcessor.h"

#include <memory>
#include <vector>

juce::AudioProcessorValueTreeState::ParameterLayout WendrelAudioProcessor::createParameterLayout()
{
    using namespace Parameters;

    juce::StringArray divisions;

    for (const auto& name : divisionNames)
        divisions.add (name);

    auto floatParameter = [] (const juce::String& id, const juce::String& name,
                              float start, float end, float interval, float skew, float defaultValue)
    {
        return std::make_unique<juce::AudioParameterFloat> (juce::ParameterID { id, 1 }, name,
                                                            juce::NormalisableRange<float> { start, end, interval, skew },
                                                            defaultValue);
    };

    std::vector<std::unique_ptr<juce::RangedAudioParameter>> parameters;
    parameters.push_back (floatParameter (angleId, angleName, 0.0f, 360.0f, 1.0f, 1.0f, 45.0f));
    parameters.push_back (std::make_unique<juce::AudioParameterChoice> (juce::ParameterID { speedBpmId, 1 }, speedBpmName,
                                                                        divisions, defaultDivisionIndex));
    parameters.push_back (floatParameter (speedFreeId, speedFreeName, 200.0f, 10000.0f, 1.0f, 0.4f, 1000.0f));
    parameters.push_back (std::make_unique<juce::AudioParameterBool> (juce::ParameterID { speedSyncId, 1 }, speedSyncName, true));
    parameters.push_back (floatParameter (volId, volName, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f));
    parameters.push_back (floatParameter (pitchId, pitchName, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f));
    parameters.push_back (floatParameter (verbId, verbName, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f));
    parameters.push_back (floatParameter (inputId, inputName, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f));
    parameters.push_back (floatParameter (mixId, mixName, 0.0f, 100.0f, 0.01f, 1.0f, 100.0f));
    parameters.push_back (floatParameter (outputId, outputName, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f));

    return { parameters.begin(), parameters.end() };
}

namespace
{
    // The choice parameter only ever holds 0 to 21; anything else must still never
    // index outside the division table.
    int toDivisionIndex (float value) noexcept
    {
        if (! (value >= 0.0f))
            return 0;

        return (int) juce::jmin (value, (float) (Parameters::numDivisions - 1));
    }

    // The eight values that act on the audio, converted as the engine holds them.
    struct EngineSettings
    {
        float angleDegrees;
        int divisionIndex;
        float freeCycleMs;
        bool syncToTempo;
        float volPercent;
        float inputDb;
        float mixPercent;
        float outputDb;

        // NaN compares equal to NaN here, so a settled state always ends the loop below.
        static bool same (float a, float b) noexcept { return a == b || (a != a && b != b); }

        bool operator== (const EngineSettings& other) const noexcept
        {
            return same (angleDegrees, other.angleDegrees) && divisionIndex == other.divisionIndex
                && same (freeCycleMs, other.freeCycleMs) && syncToTempo == other.syncToTempo
                && same (volPercent, other.volPercent) && same (inputDb, other.inputDb)
                && same (mixPercent, other.mixPercent) && same (outputDb, other.outputDb);
        }
    };

    EngineSettings readParameters (const juce::AudioProcessorValueTreeState& apvts)
    {
        auto value = [&apvts] (const juce::String& id) { return apvts.getRawParameterValue (id)->load(); };

        return { value (Parameters::angleId),
                 toDivisionIndex (value (Parameters::speedBpmId)),
                 value (Parameters::speedFreeId),
                 value (Parameters::speedSyncId) != 0.0f,
                 value (Parameters::volId),
                 value (Parameters::inputId),
                 value (Parameters::mixId),
                 value (Parameters::outputId) };
    }

    EngineSettings readEngine (const PassByEngine& engine)
    {
        constexpr auto relaxed = PassByEngine::relaxed;
        return { engine.angleDegrees.load (relaxed), engine.divisionIndex.load (relaxed),
                 engine.freeCycleMs.load (relaxed),  engine.syncToTempo.load (relaxed),
                 engine.volPercent.load (relaxed),   engine.inputDb.load (relaxed),
                 engine.mixPercent.load (relaxed),   engine.outputDb.load (relaxed) };
    }

    void writeEngine (PassByEngine& engine, const EngineSettings& settings)
    {
        constexpr auto relaxed = PassByEngine::relaxed;
        engine.angleDegrees.store (settings.angleDegrees, relaxed);
        engine.divisionIndex.store (settings.divisionIndex, relaxed);
        engine.freeCycleMs.store (settings.freeCycleMs, relaxed);
        engine.syncToTempo.store (settings.syncToTempo, relaxed);
        engine.volPercent.store (settings.volPercent, relaxed);
        engine.inputDb.store (settings.inputDb, relaxed);
        engine.mixPercent.store (settings.mixPercent, relaxed);
        engine.outputDb.store (settings.outputDb, relaxed);
    }
}

void WendrelAudioProcessor::updateParameters()
{
    // Calls can overlap on two threads, and a slower call could leave older values
    // behind. Each call checks after writing and writes again until the engine
    // matches the parameters, so the last writer always leaves them equal. No lock:
    // the host may run this on the audio thread.
    for (;;)
    {
        writeEngine (engine, readParameters (apvts));

        if (readEngine (engine) == readParameters (apvts))
            return;
    }
}

void WendrelAudioProcessor::parameterChanged (const juce::String&, float)
{
    updateParameters();
}
