// The skin copy that paint draws from: made for the display scale it is drawn at, remade
// when that changes, and as sharp at 2x as the artwork drawn straight at that size.

#include "BinaryData.h"
#include "EditorTestHelpers.h"

namespace
{
    struct ScaledSkinTest : EditorFixture
    {
        const ScaledSkin& skin() const { return EditorPaintTestAccess::skin (*editor); }

        juce::Image snapshot (float scale) { return editor->createComponentSnapshot (editor->getLocalBounds(), true, scale); }

        // The artwork resampled straight to the given size, as the old paint drew it.
        static juce::Image artworkAt (int width, int height)
        {
            juce::Image image (juce::Image::ARGB, width, height, true);
            juce::Graphics g (image);
            g.drawImage (juce::ImageCache::getFromMemory (BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize),
                         image.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
            return image;
        }

        static int countDifferentPixels (const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
        {
            int different = 0;

            for (int y = area.getY(); y < area.getBottom(); ++y)
                for (int x = area.getX(); x < area.getRight(); ++x)
                    different += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

            return different;
        }
    };
}

TEST_F (ScaledSkinTest, IsMadeOncePerScaleAndRemadeWhenTheScaleChanges)
{
    struct Step { float scale; int width, height, copiesMade; };

    const Step steps[] {
        { 1.0f, 800, 500, 1 },
        { 1.0f, 800, 500, 1 },
        { 2.0f, 1600, 1000, 2 },
        { 2.0f, 1600, 1000, 2 },
        { 1.5f, 1200, 750, 3 },
        { 1.0f, 800, 500, 4 },
    };

    for (const auto& step : steps)
    {
        snapshot (step.scale);
        EXPECT_EQ (skin().getImage().getWidth(), step.width) << step.scale;
        EXPECT_EQ (skin().getImage().getHeight(), step.height) << step.scale;
        EXPECT_EQ (skin().getNumCopiesMade(), step.copiesMade) << step.scale;
    }
}

TEST_F (ScaledSkinTest, ATwoTimesSnapshotIsAsSharpAsTheArtwork)
{
    // Above the diamond no control or mark covers the skin: there the 2x snapshot must be
    // the artwork resampled straight to 1600 by 1000, not a 1x copy enlarged.
    const juce::Rectangle<int> skinOnly (0, 0, 1600, 230);

    const auto sharp = artworkAt (1600, 1000);
    const auto picture = snapshot (2.0f);
    ASSERT_EQ (picture.getWidth(), 1600);
    EXPECT_EQ (countDifferentPixels (picture, sharp, skinOnly), 0);

    // The check can tell: a 1x frame enlarged differs over much of the area.
    const auto small = snapshot (1.0f);
    juce::Image enlarged (juce::Image::ARGB, 1600, 1000, true);
    {
        juce::Graphics g (enlarged);
        g.drawImage (small, enlarged.getBounds().toFloat());
    }
    EXPECT_GT (countDifferentPixels (enlarged, sharp, skinOnly), skinOnly.getWidth() * skinOnly.getHeight() / 20);
}

TEST_F (ScaledSkinTest, OddScalesMatchTheArtworkDrawnStraight)
{
    // Whatever the scale, the copy is drawn without a second resampling.
    for (auto scale : { 1.25f, 1.5f, 3.0f })
    {
        const auto picture = snapshot (scale);
        const auto straight = artworkAt (picture.getWidth(), picture.getHeight());
        const juce::Rectangle<int> skinOnly (0, 0, picture.getWidth(), juce::roundToInt (115.0f * scale));
        EXPECT_EQ (countDifferentPixels (picture, straight, skinOnly), 0) << scale;
    }
}
