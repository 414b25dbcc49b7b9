#include "StateTestHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using StateTest::document;
using StateTest::frame;

namespace
{
    // A processor whose every value differs from its default, so that any restore,
    // reset or default shows.
    struct StateRestore : public ::testing::Test
    {
        StateRestore()
        {
            StateTest::setAwayFromDefaults (processor);
            before = StateTest::allValues (processor);
        }

        void expectUnchangedExcept (const std::map<std::string, float>& changed)
        {
            auto expected = before;

            for (const auto& [id, value] : changed)
                expected[id] = value;

            EXPECT_EQ (StateTest::allValues (processor), expected);
        }

        WendrelAudioProcessor processor;
        std::map<std::string, float> before;
    };

    const juce::String validChildren { "<PARAM id=\"angle\" value=\"10.0\"/><PARAM id=\"mix\" value=\"20.0\"/>" };
    const juce::String validText { "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>" + validChildren + "</PARAMETERS>" };

    juce::MemoryBlock withByte (juce::MemoryBlock block, size_t index, char value)
    {
        block[index] = value;
        return block;
    }

    // A document from raw bytes, which may hold broken UTF-8.
    juce::MemoryBlock rawDocument (const std::string& children)
    {
        const auto text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>" + children + "</PARAMETERS>";
        return frame (text, (std::uint32_t) text.size());
    }

    // Text that ends with the first bytes of a UTF-8 sequence, framed without the
    // zero byte after it.
    juce::MemoryBlock cutShort (const std::string& text)
    {
        return frame (text, (std::uint32_t) text.size(), false);
    }
}

TEST_F (StateRestore, MalformedBlobsChangeNothing)
{
    const auto valid = frame (validText);
    const auto validBytes = validText.toStdString();
    const auto brokenName = validBytes.substr (0, 60) + "\xC3(" + validBytes.substr (60);
    ASSERT_EQ (brokenName.substr (51, 11), "<PARAM id\xC3(");

    // JUCE's parser steps over a UTF-8 sequence by its first byte alone: given the
    // text as it is, it would read past its end in each of these, which
    // AddressSanitizer reports.
    const auto inValue = validBytes.substr (0, validBytes.find ("10.0") + 1);
    const auto inContent = validBytes.substr (0, validBytes.find ("<PARAM"));
    const auto inTagName = validBytes.substr (0, validBytes.find ("PARAM id"));

    const struct
    {
        const char* name;
        juce::MemoryBlock block;
    } cases[] = {
        { "empty", {} },
        { "only magic and length", juce::MemoryBlock (valid.getData(), 8) },
        { "wrong magic", withByte (valid, 0, 'X') },
        { "magic in big-endian order", withByte (withByte (withByte (withByte (valid, 0, '!'), 1, '2'), 2, 'C'), 3, 'V') },
        { "length field zero", frame (validText, 0) },
        { "length field 0x80000000", frame (validText, 0x80000000u) },
        { "length field 0xFFFFFFFF", frame (validText, 0xFFFFFFFFu) },
        { "length cuts the document short", frame (validText, 60) },
        { "text that is not XML", frame ("hello, world") },
        { "XML without a root element", frame ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> ") },
        { "root tag PARAM", document (validChildren, "PARAM") },
        { "root tag PARAMETERSX", document (validChildren, "PARAMETERSX") },
        { "root tag STATE", document (validChildren, "STATE") },
        { "broken UTF-8 between an attribute's name and its '='", frame (brokenName, (std::uint32_t) brokenName.size()) },
        { "text ending in a value with a four-byte sequence's first byte", cutShort (inValue + "\xF0") },
        { "text ending in a value with a three-byte sequence's first two", cutShort (inValue + "\xE2\x82") },
        { "text ending in a value with a two-byte sequence's first byte", cutShort (inValue + "\xC3") },
        { "text ending in a value, a first byte followed by one ASCII byte", cutShort (inValue + "\xF0" "5") },
        { "text ending between elements with a first byte", cutShort (inContent + "\xF0") },
        { "text ending in a tag name with a sequence that reads as a letter", cutShort (inTagName + "\xF0\x80\x81") },
        { "text ending in a value, zero byte after it", frame (inValue + "\xF0", (std::uint32_t) inValue.size() + 1) },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        StateTest::restore (processor, c.block);
        expectUnchangedExcept ({});
    }
}

TEST_F (StateRestore, BadArgumentsChangeNothing)
{
    const auto valid = frame (validText);

    processor.setStateInformation (valid.getData(), 8);
    processor.setStateInformation (valid.getData(), -1);
    processor.setStateInformation (nullptr, 100);
    processor.setStateInformation (nullptr, 0);

    expectUnchangedExcept ({});
}

TEST_F (StateRestore, FramingVariantsThatAreAccepted)
{
    const auto textLength = (std::uint32_t) validText.getNumBytesAsUTF8();

    const struct
    {
        const char* name;
        juce::MemoryBlock block;
    } cases[] = {
        { "exact length", frame (validText) },
        { "no zero byte at the end", frame (validText, textLength, false) },
        { "length counts the zero byte", frame (validText, textLength + 1) },
        { "length beyond the data is cut to the data", frame (validText, textLength + 1000, false) },
        { "lower-case root tag", document (validChildren, "parameters") },
        { "document without an XML header", frame ("<PARAMETERS>" + validChildren + "</PARAMETERS>") },
        { "a first byte of UTF-8 after the document", cutShort (validText.toStdString() + "\xF0") },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        setPlainValue (processor, Parameters::angleId, 200.0f);
        setPlainValue (processor, Parameters::mixId, 33.33f);

        StateTest::restore (processor, c.block);
        expectUnchangedExcept ({ { "angle", 10.0f }, { "mix", 20.0f } });
    }
}

TEST_F (StateRestore, PartialDocumentSetsOnlyWhatItNames)
{
    StateTest::restore (processor, document ("<PARAM id=\"angle\" value=\"300.0\"/>"));
    expectUnchangedExcept ({ { "angle", 300.0f } });
    EXPECT_EQ (processor.engine.angleDegrees.load(), 300.0f);
}

// JUCE only writes a value into a parameter's child when the value changes, so the
// children that a partial restore adds must still be saved with their values.
TEST_F (StateRestore, PartialRestoreThenSaveKeepsEveryValue)
{
    StateTest::save (processor);
    StateTest::restore (processor, document ("<PARAM id=\"angle\" value=\"300.0\"/>"));

    const auto block = StateTest::save (processor);
    const std::string text (static_cast<const char*> (block.getData()) + 8, block.getSize() - 9);

    for (const auto& parameter : Parameters::all)
        EXPECT_NE (text.find ("<PARAM id=\"" + parameter.id.toStdString() + "\" value=\""), std::string::npos) << parameter.id << " in " << text;

    WendrelAudioProcessor reloaded;
    StateTest::restore (reloaded, block);
    EXPECT_EQ (StateTest::allValues (reloaded), StateTest::allValues (processor));
}

// JUCE writes an attribute that an element repeats once, with its last value.
TEST_F (StateRestore, UnknownChildrenAreKeptAndWrittenAgain)
{
    StateTest::restore (processor, document ("<PARAM id=\"wobble\" value=\"7.0\"/><PARAM id=\"angle\" value=\"90.0\"/>"
                                             "<EXTRA note=\"kept\"/><X a=\"1\" a=\"2\"/><PARAM id=\"nope\" id=\"none\"/>"));
    expectUnchangedExcept ({ { "angle", 90.0f } });

    const auto block = StateTest::save (processor);
    const std::string text (static_cast<const char*> (block.getData()) + 8, block.getSize() - 9);

    EXPECT_EQ (text.rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS><PARAM id=\"wobble\" value=\"7.0\"/>"
                           "<PARAM id=\"angle\" value=\"90.0\"/><EXTRA note=\"kept\"/><X a=\"2\"/><PARAM id=\"none\"/>", 0), 0u)
        << text;
}

// Damage that JUCE reads past: the rest of the child, and of the document, still
// restores. Only a parameter's child that repeats "id" or "value" is dropped, since
// JUCE would restore it under its first and save it under its last.
TEST_F (StateRestore, DamagedAttributes)
{
    const struct
    {
        const char* name;
        std::string children;
        std::map<std::string, float> changed;
    } cases[] = {
        { "broken UTF-8 in an attribute that carries no value",
          "<PARAM id=\"angle\" value=\"300.0\" note=\"\xC3(\"/><PARAM id=\"mix\" value=\"20.0\"/>",
          { { "angle", 300.0f }, { "mix", 20.0f } } },
        { "broken UTF-8 in an unknown child", "<X a=\"\xE2(((\"/><PARAM id=\"angle\" value=\"300.0\"/>", { { "angle", 300.0f } } },
        { "stray continuation byte after a value", "<PARAM id=\"angle\" value=\"300.0\x82\"/><PARAM id=\"mix\" value=\"20.0\"/>",
          { { "mix", 20.0f } } },
        { "an unrelated attribute repeated", "<PARAM id=\"mix\" value=\"40.0\" note=\"a\" note=\"b\"/>", { { "mix", 40.0f } } },
        { "\"id\" repeated", "<PARAM id=\"vol\" id=\"angle\" value=\"90.0\"/><PARAM id=\"mix\" value=\"20.0\"/>",
          { { "mix", 20.0f } } },
        { "\"id\" repeated, the first naming no parameter",
          "<PARAM id=\"wobble\" id=\"angle\" value=\"90.0\"/><PARAM id=\"mix\" value=\"20.0\"/>", { { "mix", 20.0f } } },
        { "\"value\" repeated", "<PARAM id=\"angle\" value=\"90.0\" value=\"5.0\"/><PARAM id=\"mix\" value=\"20.0\"/>",
          { { "mix", 20.0f } } },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        StateTest::setAwayFromDefaults (processor);
        StateTest::restore (processor, rawDocument (c.children));
        expectUnchangedExcept (c.changed);

        // What the next save writes restores the same values.
        WendrelAudioProcessor reloaded;
        StateTest::restore (reloaded, StateTest::save (processor));
        EXPECT_EQ (StateTest::allValues (reloaded), StateTest::allValues (processor));
    }
}

TEST_F (StateRestore, ChildWithoutValueSetsTheDefault)
{
    StateTest::restore (processor, document ("<PARAM id=\"mix\"/><PARAM id=\"speedSync\"/><PARAM id=\"angle\" value=\"5.0\"/>"));
    expectUnchangedExcept ({ { "mix", 100.0f }, { "speedSync", 1.0f }, { "angle", 5.0f } });
    EXPECT_EQ (processor.engine.mixPercent.load(), 100.0f);
    EXPECT_TRUE (processor.engine.syncToTempo.load());
}

// Values outside a range are limited by the parameter, as JUCE does for any value.
TEST_F (StateRestore, NumberFormsThatAreRead)
{
    const struct
    {
        const char* text;
        float angle;
    } cases[] = {
        { "90", 90.0f },     { " 90 ", 90.0f },  { "+90", 90.0f },  { "9e1", 90.0f },  { "90.", 90.0f },
        { "90.000", 90.0f }, { "89.6", 90.0f },  { "-5", 0.0f },    { "400", 360.0f }, { "1e38", 360.0f },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.text);
        setPlainValue (processor, Parameters::angleId, 200.0f);
        StateTest::restore (processor, document (juce::String ("<PARAM id=\"angle\" value=\"") + c.text + "\"/>"));
        EXPECT_EQ (plainValue (processor, Parameters::angleId), c.angle);
        EXPECT_EQ (processor.engine.angleDegrees.load(), c.angle);
    }
}

// A damaged file must not put NaN or infinity into a parameter or the engine: the
// parameter keeps its value, and the rest of the document still restores.
TEST_F (StateRestore, UnreadableValuesKeepTheCurrentValue)
{
    const char* texts[] = { "nan", "-nan", "NaN", "inf", "-inf", "Infinity", "1e39", "-1e39", "1e400",
                            "abc", "", " ", "45abc", "0x10", "--5", "+-5", "+", ".", "-", "4 5" };

    for (const auto* text : texts)
    {
        SCOPED_TRACE (text);
        setPlainValue (processor, Parameters::mixId, 33.33f);
        StateTest::restore (processor, document (juce::String ("<PARAM id=\"angle\" value=\"") + text + "\"/>"
                                                 "<PARAM id=\"mix\" value=\"20.0\"/>"));
        expectUnchangedExcept ({ { "mix", 20.0f } });
        EXPECT_EQ (processor.engine.angleDegrees.load(), before["angle"]);
    }
}

TEST_F (StateRestore, NotANumberForEveryParameterLeavesAllFinite)
{
    juce::String children;

    for (const auto& parameter : Parameters::all)
        children << "<PARAM id=\"" << parameter.id << "\" value=\"nan\"/>";

    processor.prepareToPlay (44100.0, 64);
    StateTest::restore (processor, document (children));
    expectUnchangedExcept ({});

    juce::AudioBuffer<float> buffer (2, 64);
    buffer.clear();
    buffer.setSample (0, 0, 0.5f);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
        for (int i = 0; i < buffer.getNumSamples(); ++i)
            ASSERT_TRUE (std::isfinite (buffer.getSample (channel, i)));
}

// A later good child for the same parameter wins over an earlier one, and a bad
// duplicate does not undo a good one. A child that repeats an attribute is damaged:
// JUCE would restore it under its first "id" and save it under its last.
TEST_F (StateRestore, DuplicateChildrenAndAttributes)
{
    StateTest::restore (processor, document ("<PARAM id=\"angle\" value=\"10.0\"/><PARAM id=\"angle\" value=\"20.0\"/>"));
    EXPECT_EQ (plainValue (processor, Parameters::angleId), 20.0f);

    StateTest::restore (processor, document ("<PARAM id=\"angle\" value=\"30.0\"/><PARAM id=\"angle\" value=\"inf\"/>"));
    EXPECT_EQ (plainValue (processor, Parameters::angleId), 30.0f);

    StateTest::restore (processor, document ("<PARAM id=\"vol\" id=\"angle\" value=\"90.0\"/><PARAM id=\"mix\" value=\"20.0\"/>"));
    expectUnchangedExcept ({ { "angle", 30.0f }, { "mix", 20.0f } });

    WendrelAudioProcessor reloaded;
    StateTest::restore (reloaded, StateTest::save (processor));
    EXPECT_EQ (StateTest::allValues (reloaded), StateTest::allValues (processor));
}
