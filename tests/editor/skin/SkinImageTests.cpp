// Checks the committed skin: the format the editor's embedding expects, and caption places
// that stay dark and plain so the white captions read on them.

#include "SkinLayout.h"

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
    // The skin's path comes from WENDREL_SKIN_FILE.
    const juce::File skinFile { WENDREL_SKIN_FILE };

    // Reads four bytes at the offset as a big-endian unsigned integer, the way PNG stores its
    // sizes. The caller must have checked that the data reaches offset + 4.
    juce::uint32 bigEndian32 (const juce::MemoryBlock& data, size_t offset)
    {
        return juce::ByteOrder::bigEndianInt (static_cast<const char*> (data.getData()) + offset);
    }

    class SkinImageTest : public ::testing::Test
    {
    protected:
        // The skin is decoded once and shared by every test in the suite. Releasing it at the end
        // keeps the static image from outliving the suite.
        static void SetUpTestSuite() { skin = juce::ImageFileFormat::loadFrom (skinFile); }
        static void TearDownTestSuite() { skin = {}; }

        static inline juce::Image skin;
    };
}

TEST (SkinFile, IsAnEightBitRgbaPngOfFourTimesTheEditorSize)
{
    juce::MemoryBlock data;
    ASSERT_TRUE (skinFile.loadFileAsData (data)) << skinFile.getFullPathName();
    // 33 bytes is the signature (8), the IHDR length and type (8), its 13 data bytes and its CRC
    // (4). Anything shorter has no complete header to read.
    ASSERT_GT (data.getSize(), 33u);

    const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    EXPECT_EQ (0, std::memcmp (data.getData(), signature, sizeof (signature)));
    // The IHDR type follows the 8-byte signature and the chunk's 4-byte length.
    EXPECT_EQ (0, std::memcmp (static_cast<const char*> (data.getData()) + 12, "IHDR", 4));

    // IHDR data layout: width at 0, height at 4, bit depth at 8, colour type at 9, interlace at
    // 12.
    const auto* header = static_cast<const juce::uint8*> (data.getData()) + 16;
    EXPECT_EQ (juce::uint32 (SkinLayout::skinWidth), bigEndian32 (data, 16));
    EXPECT_EQ (juce::uint32 (SkinLayout::skinHeight), bigEndian32 (data, 20));
    EXPECT_EQ (8, header[8]) << "bit depth";
    EXPECT_EQ (6, header[9]) << "colour type: 6 is RGBA";
    EXPECT_EQ (0, header[12]) << "interlace method";
}

TEST_F (SkinImageTest, DecodesWithAlphaAndEveryPixelOpaque)
{
    ASSERT_TRUE (skin.isValid());
    EXPECT_EQ (SkinLayout::skinWidth, skin.getWidth());
    EXPECT_EQ (SkinLayout::skinHeight, skin.getHeight());
    // The exact comparison holds when width:height is exactly 8:5, since both quotients then round
    // to the same double.
    EXPECT_EQ (8.0 / 5.0, (double) skin.getWidth() / skin.getHeight());
    ASSERT_TRUE (skin.hasAlphaChannel());

    // A see-through pixel would let the host's window show through the editor.
    const juce::Image::BitmapData pixels (skin, juce::Image::BitmapData::readOnly);
    int seeThrough = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            seeThrough += pixels.getPixelColour (x, y).getAlpha() != 0xff;
    EXPECT_EQ (0, seeThrough);
}

TEST_F (SkinImageTest, CaptionPlacesAreDarkAndPlain)
{
    ASSERT_TRUE (skin.isValid());

    for (const auto& caption : SkinLayout::captions)
    {
        SCOPED_TRACE (caption.name);
        // Caption bounds are in editor units; skinScale turns them into skin pixels. The smallest
        // integer container rounds outward, so pixels the caption only partly covers are checked
        // too.
        const auto area = (caption.bounds * (float) SkinLayout::skinScale).getSmallestIntegerContainer();
        const juce::Image::BitmapData pixels (skin, area.getX(), area.getY(), area.getWidth(), area.getHeight(),
                                              juce::Image::BitmapData::readOnly);

        double sum = 0.0, sumOfSquares = 0.0;
        float brightest = 0.0f;
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
            {
                // Perceived brightness is in 0..1 and is scaled to 0..255 so the limits below read
                // as 8-bit levels.
                const auto level = pixels.getPixelColour (x, y).getPerceivedBrightness() * 255.0f;
                brightest = std::max (brightest, level);
                sum += level;
                sumOfSquares += (double) level * level;
            }

        const auto count = (double) pixels.width * pixels.height;
        const auto mean = sum / count;
        // The spread is the standard deviation, found as mean of squares minus square of mean. The
        // max with 0 keeps a tiny negative from rounding out of sqrt. A patch that is 40
        // everywhere gives a mean of 40, a mean square of 1600 and a spread of 0.
        const auto spread = std::sqrt (std::max (0.0, sumOfSquares / count - mean * mean));

        // White text needs a dark ground; lettering or busy detail under a caption would show as spread.
        EXPECT_LT (brightest, 90.0f);
        EXPECT_LT (spread, 6.0);
    }
}
