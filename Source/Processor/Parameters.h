#pragma once

#include <juce_core/juce_core.h>

#include <array>

// The one source of truth for the parameters and the tempo divisions. The parameter
// layout, the engine, the value texts and the editor all read these tables.
namespace Parameters
{
    inline const juce::String angleId { "angle" };
    inline const juce::String speedBpmId { "speedBpm" };
    inline const juce::String speedFreeId { "speedFree" };
    inline const juce::String speedSyncId { "speedSync" };
    inline const juce::String volId { "vol" };
    inline const juce::String pitchId { "pitch" };
    inline const juce::String verbId { "verb" };
    inline const juce::String inputId { "input" };
    inline const juce::String mixId { "mix" };
    inline const juce::String outputId { "output" };

    inline const juce::String angleName { "Angle" };
    inline const juce::String speedBpmName { "Speed BPM" };
    inline const juce::String speedFreeName { "Speed Free" };
    inline const juce::String speedSyncName { "Speed Sync" };
    inline const juce::String volName { "Vol" };
    inline const juce::String pitchName { "Pitch" };
    inline const juce::String verbName { "Verb" };
    inline const juce::String inputName { "Input" };
    inline const juce::String mixName { "Mix" };
    inline const juce::String outputName { "Output" };

    // A tempo division: its name and its length in beats (a beat is a quarter note,
    // a bar four beats) as a fraction.
    struct Division
    {
        const char* name;
        int beatsNumerator;
        int beatsDenominator;
    };

    // The choices of "speedBpm", in index order.
    inline constexpr std::array<Division, 22> divisions { {
        { "1/64 T", 1, 24 }, { "1/64", 1, 16 },  { "1/64 D", 3, 32 },
        { "1/32 T", 1, 12 }, { "1/32", 1, 8 },   { "1/32 D", 3, 16 },
        { "1/16 T", 1, 6 },  { "1/16", 1, 4 },   { "1/16 D", 3, 8 },
        { "1/8 T", 1, 3 },   { "1/8", 1, 2 },    { "1/8 D", 3, 4 },
        { "1/4 T", 2, 3 },   { "1/4", 1, 1 },    { "1/4 D", 3, 2 },
        { "1/2 T", 4, 3 },   { "1/2", 2, 1 },    { "1/2 D", 3, 1 },
        { "1 BAR", 4, 1 },   { "2 BARS", 8, 1 }, { "4 BARS", 16, 1 }, { "8 BARS", 32, 1 }
    } };

    constexpr int numDivisions = (int) divisions.size();
    constexpr int defaultDivisionIndex = 10; // "1/8"

    // How the host holds a parameter's value.
    enum class Kind
    {
        continuous, // a float range
        choice,     // an index into divisions
        toggle      // off or on
    };

    // The unit of the plain value, which decides how the editor writes it.
    enum class Unit
    {
        degrees,
        division,
        milliseconds,
        onOff,
        percent,
        decibels
    };

    // When a typed caption value reaches the parameter.
    enum class CaptionEditing
    {
        none,            // no caption to type into
        onEditorHide,    // when the caption's editor closes; the caption keeps showing the value
        onTextChange     // on a committed change; the caption then shows its own text again
    };

    struct Info
    {
        const juce::String& id;
        const juce::String& name;
        Kind kind;
        float start, end, interval, skew; // the range; a choice spans its division indices
        float defaultValue;
        Unit unit;
        const char* caption;              // the text under the control, or the toggle's own
        CaptionEditing captionEditing;
        bool captionFollowsEveryChange;   // not only while the mouse holds the control
        bool nearZeroShowsAsZero;         // a value within 0.005 of zero shows as a bare 0
    };

    // Layout order: the order in which the host lists the parameters.
    inline const std::array<Info, 10> all { {
        { angleId, angleName, Kind::continuous, 0.0f, 360.0f, 1.0f, 1.0f, 45.0f,
          Unit::degrees, "ANGLE", CaptionEditing::onEditorHide, false, true },
        { speedBpmId, speedBpmName, Kind::choice, 0.0f, (float) (numDivisions - 1), 1.0f, 1.0f, (float) defaultDivisionIndex,
          Unit::division, "SPEED", CaptionEditing::onEditorHide, true, true },
        { speedFreeId, speedFreeName, Kind::continuous, 200.0f, 10000.0f, 1.0f, 0.4f, 1000.0f,
          Unit::milliseconds, "SPEED", CaptionEditing::onEditorHide, true, true },
        { speedSyncId, speedSyncName, Kind::toggle, 0.0f, 1.0f, 1.0f, 1.0f, 1.0f,
          Unit::onOff, "Sync", CaptionEditing::none, false, true },
        { volId, volName, Kind::continuous, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f,
          Unit::percent, "VOL", CaptionEditing::onTextChange, false, true },
        { pitchId, pitchName, Kind::continuous, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f,
          Unit::percent, "PITCH", CaptionEditing::onTextChange, false, true },
        { verbId, verbName, Kind::continuous, 0.0f, 100.0f, 0.01f, 1.0f, 50.0f,
          Unit::percent, "VERB", CaptionEditing::onTextChange, false, true },
        { inputId, inputName, Kind::continuous, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f,
          Unit::decibels, "IN", CaptionEditing::onTextChange, false, true },
        // Fully dry shows as 0.00 %.
        { mixId, mixName, Kind::continuous, 0.0f, 100.0f, 0.01f, 1.0f, 100.0f,
          Unit::percent, "MIX", CaptionEditing::onTextChange, false, false },
        { outputId, outputName, Kind::continuous, -12.0f, 12.0f, 0.01f, 1.0f, 0.0f,
          Unit::decibels, "OUT", CaptionEditing::onTextChange, false, true }
    } };

    // The row of an identifier; every identifier the plug-in uses has one.
    const Info& find (const juce::String& id);
}
