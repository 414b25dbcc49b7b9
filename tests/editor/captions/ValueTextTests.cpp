/*
 * Checks the texts ValueTexts makes for caption values. They cover milliseconds that switch to
 * seconds at 1000 ms, plain values with fixed decimals or default notation, and sync division
 * names looked up from and back to their indices. Each test walks a table of cases and streams the
 * input into the failure message, so a failing row names itself.
 */
#include "CaptionTestHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace Texts = ValueTexts;

namespace
{
    // Non-finite inputs for the division lookup, which must give no name for them.
    const auto notANumber = std::numeric_limits<float>::quiet_NaN();
    const auto infinity = std::numeric_limits<float>::infinity();
}

TEST (ValueTexts, MillisecondsNearZeroInMillisecondsAndFromOneSecondInSeconds)
{
    struct Case { float ms; const char* text; };

    // Values that round to zero at two decimals print as a bare "0 ms", with no decimals and no
    // sign. The switch to seconds goes by the raw value, so 999.996 rounds up to "1000.00 ms" and
    // still stays in milliseconds.
    const Case cases[] {
        { 0.0f, "0 ms" },
        { 0.004f, "0 ms" },
        { -0.004f, "0 ms" },
        { 0.005f, "0 ms" },      // the float nearest 0.005 lies just below it
        { -0.005f, "0 ms" },
        { 0.006f, "0.01 ms" },
        { 200.0f, "200.00 ms" },
        { 999.0f, "999.00 ms" },
        { 999.996f, "1000.00 ms" }, // below 1000, so still milliseconds
        { 1000.0f, "1.00 s" },
        { 1065.0f, "1.07 s" },      // single-precision quotient; in double it would be 1.06
        { 1500.0f, "1.50 s" },
        { 10000.0f, "10.00 s" },
        { 20000.0f, "20.00 s" },
        { 50.0f, "50.00 ms" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Texts::formatMilliseconds (c.ms), juce::String (c.text)) << c.ms;
}

TEST (ValueTexts, ValuesWithTwoDecimalsOrDefaultNotationAndNoSignedZero)
{
    struct Case { float value; int decimals; const char* suffix; const char* text; };

    // A value that rounds to zero loses its sign: -0.004 at two decimals gives "0 dB", not "-0.00
    // dB". With 0 decimals the value is in default notation, so 12.5 keeps its fraction and
    // 1234567 goes to six significant digits in exponent form.
    const Case cases[] {
        { 0.004f, 2, " %", "0 %" },
        { -0.004f, 2, " dB", "0 dB" },
        { 0.005f, 2, " %", "0 %" },
        { 0.0f, 0, " deg", "0 deg" },
        { 0.0001f, 0, " deg", "0 deg" },
        { 0.01f, 2, " %", "0.01 %" },
        { 50.0f, 2, " %", "50.00 %" },
        { -3.5f, 2, " dB", "-3.50 dB" },
        { 12.0f, 2, " dB", "12.00 dB" },
        { -12.0f, 2, " dB", "-12.00 dB" },
        { 45.0f, 0, " deg", "45 deg" },
        { 12.5f, 0, " deg", "12.5 deg" },
        { 360.0f, 0, " deg", "360 deg" },
        { 90.4f, 0, " deg", "90.4 deg" },
        { 1234567.0f, 0, " deg", "1.23457e+06 deg" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Texts::formatValue (c.value, c.decimals, c.suffix), juce::String (c.text)) << c.value << ", " << c.decimals;
}

TEST (ValueTexts, DivisionNamesByTruncatedIndexAndNothingOutsideTheList)
{
    struct Case { float index; const char* name; };

    // The index is truncated toward zero, so 21.99 names index 21 and -0.5 names index 0. Anything
    // past the list, including huge, infinite and NaN values, gives an empty name.
    const Case cases[] {
        { 0.0f, "1/64 T" },
        { 10.0f, "1/8" },
        { 10.9f, "1/8" },
        { 21.0f, "8 BARS" },
        { 21.99f, "8 BARS" },
        { -0.5f, "1/64 T" }, // truncation toward zero
        { 22.0f, "" },
        { -1.0f, "" },
        { 1.0e10f, "" },
        { -infinity, "" },
        { notANumber, "" },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Texts::getSyncDivisionName (c.index), juce::String (c.name)) << c.index;
}

TEST (ValueTexts, DivisionIndexOnlyForAnExactName)
{
    struct Case { const char* text; int index; };

    // Only an exact match counts: case and surrounding spaces matter, and a bare number is not
    // read as an index.
    const Case cases[] {
        { "1/8", 10 },
        { "8 BARS", 21 },
        { "1/64 T", 0 },
        { "1/4 D", 14 },
        { "1/8 ", -1 },
        { " 1/8", -1 },
        { "1 bar", -1 },
        { "1/4 d", -1 },
        { "", -1 },
        { "SPEED", -1 },
        { "10", -1 },
    };

    for (const auto& c : cases)
        EXPECT_EQ (Texts::findSyncDivisionIndex (c.text), c.index) << '"' << c.text << '"';

    // Round trip over every division: the name of each index must lead back to that index, so no
    // two indices share a name.
    for (int index = 0; index < Parameters::numDivisions; ++index)
        EXPECT_EQ (Texts::findSyncDivisionIndex (Texts::getSyncDivisionName ((float) index)), index);
}
