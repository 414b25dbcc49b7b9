/*
 * Pins the saved-state blob byte for byte. A blob is an 8-byte header, then the parameter XML on
 * one line, then a single zero byte, so its size is the text length plus 9. The header's last four
 * bytes carry that text length low byte first. Tests compare a fresh processor's blob whole, check
 * the framing and the text after setAwayFromDefaults, and save, restore and resave through a
 * second processor. The blob must come back identical, and the engine settings must follow.
 */
#include "StateTestHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace
{
    std::vector<std::uint8_t> bytesOf (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const std::uint8_t*> (block.getData());
        return { data, data + block.getSize() };
    }

    // Reads bytes 4 to 7 low byte first; the caller must ensure the blob has at least 8 bytes.
    std::uint32_t lengthFieldOf (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const std::uint8_t*> (block.getData());
        return (std::uint32_t) data[4] | ((std::uint32_t) data[5] << 8) | ((std::uint32_t) data[6] << 16)
             | ((std::uint32_t) data[7] << 24);
    }

    std::string textOf (const juce::MemoryBlock& block)
    {
        // Drops the 8-byte header and the trailing zero, so it needs a blob of at least 9 bytes.
        return { static_cast<const char*> (block.getData()) + 8, block.getSize() - 9 };
    }
}

// Hosts keep these bytes in their project files, so a fresh processor's blob is pinned whole.
TEST (StateFormat, FreshProcessorWritesTheExactBlob)
{
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS>"
        "<PARAM id=\"angle\" value=\"45.0\"/>"
        "<PARAM id=\"input\" value=\"0.0\"/>"
        "<PARAM id=\"mix\" value=\"100.0\"/>"
        "<PARAM id=\"output\" value=\"0.0\"/>"
        "<PARAM id=\"pitch\" value=\"50.0\"/>"
        "<PARAM id=\"speedBpm\" value=\"10.0\"/>"
        "<PARAM id=\"speedFree\" value=\"1000.0\"/>"
        "<PARAM id=\"speedSync\" value=\"1.0\"/>"
        "<PARAM id=\"verb\" value=\"50.0\"/>"
        "<PARAM id=\"vol\" value=\"50.0\"/>"
        "</PARAMETERS>";

    // Guards the header below, whose length field has to agree with this size.
    ASSERT_EQ (text.size(), 391u);

    // The marker that ChangedValuesKeepTheFraming compares with "VC2!", followed by the four
    // length bytes for this text.
    std::vector<std::uint8_t> expected { 0x56, 0x43, 0x32, 0x21, 0x87, 0x01, 0x00, 0x00 };
    expected.insert (expected.end(), text.begin(), text.end());
    // The terminating zero, which is not counted in the length field.
    expected.push_back (0);

    WendrelAudioProcessor processor;
    EXPECT_EQ (bytesOf (StateTest::save (processor)), expected);
}

TEST (StateFormat, ChangedValuesKeepTheFraming)
{
    WendrelAudioProcessor processor;
    StateTest::setAwayFromDefaults (processor);

    const auto block = StateTest::save (processor);
    ASSERT_GT (block.getSize(), 9u);

    EXPECT_EQ (std::memcmp (block.getData(), "VC2!", 4), 0);
    EXPECT_EQ (lengthFieldOf (block), block.getSize() - 9);
    EXPECT_EQ (static_cast<const char*> (block.getData())[block.getSize() - 1], 0);

    const auto text = textOf (block);
    // Parameters are written in identifier order, as the fresh blob shows, so the changed angle
    // still comes first.
    EXPECT_EQ (text.rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS><PARAM id=\"angle\" value=\"200.0\"/>", 0), 0u)
        << text;
    EXPECT_EQ (text.find ('\n'), std::string::npos);
    EXPECT_EQ (text.find ('\0'), std::string::npos);
    // Under setAwayFromDefaults, speedSync 0 and speedBpm 3 reach the engine as syncToTempo false
    // and divisionIndex 3 in the round-trip test.
    EXPECT_NE (text.find ("<PARAM id=\"speedSync\" value=\"0.0\"/>"), std::string::npos) << text;
    EXPECT_NE (text.find ("<PARAM id=\"speedBpm\" value=\"3.0\"/>"), std::string::npos) << text;
    EXPECT_EQ (text.substr (text.size() - 13), "</PARAMETERS>");
}

TEST (StateFormat, RoundTripRestoresEveryValueAndTheEngine)
{
    WendrelAudioProcessor original;
    StateTest::setAwayFromDefaults (original);
    const auto block = StateTest::save (original);

    WendrelAudioProcessor restored;
    StateTest::restore (restored, block);

    EXPECT_EQ (StateTest::allValues (restored), StateTest::allValues (original));

    // The restore reaches the engine through the parameter listener.
    const auto& engine = restored.engine;
    EXPECT_EQ (engine.angleDegrees.load(), 200.0f);
    EXPECT_EQ (engine.divisionIndex.load(), 3);
    EXPECT_EQ (engine.freeCycleMs.load(), 4321.0f);
    EXPECT_FALSE (engine.syncToTempo.load());
    EXPECT_EQ (engine.volPercent.load(), plainValue (original, Parameters::volId));
    EXPECT_EQ (engine.inputDb.load(), plainValue (original, Parameters::inputId));
    EXPECT_EQ (engine.mixPercent.load(), plainValue (original, Parameters::mixId));
    EXPECT_EQ (engine.outputDb.load(), plainValue (original, Parameters::outputId));

    // A restored processor must resave the very same bytes, so restore and save lose and round
    // nothing.
    EXPECT_EQ (bytesOf (StateTest::save (restored)), bytesOf (block));
}
