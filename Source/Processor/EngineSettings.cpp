#include "EngineSettings.h"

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
    struct Settings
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

        bool operator== (const Settings& other) const noexcept
        {
            return same (angleDegrees, other.angleDegrees) && divisionIndex == other.divisionIndex
                && same (freeCycleMs, other.freeCycleMs) && syncToTempo == other.syncToTempo
                && same (volPercent, other.volPercent) && same (inputDb, other.inputDb)
                && same (mixPercent, other.mixPercent) && same (outputDb, other.outputDb);
        }
    };

    Settings readParameters (const juce::AudioProcessorValueTreeState& apvts)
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

    Settings readEngine (const PassByEngine& engine)
    {
        constexpr auto relaxed = PassByEngine::relaxed;
        return { engine.angleDegrees.load (relaxed), engine.divisionIndex.load (relaxed),
                 engine.freeCycleMs.load (relaxed),  engine.syncToTempo.load (relaxed),
                 engine.volPercent.load (relaxed),   engine.inputDb.load (relaxed),
                 engine.mixPercent.load (relaxed),   engine.outputDb.load (relaxed) };
    }

    void writeEngine (PassByEngine& engine, const Settings& settings)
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

void EngineSettings::copyFromParameters (const juce::AudioProcessorValueTreeState& parameters, PassByEngine& engine)
{
    // Calls can overlap on two threads, and a slower call could leave older values
    // behind. Each call checks after writing and writes again until the engine
    // matches the parameters, so the last writer always leaves them equal. No lock:
    // the host may run this on the audio thread.
    for (;;)
    {
        writeEngine (engine, readParameters (parameters));

        if (readEngine (engine) == readParameters (parameters))
            return;
    }
}
