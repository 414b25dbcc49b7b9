// The embedded fonts and the captions that use them.

#include "BinaryData.h"
#include "EditorTestHelpers.h"

#include <cstring>

namespace
{
    // One caption with the DM Sans style and height it must use; name labels failures.
    struct CaptionFont
    {
        Child child;
        const char* name;
        const char* style;
        float height;
    };

    // All nine captions: the large-knob ones in Bold at 18, the small-knob ones at 13 and the
    // level ones at 17, both Regular.
    const CaptionFont captionFonts[] {
        { Child::angleLabel, "angleLabel", "Bold", 18.0f },
        { Child::speedBpmLabel, "speedBpmLabel", "Bold", 18.0f },
        { Child::speedFreeLabel, "speedFreeLabel", "Bold", 18.0f },
        { Child::volLabel, "volLabel", "Regular", 13.0f },
        { Child::pitchLabel, "pitchLabel", "Regular", 13.0f },
        { Child::verbLabel, "verbLabel", "Regular", 13.0f },
        { Child::inputLabel, "inputLabel", "Regular", 17.0f },
        { Child::mixLabel, "mixLabel", "Regular", 17.0f },
        { Child::outputLabel, "outputLabel", "Regular", 17.0f },
    };

    using CaptionFonts = EditorFixture;
}

TEST (EmbeddedResources, HoldTheResourceFilesByteForByte)
{
    const juce::uint8 trueTypeVersion[] { 0x00, 0x01, 0x00, 0x00 };
    const juce::uint8 pngSignature[] { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // The source resources folder, so each embedded copy is compared with the file it came from.
    const juce::File resources { WENDREL_RESOURCES_DIR };

    struct Case { const char* file; const char* data; int size; const juce::uint8* header; size_t headerSize; };

    const Case cases[] {
        { "DMSans-Regular.ttf", BinaryData::DMSansRegular_ttf, BinaryData::DMSansRegular_ttfSize, trueTypeVersion,
          sizeof (trueTypeVersion) },
        { "DMSans-Bold.ttf", BinaryData::DMSansBold_ttf, BinaryData::DMSansBold_ttfSize, trueTypeVersion,
          sizeof (trueTypeVersion) },
        { "Wendrel Skin.png", BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize, pngSignature,
          sizeof (pngSignature) },
    };

    for (const auto& c : cases)
    {
        juce::MemoryBlock file;
        // ASSERT, since the size and content checks mean nothing without the file.
        ASSERT_TRUE (resources.getChildFile (c.file).loadFileAsData (file)) << c.file;
        EXPECT_EQ ((size_t) c.size, file.getSize()) << c.file;
        EXPECT_TRUE (file.matches (c.data, (size_t) c.size)) << c.file;
        // The start of the embedded data must match the header bytes given for its kind, which a
        // file of another format would fail.
        EXPECT_EQ (0, std::memcmp (c.data, c.header, c.headerSize)) << c.file;
    }

    // The files of the pinned font package (DM Sans 4.004).
    EXPECT_EQ (BinaryData::DMSansRegular_ttfSize, 56344);
    EXPECT_EQ (BinaryData::DMSansBold_ttfSize, 56268);

    // Decoded from the embedded bytes; the exact 3200 by 2000 size is four times the editor's 800
    // by 500 each way.
    const auto skin = juce::ImageCache::getFromMemory (BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize);
    ASSERT_TRUE (skin.isValid());
    EXPECT_EQ (skin.getWidth(), 3200);
    EXPECT_EQ (skin.getHeight(), 2000);
    EXPECT_TRUE (skin.hasAlphaChannel());
}

TEST (EmbeddedResources, FontsAreDmSansRegularAndBold)
{
    struct Case { const char* data; int size; const char* style; };

    const Case cases[] { { BinaryData::DMSansRegular_ttf, BinaryData::DMSansRegular_ttfSize, "Regular" },
                         { BinaryData::DMSansBold_ttf, BinaryData::DMSansBold_ttfSize, "Bold" } };

    for (const auto& c : cases)
    {
        // Built from the embedded bytes, so the name and style read back come from inside each
        // font, not from its file name.
        auto typeface = juce::Typeface::createSystemTypefaceFor (c.data, (size_t) c.size);
        ASSERT_NE (typeface, nullptr) << c.style;
        EXPECT_EQ (typeface->getName(), "DM Sans");
        EXPECT_EQ (typeface->getStyle(), c.style);
    }
}

TEST_F (CaptionFonts, EachCaptionUsesItsDmSansFont)
{
    for (const auto& c : captionFonts)
    {
        const auto font = label (c.child).getFont();

        EXPECT_EQ (font.getTypefaceName(), "DM Sans") << c.name;
        EXPECT_EQ (font.getTypefaceStyle(), c.style) << c.name;
        EXPECT_EQ (font.getHeight(), c.height) << c.name;

        // The font must carry the embedded typeface itself: on Linux a typeface loaded
        // from memory cannot be found again by its family name.
        auto typeface = font.getTypefacePtr();
        ASSERT_NE (typeface, nullptr) << c.name;
        EXPECT_EQ (typeface->getName(), "DM Sans") << c.name;
        EXPECT_EQ (typeface->getStyle(), c.style) << c.name;
    }
}

TEST_F (CaptionFonts, ReopenedEditorsReuseTheTypefacesMadeOnce)
{
    // Raw pointers from the editor the fixture opened, in captionFonts order, so first[i] belongs
    // to captionFonts[i].
    juce::Array<juce::Typeface*> first;

    for (const auto& c : captionFonts)
        first.add (label (c.child).getFont().getTypefacePtr().get());

    // Three close-and-open cycles; equal pointers mean each new editor got the very same Typeface
    // objects, not equal copies made again.
    for (int reopen = 0; reopen < 3; ++reopen)
    {
        closeEditor();
        openEditor();

        for (int i = 0; i < (int) std::size (captionFonts); ++i)
            EXPECT_EQ (label (captionFonts[i].child).getFont().getTypefacePtr().get(), first[i])
                << captionFonts[i].name << " after reopening " << reopen + 1 << " times";
    }
}
