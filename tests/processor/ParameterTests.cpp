/*
 * Checks the processor's parameter set against a table of ids, names, kinds, ranges and defaults,
 * then checks that the engine's atomic copies follow parameter changes. Values are set and read
 * through setPlainValue and plainValue, and the engine's fields are read directly from
 * processor.engine. The copy is made whole rather than per parameter: a change to any parameter,
 * including one the engine keeps no field for, rewrites all eight settings. Concurrent changes
 * must still leave the latest values.
 */
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
    // Which juce parameter class a row expects, checked by dynamic_cast.
    enum class Kind { floating, choice, boolean };

    struct ParameterCase
    {
        juce::String id;
        juce::String name;
        Kind kind;
        float start, end, interval, skew;
        float defaultValue;
    };

    // Rows are in the order getParameters returns them, since the test pairs them by index.
    const ParameterCase layout[] {
        { "angle", "Angle", Kind::floating, 0.0f, 360.0f, 1.0f, 1.0f, 45.0f },
        { "speedBpm", "Speed BPM", Kind::choice, 0.0f, 21.0f, 1.0f, 1.0f, 10.0f },
        { "speedFree", "Speed Free", Kind::floating, 200.0f, 10000.0f, 1.0f, 0.4f, 1000.0f },
        { "speedSync", "Speed Sync", Kind::boolean, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f },
        { "vol", "Vol", Kind::floating, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f },
        { "pitch", "Pitch", Kind::floating, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f },
        { "verb", "Verb", Kind::floating, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f },
        { "input", "Input", Kind::floating, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
        { "mix", "Mix", Kind::floating, 0.0f, 100.0f, 0.01f, 1.0f, 100.0f },
        { "output", "Output", Kind::floating, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f },
    };
}

TEST (Parameters, LayoutMatchesTheTable)
{
    WendrelAudioProcessor processor;
    const auto& parameters = processor.getParameters();
    // ASSERT rather than EXPECT, so a list of the wrong length stops the test before the loop
    // indexes past it.
    ASSERT_EQ ((size_t) parameters.size(), std::size (layout));

    for (size_t index = 0; index < std::size (layout); ++index)
    {
        const auto& expected = layout[index];
        SCOPED_TRACE (expected.id.toStdString());

        auto* parameter = dynamic_cast<juce::RangedAudioParameter*> (parameters[(int) index]);
        ASSERT_NE (parameter, nullptr);
        EXPECT_EQ (parameter->getParameterID(), expected.id);
        // A limit of 100 characters is long enough that no name is shortened.
        EXPECT_EQ (parameter->getName (100), expected.name);
        EXPECT_EQ (parameter->getVersionHint(), 1);
        EXPECT_EQ (parameter->getLabel(), juce::String());
        EXPECT_TRUE (parameter->isAutomatable());
        EXPECT_FALSE (parameter->isMetaParameter());

        switch (expected.kind)
        {
            case Kind::floating: EXPECT_NE (dynamic_cast<juce::AudioParameterFloat*> (parameter), nullptr); break;
            case Kind::choice:   EXPECT_NE (dynamic_cast<juce::AudioParameterChoice*> (parameter), nullptr); break;
            case Kind::boolean:  EXPECT_NE (dynamic_cast<juce::AudioParameterBool*> (parameter), nullptr); break;
        }

        const auto& range = parameter->getNormalisableRange();
        EXPECT_EQ (range.start, expected.start);
        EXPECT_EQ (range.end, expected.end);
        EXPECT_EQ (range.interval, expected.interval);
        EXPECT_EQ (range.skew, expected.skew);
        EXPECT_FALSE (range.symmetricSkew);

        // A fresh processor still holds its defaults. They are read both as its current plain
        // value and by converting the stored normalised default back.
        EXPECT_EQ (plainValue (processor, expected.id), expected.defaultValue);
        EXPECT_EQ (parameter->convertFrom0to1 (parameter->getDefaultValue()), expected.defaultValue);
    }
}

TEST (Parameters, DivisionChoicesInIndexOrder)
{
    // 22 names, one for each division index; index 10 is 1/8, which is the speedBpm default in the
    // table.
    const juce::StringArray expected { "1/64 T", "1/64", "1/64 D", "1/32 T", "1/32", "1/32 D", "1/16 T", "1/16",
                                       "1/16 D", "1/8 T",  "1/8",  "1/8 D",  "1/4 T",  "1/4",  "1/4 D",  "1/2 T",
                                       "1/2",    "1/2 D",  "1 BAR", "2 BARS", "4 BARS", "8 BARS" };

    WendrelAudioProcessor processor;
    auto* choice = dynamic_cast<juce::AudioParameterChoice*> (processor.apvts.getParameter (Parameters::speedBpmId));
    ASSERT_NE (choice, nullptr);
    EXPECT_EQ (choice->choices, expected);
    EXPECT_EQ (choice->getCurrentChoiceName(), "1/8");
}

// What the host's 0 to 1 range covers: its first half reaches only 1932 ms, a
// quarter of the way 506 ms, as the host's own value texts show.
TEST (Parameters, FreeSpeedSkewSpreadsShortTimes)
{
    WendrelAudioProcessor processor;
    auto* parameter = processor.apvts.getParameter (Parameters::speedFreeId);

    struct Case { float normalised; const char* text; };

    // With skew 0.4 the plain value is 200 + 9800 × x^2.5. At 0.5 that is 200 + 9800 × 0.177 =
    // 1932.4, shown as 1932. At 0.25 it is 200 + 306.25, shown as 506.
    for (const auto& c : { Case { 0.0f, "200" }, Case { 0.25f, "506" }, Case { 0.5f, "1932" },
                           Case { 0.75f, "4974" }, Case { 1.0f, "10000" } })
        EXPECT_EQ (parameter->getText (c.normalised, 100), c.text) << c.normalised;

    EXPECT_EQ (parameter->convertTo0to1 (200.0f), 0.0f);
    // The inverse: (800 / 9800)^0.4 = 0.0816^0.4 ≈ 0.367.
    EXPECT_FLOAT_EQ (parameter->convertTo0to1 (1000.0f), 0.367067188f); // the default, as the host reads it
    EXPECT_EQ (parameter->convertTo0to1 (10000.0f), 1.0f);
}

TEST (Parameters, EngineHoldsItsOwnSettingsUntilTheFirstUpdate)
{
    WendrelAudioProcessor processor;
    // Before prepareToPlay the engine keeps its own 500 ms, not the parameter's 1000 ms default;
    // prepareToPlay first copies the parameters across.
    EXPECT_EQ (processor.engine.freeCycleMs.load(), 500.0f);

    processor.prepareToPlay (44100.0, 512);
    EXPECT_EQ (processor.engine.freeCycleMs.load(), 1000.0f);
}

TEST (Parameters, ListenerCopiesTheEightAudioSettings)
{
    // read fetches one engine field as a float, so fields of different types fit one table.
    struct Case { juce::String id; float value; std::function<float (const PassByEngine&)> read; float expected; };

    // speedBpm and speedSync are each set twice, to both ends of their range, so a copy that only
    // ever moved one way would not pass.
    const Case cases[] {
        { "angle", 270.0f, [] (auto& e) { return e.angleDegrees.load(); }, 270.0f },
        { "speedBpm", 21.0f, [] (auto& e) { return (float) e.divisionIndex.load(); }, 21.0f },
        { "speedBpm", 0.0f, [] (auto& e) { return (float) e.divisionIndex.load(); }, 0.0f },
        { "speedFree", 2500.0f, [] (auto& e) { return e.freeCycleMs.load(); }, 2500.0f },
        { "speedSync", 0.0f, [] (auto& e) { return e.syncToTempo.load() ? 1.0f : 0.0f; }, 0.0f },
        { "speedSync", 1.0f, [] (auto& e) { return e.syncToTempo.load() ? 1.0f : 0.0f; }, 1.0f },
        { "vol", 12.34f, [] (auto& e) { return e.volPercent.load(); }, 12.34f },
        { "input", -3.5f, [] (auto& e) { return e.inputDb.load(); }, -3.5f },
        { "mix", 66.0f, [] (auto& e) { return e.mixPercent.load(); }, 66.0f },
        { "output", 7.25f, [] (auto& e) { return e.outputDb.load(); }, 7.25f },
    };

    WendrelAudioProcessor processor;

    for (const auto& c : cases)
    {
        setPlainValue (processor, c.id, c.value);
        // The engine's copy must equal the parameter's stored value exactly, after any snapping to
        // its interval, and also lie near the value asked for.
        EXPECT_EQ (c.read (processor.engine), plainValue (processor, c.id)) << c.id;
        EXPECT_NEAR (c.read (processor.engine), c.expected, 1.0e-4f) << c.id;
    }
}

TEST (Parameters, PitchAndVerbRunTheListenerButFeedNothing)
{
    for (const auto& id : { Parameters::pitchId, Parameters::verbId })
    {
        WendrelAudioProcessor processor;
        setPlainValue (processor, Parameters::volId, 20.0f);

        // Spoil the engine's copy; a pitch or verb change must copy all eight again.
        processor.engine.volPercent = 99.0f;
        // 500 ms is the engine's own starting value, not the 1000 ms parameter default, so reading
        // 1000 afterwards shows that freeCycleMs was copied again.
        processor.engine.freeCycleMs = 500.0f;
        setPlainValue (processor, id, 75.0f);

        EXPECT_EQ (processor.engine.volPercent.load(), 20.0f) << id;
        EXPECT_EQ (processor.engine.freeCycleMs.load(), 1000.0f) << id;
    }
}

// Three threads ramp three parameters at once. Once all have joined, each engine copy must match
// both the parameter and that ramp's final value.
TEST (Parameters, OverlappingUpdatesSettleOnTheLatestValues)
{
    WendrelAudioProcessor processor;
    std::atomic<bool> go { false };

    auto automate = [&] (const juce::String& id, float from, float to)
    {
        while (! go.load())
            std::this_thread::yield();

        // 2001 steps; step 2000 gives from + (to − from) × 1, exactly the end value, so for mix
        // 100 − 100 = 0.
        for (int step = 0; step <= 2000; ++step)
            setPlainValue (processor, id, from + (to - from) * (float) step / 2000.0f);
    };

    std::thread first (automate, Parameters::volId, 0.0f, 100.0f);
    std::thread second (automate, Parameters::angleId, 0.0f, 360.0f);
    std::thread third (automate, Parameters::mixId, 100.0f, 0.0f);
    go = true;
    first.join();
    second.join();
    third.join();

    EXPECT_EQ (processor.engine.volPercent.load(), plainValue (processor, Parameters::volId));
    EXPECT_EQ (processor.engine.angleDegrees.load(), plainValue (processor, Parameters::angleId));
    EXPECT_EQ (processor.engine.mixPercent.load(), plainValue (processor, Parameters::mixId));
    EXPECT_EQ (processor.engine.volPercent.load(), 100.0f);
    EXPECT_EQ (processor.engine.angleDegrees.load(), 360.0f);
    EXPECT_EQ (processor.engine.mixPercent.load(), 0.0f);
}
