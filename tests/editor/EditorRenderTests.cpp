// The editor rendered to images, checked where its drawing is fixed to the pixel.
// Every picture is also written to the build folder for a person to look at.
//
// A pixel is judged by how far it has moved from the bare skin towards the colour
// drawn there: 0 untouched, 1 fully covered. The skin is drawn the same way the editor
// draws it, so untouched pixels match it exactly.

#include "BinaryData.h"
#include "EditorTestHelpers.h"

#include <cmath>

namespace
{
    const auto cyan = juce::Colour (0xFF00D1FF);
    const auto grey = juce::Colour (0xFF8A8A8A);
    const auto white = juce::Colours::white;
    const auto black = juce::Colours::black;

    float coverage (juce::Colour drawn, juce::Colour under, juce::Colour pixel)
    {
        const float d[] { (float) drawn.getRed() - under.getRed(), (float) drawn.getGreen() - under.getGreen(),
                          (float) drawn.getBlue() - under.getBlue() };
        const float p[] { (float) pixel.getRed() - under.getRed(), (float) pixel.getGreen() - under.getGreen(),
                          (float) pixel.getBlue() - under.getBlue() };
        const auto length = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
        return length > 0.0f ? (p[0] * d[0] + p[1] * d[1] + p[2] * d[2]) / length : 0.0f;
    }

    float brightness (juce::Colour c) { return (c.getRed() + c.getGreen() + c.getBlue()) / 3.0f; }

    struct Rendered
    {
        juce::Image image, skin;

        juce::Colour at (juce::Point<float> p) const { return image.getPixelAt ((int) std::floor (p.x), (int) std::floor (p.y)); }
        juce::Colour skinAt (juce::Point<float> p) const { return skin.getPixelAt ((int) std::floor (p.x), (int) std::floor (p.y)); }
        float coverageAt (juce::Colour drawn, juce::Point<float> p) const { return coverage (drawn, skinAt (p), at (p)); }
        bool untouchedAt (juce::Point<float> p) const { return at (p) == skinAt (p); }

        // A 1-pixel line spreads its coverage over neighbouring pixels; summed across the
        // line (over a column, or a row for a steep line) it adds up to about one per pixel
        // of thickness measured along that column or row.
        // Summed over the 3 by 3 pixels around a point: a thin bar through the middle
        // covers about three pixels' worth.
        float coverageAround (juce::Colour drawn, juce::Point<float> p) const
        {
            float sum = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += coverageAt (drawn, p + juce::Point<float> ((float) dx, (float) dy));
            return sum;
        }

        float coverageAcross (juce::Colour drawn, juce::Point<float> p, bool steep) const
        {
            float sum = 0.0f;
            for (int i = -4; i <= 4; ++i)
                sum += coverageAt (drawn, steep ? p + juce::Point<float> ((float) i, 0.0f)
                                                : p + juce::Point<float> (0.0f, (float) i));
            return sum;
        }
    };

    struct RenderedEditor : EditorFixture
    {
        static void SetUpTestSuite()
        {
            picturesFolder.createDirectory();

            skin = juce::Image (juce::Image::ARGB, 800, 500, true);
            juce::Graphics g (skin);
            g.drawImage (juce::ImageCache::getFromMemory (BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize),
                         skin.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
        }

        static void TearDownTestSuite() { skin = {}; }

        void setPhase (float phase)
        {
            processor.engine.cycleLength.store (1000);
            processor.engine.position.store ((int) (phase * 1000.0f));
        }

        Rendered render (const juce::String& pictureName, float scale = 1.0f)
        {
            auto image = editor->createComponentSnapshot (editor->getLocalBounds(), true, scale);
            auto file = picturesFolder.getChildFile (pictureName + ".png");
            file.deleteFile();
            juce::FileOutputStream out (file);
            juce::PNGImageFormat().writeImageToStream (image, out);
            return { image, skin };
        }

        // Tests may run in parallel processes, so each picture name belongs to one test.
        Rendered render (const juce::String& prefix, float angle, float phase)
        {
            setPlainValue (processor, Parameters::angleId, angle);
            setPhase (phase);
            return render (prefix + "-angle-" + juce::String (angle) + "-phase-" + juce::String (phase));
        }

        static inline const juce::File picturesFolder { WENDREL_EDITOR_PICTURES_DIR };
        static inline juce::Image skin;
    };

    juce::Point<float> onCircle (juce::Point<float> centre, float radius, float angleFromUp)
    {
        return centre.getPointOnCircumference (radius, angleFromUp);
    }
}

TEST_F (RenderedEditor, PassLineRunsBetweenItsEndsOnTheDiamond)
{
    struct Case { float angle; juce::Point<float> start, end; };

    const Case cases[] {
        { 0.0f, { 191.75f, 223.75f }, { 607.5f, 223.75f } },
        { 45.0f, { 295.6875f, 174.5f }, { 503.5625f, 273.0f } },
        { 90.0f, { 399.625f, 125.25f }, { 399.625f, 322.25f } },
        { 225.0f, { 503.5625f, 273.0f }, { 295.6875f, 174.5f } },
    };

    for (const auto& c : cases)
    {
        const auto picture = render ("editor", c.angle, 0.5f);
        const auto direction = (c.end - c.start) / c.start.getDistanceFrom (c.end);
        const auto steep = std::abs (direction.y) > std::abs (direction.x);

        // Along the line, clear of the phase circle in the middle.
        for (auto fraction : { 0.02f, 0.1f, 0.3f, 0.7f, 0.9f, 0.98f })
        {
            const auto p = c.start + (c.end - c.start) * fraction;
            EXPECT_NEAR (picture.coverageAcross (white, p, steep), 1.0f / std::max (std::abs (direction.x), std::abs (direction.y)), 0.2f)
                << "angle " << c.angle << " at " << fraction;
        }

        // Two pixels beyond either end nothing is drawn.
        for (auto beyond : { c.start - direction * 2.5f, c.end + direction * 2.5f })
            EXPECT_NEAR (picture.coverageAcross (white, beyond, steep), 0.0f, 0.02f)
                << "angle " << c.angle << " beyond " << beyond.toString();
    }

    // The pictures the spot checks leave out.
    for (auto angle : { 0.0f, 45.0f, 90.0f, 225.0f })
        for (auto phase : { 0.0f, 0.25f })
            render ("editor", angle, phase);
}

TEST_F (RenderedEditor, PhaseCircleHasItsDiameterAtItsPlaceOnTheLine)
{
    struct Case { const char* name; float angle, phase; juce::Point<float> centre; float diameter; };

    const Case cases[] {
        { "middle of a pass", 45.0f, 0.5f, { 399.625f, 223.75f }, 35.0f },
        { "a quarter in", 0.0f, 0.25f, { 295.6875f, 223.75f }, 17.5f },
    };

    for (const auto& c : cases)
    {
        const auto picture = render ("phase-circle", c.angle, c.phase);
        const auto radius = c.diameter * 0.5f;

        // Straight up and down from the centre, away from the line: the 3-pixel ring
        // at the radius, nothing well inside it or well outside it.
        for (auto direction : { 0.0f, juce::MathConstants<float>::pi })
        {
            EXPECT_GT (picture.coverageAt (cyan, onCircle (c.centre, radius, direction)), 0.85f) << c.name;
            EXPECT_TRUE (picture.untouchedAt (onCircle (c.centre, radius - 3.5f, direction))) << c.name;
            EXPECT_TRUE (picture.untouchedAt (onCircle (c.centre, radius + 3.5f, direction))) << c.name;
        }
    }

    // At the start of a pass the circle has shrunk to nothing: no ring in the middle.
    const auto atStart = render ("phase-circle", 45.0f, 0.0f);
    EXPECT_TRUE (atStart.untouchedAt (onCircle ({ 399.625f, 223.75f }, 17.5f, 0.0f)));
}

TEST_F (RenderedEditor, LargeKnobIsABlackDiscWithAWhiteRimAndDot)
{
    const juce::Point<float> centre { 105.0f, 218.0f };   // angleSlider at (55, 168), 100 across
    const auto rotary = slider (Child::angleSlider).getRotaryParameters();

    struct Case { float angle; float dotAngle; };

    const Case cases[] { { 0.0f, rotary.startAngleRadians },
                         { 180.0f, (rotary.startAngleRadians + rotary.endAngleRadians) * 0.5f },
                         { 360.0f, rotary.endAngleRadians } };

    for (const auto& c : cases)
    {
        setPlainValue (processor, Parameters::angleId, c.angle);
        const auto knob = render ("large-knob-angle-" + juce::String (c.angle));

        // The dot: 16 across, its centre 36 from the knob's centre at the value's angle.
        const auto dot = onCircle (centre, 36.0f, c.dotAngle);
        EXPECT_EQ (knob.at (dot), white) << c.angle;
        EXPECT_EQ (knob.at (onCircle (centre, 36.0f, c.dotAngle + 0.35f)), black) << c.angle;   // 12.6 px along the path
        EXPECT_EQ (knob.at (onCircle (centre, 24.0f, c.dotAngle)), black) << c.angle;

        // The disc, 98 across, and its 1-pixel rim half on the disc's outermost pixels.
        EXPECT_EQ (knob.at (centre), black) << c.angle;
        for (auto edge : { juce::Point<float> (56.5f, 218.5f), juce::Point<float> (153.5f, 218.5f),
                           juce::Point<float> (105.5f, 169.5f), juce::Point<float> (105.5f, 266.5f) })
        {
            EXPECT_NEAR (brightness (knob.at (edge)), 128.0f, 25.0f) << c.angle << " rim at " << edge.toString();
            EXPECT_EQ (knob.at (edge + (centre - edge) / 49.0f * 3.0f), black) << c.angle << " inside " << edge.toString();
            EXPECT_TRUE (knob.untouchedAt (edge - (centre - edge) / 49.0f * 3.0f)) << c.angle << " outside " << edge.toString();
        }
    }
}

TEST_F (RenderedEditor, SmallKnobPointsAtItsValueInsideItsRim)
{
    const juce::Point<float> centre { 324.5f, 384.5f };   // volSlider at (306, 366), 37 across
    const auto rotary = slider (Child::volSlider).getRotaryParameters();

    struct Case { float vol; float pointerAngle; };

    const Case cases[] { { 0.0f, rotary.startAngleRadians },
                         { 50.0f, (rotary.startAngleRadians + rotary.endAngleRadians) * 0.5f },
                         { 100.0f, rotary.endAngleRadians } };

    for (const auto& c : cases)
    {
        setPlainValue (processor, Parameters::volId, c.vol);
        const auto knob = render ("small-knob-vol-" + juce::String (c.vol));

        // The bar, 1.44 wide, runs from 3.52 to 17.2 from the centre.
        for (auto distance : { 7.0f, 10.0f, 13.0f })
        {
            EXPECT_GT (knob.coverageAround (white, onCircle (centre, distance, c.pointerAngle)), 3.0f)
                << c.vol << " at " << distance;
            EXPECT_NEAR (knob.coverageAround (white, onCircle (centre, distance, c.pointerAngle + juce::MathConstants<float>::pi)), 0.0f, 0.02f)
                << c.vol << " opposite, at " << distance;
        }

        EXPECT_TRUE (knob.untouchedAt (centre)) << c.vol;

        // The rim, 1 pixel on a circle 35 across, beside the pointer.
        EXPECT_GT (knob.coverageAround (white, onCircle (centre, 17.5f, c.pointerAngle + juce::MathConstants<float>::halfPi)), 2.0f)
            << c.vol;
    }

    // Straight up at half the range: the bar fills the middle column from 17.2 down to
    // 3.52 above the centre, then stops.
    setPlainValue (processor, Parameters::volId, 50.0f);
    const auto upright = render ("small-knob-upright");
    EXPECT_GT (upright.coverageAt (white, { 324.5f, 370.5f }), 0.95f);
    EXPECT_GT (upright.coverageAt (white, { 324.5f, 380.5f }), 0.9f);
    EXPECT_TRUE (upright.untouchedAt ({ 324.5f, 382.5f }));
    EXPECT_TRUE (upright.untouchedAt ({ 321.5f, 375.5f }));
}

TEST_F (RenderedEditor, LevelSliderShowsGreyTrackCyanValueAndWhiteThumb)
{
    // inputSlider at (16, 455), 178 by 15: the track runs from x 31 to 179 at y 462.5.
    struct Case { const char* name; float inputDb; float thumbX; };

    const Case cases[] { { "minimum", -12.0f, 31.0f }, { "middle", 0.0f, 105.0f }, { "maximum", 12.0f, 179.0f } };

    for (const auto& c : cases)
    {
        setPlainValue (processor, Parameters::inputId, c.inputDb);
        const auto level = render (juce::String ("level-slider-") + c.name);
        const auto rowAt = [] (float x) { return juce::Point<float> (x, 462.5f); };

        EXPECT_EQ (level.at (rowAt (c.thumbX)), white) << c.name;
        EXPECT_EQ (level.at (rowAt (c.thumbX) + juce::Point<float> (0.0f, -6.0f)), white) << c.name;

        for (float x = 33.0f; x < 178.0f; x += 5.0f)
        {
            if (std::abs (x - c.thumbX) < 9.0f)
                continue;

            const auto expected = x < c.thumbX ? cyan : grey;
            EXPECT_NEAR (coverage (expected, level.skinAt (rowAt (x)), level.at (rowAt (x))), 1.0f, 0.03f)
                << c.name << " at x " << x;
        }

        // 2 pixels thick, rounded ends reaching one pixel past each end of the track.
        EXPECT_TRUE (level.untouchedAt (rowAt (c.thumbX < 100.0f ? 170.0f : 60.0f) + juce::Point<float> (0.0f, 2.0f)))
            << c.name;
        for (auto outside : { 28.5f, 182.5f })
        {
            if (std::abs (outside - c.thumbX) > 9.0f)
            {
                EXPECT_TRUE (level.untouchedAt (rowAt (outside))) << c.name << " at x " << outside;
            }
        }
    }
}

TEST_F (RenderedEditor, SyncToggleIsAGreyRingWhenOffAndAWhiteDiscWhenOn)
{
    // syncButton at (673, 302): the 10-pixel circle sits at (0, 1.75) inside it.
    const juce::Point<float> centre { 678.5f, 308.5f };
    const juce::Point<float> ringTop { 678.5f, 303.5f };

    setPlainValue (processor, Parameters::speedSyncId, 0.0f);
    const auto off = render ("sync-off");
    EXPECT_TRUE (off.untouchedAt (centre));
    EXPECT_GT (off.coverageAt (grey, ringTop), 0.4f);

    setPlainValue (processor, Parameters::speedSyncId, 1.0f);
    const auto on = render ("sync-on");
    EXPECT_EQ (on.at (centre), white);
    EXPECT_EQ (on.at (centre + juce::Point<float> (-3.0f, 3.0f)), white);
}

TEST_F (RenderedEditor, WritesADetailedPictureForPeople)
{
    setPlainValue (processor, Parameters::angleId, 60.0f);
    setPhase (0.35f);
    const auto picture = render ("editor-detail-2x", 2.0f);
    EXPECT_EQ (picture.image.getWidth(), 1600);
    EXPECT_EQ (picture.image.getHeight(), 1000);
}
