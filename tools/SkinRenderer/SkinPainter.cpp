/*
 * Paints the whole skin into one ARGB image at four times the editor's size. render first lays
 * down the panel and the side plates. It then closes that Graphics context and passes the
 * faceplate's pixel bounds to applyBrushedTexture. A new context then draws the vignette, header
 * text, screws, display and control places over the result, so these later layers sit on top of
 * the texture step. Every draw method takes its places in editor pixels, from Area here or from
 * SkinLayout, and converts them with sk just before drawing. Order matters, because each layer
 * paints over the one before it.
 */
#include "SkinPainter.h"

#include "BrushedTexture.h"
#include "SkinLayout.h"
#include "SkinShapes.h"
#include "SkinStyle.h"

using SkinStyle::sk;
namespace Palette = SkinStyle::Palette;
using namespace SkinShapes;

namespace
{
    // The places of the panel's parts, in editor pixels.
    namespace Area
    {
        // Header and footer share the faceplate's left edge and width. The header starts at its
        // top (4), and the footer ends at its bottom (436 + 60 = 496 = 4 + 492).
        const juce::Rectangle<float> faceplate { 4.0f, 4.0f, 792.0f, 492.0f };
        const juce::Rectangle<float> header { 4.0f, 4.0f, 792.0f, 56.0f };
        const juce::Rectangle<float> footer { 4.0f, 436.0f, 792.0f, 60.0f };
        // The display runs from x 178 to 621.25. That leaves a 4-pixel gap to the left plate's
        // right edge (36 + 138 = 174) and to the right plate's left edge (625.25).
        const juce::Rectangle<float> display { 178.0f, 100.0f, 443.25f, 247.5f };
        const juce::Rectangle<float> leftPlate { 36.0f, 100.0f, 138.0f, 247.5f };
        const juce::Rectangle<float> rightPlate { 625.25f, 100.0f, 138.0f, 247.5f };
        constexpr float cornerSize = 8.0f;
    }
}

SkinPainter::SkinPainter (juce::Typeface::Ptr regularTypeface, juce::Typeface::Ptr boldTypeface)
    : regular (std::move (regularTypeface)), bold (std::move (boldTypeface))
{
}

juce::Image SkinPainter::render() const
{
    // The image starts cleared to transparent, and drawPanel then fills all of it with the frame
    // colour.
    juce::Image image (juce::Image::ARGB, SkinLayout::skinWidth, SkinLayout::skinHeight, true);

    {
        // This first Graphics lives only in this block, so its drawing is finished before
        // applyBrushedTexture works on the image.
        juce::Graphics g (image);
        drawPanel (g);
        drawSidePlates (g);
    }

    // These are the faceplate's bounds in skin pixels, widened to whole pixels: (16, 16, 3168,
    // 1968). Only the panel and the side plates exist at this point, so nothing drawn later goes
    // through this step.
    applyBrushedTexture (image, sk (Area::faceplate).getSmallestIntegerContainer(), 2.6f, 0x57656e6472656cLL);

    juce::Graphics g (image);
    drawVignette (g);
    drawBrand (g);
    drawScrews (g);
    drawDisplay (g);
    drawLargeKnobPlaces (g);
    drawSmallKnobPlaces (g);
    drawSyncPlace (g);
    drawSliderPlaces (g);
    return image;
}

// editorHeight is scaled to skin pixels, so 24 editor pixels give a 96-pixel font. kerning is
// passed on as JUCE's extra kerning factor.
juce::Font SkinPainter::font (const juce::Typeface::Ptr& typeface, float editorHeight, float kerning) const
{
    // JUCE 7 has no FontOptions: a font is made from the typeface and then sized.
    return juce::Font (typeface).withHeight (sk (editorHeight)).withExtraKerningFactor (kerning);
}

void SkinPainter::drawPanel (juce::Graphics& g) const
{
    // Fills the whole image, so the frame shows in the 4-pixel margin around the faceplate and
    // behind its rounded corners.
    g.fillAll (Palette::frame);

    const auto plate = roundedBox (Area::faceplate, Area::cornerSize);
    g.setGradientFill (vertical (Palette::plateTop, Palette::plateBottom, sk (Area::faceplate)));
    g.fillPath (plate);

    // The clip holds until the function returns, so the header, footer, seams and bevel below all
    // stay inside the rounded faceplate.
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (plate);

    g.setGradientFill (vertical (Palette::headerTop, Palette::headerBottom, sk (Area::header)));
    g.fillRect (sk (Area::header));

    g.setGradientFill (vertical (Palette::footerTop, Palette::footerBottom, sk (Area::footer)));
    g.fillRect (sk (Area::footer));

    // Seams: a dark cut with a lit edge below it, as between two machined parts.
    const auto seam = [&g] (float y, float darkAlpha, float lightAlpha)
    {
        // Each seam is 800 pixels wide and relies on the clip to trim it to the faceplate. It has
        // a 1-pixel dark strip just above y and a 0.75-pixel light strip starting at y.
        g.setColour (juce::Colours::black.withAlpha (darkAlpha));
        g.fillRect (sk (juce::Rectangle<float> (0.0f, y - 1.0f, 800.0f, 1.0f)));
        g.setColour (juce::Colours::white.withAlpha (lightAlpha));
        g.fillRect (sk (juce::Rectangle<float> (0.0f, y, 800.0f, 0.75f)));
    };
    // The header's seam lies at y 60, and the footer's seam below lies at y 436.
    seam (Area::header.getBottom(), 0.7f, 0.07f);

    // The accent colour runs along the header's seam, brightest under the product name.
    {
        // Starts at the faceplate's left edge and runs 420 pixels along the same 0.75-pixel strip
        // as the seam's lit edge.
        const auto seamArea = sk (juce::Rectangle<float> (Area::header.getX(), Area::header.getBottom(), 420.0f, 0.75f));
        juce::ColourGradient accentLine (Palette::accent.withAlpha (0.0f), seamArea.getX(), 0.0f,
                                         Palette::accent.withAlpha (0.0f), seamArea.getRight(), 0.0f, false);
        // Transparent at both ends and strongest 12% along, at about x 4 + 0.12 × 420 ≈ 54, just
        // left of the name's area at x 56.
        accentLine.addColour (0.12, Palette::accent.withAlpha (0.55f));
        g.setGradientFill (accentLine);
        g.fillRect (seamArea);
    }
    seam (Area::footer.getY(), 0.8f, 0.05f);

    // The faceplate's own bevel against the frame.
    g.setGradientFill (vertical (juce::Colours::white.withAlpha (0.18f), juce::Colours::white.withAlpha (0.03f),
                                 sk (Area::faceplate)));
    // This is still inside the faceplate clip, so only the inner half of the 1.5-pixel stroke
    // shows, fading from top to bottom.
    g.strokePath (plate, juce::PathStrokeType (sk (1.5f)));
}

void SkinPainter::drawVignette (juce::Graphics& g) const
{
    // A radial gradient centred at (400, 230) that reaches full darkness at the top-left corner,
    // about 461 pixels away. The stop at 0.45 keeps the inner 208 or so pixels clear.
    const auto centre = sk (juce::Point<float> (400.0f, 230.0f));
    juce::ColourGradient shade (juce::Colours::black.withAlpha (0.0f), centre,
                                juce::Colours::black.withAlpha (0.42f), sk (juce::Point<float> (0.0f, 0.0f)), true);
    shade.addColour (0.45, juce::Colours::black.withAlpha (0.0f));
    g.setGradientFill (shade);
    // Filling the faceplate's shape rather than the whole image leaves the frame undarkened.
    g.fillPath (roundedBox (Area::faceplate, Area::cornerSize));
}

void SkinPainter::drawBrand (juce::Graphics& g) const
{
    // Works out to 4 + 56 / 2 = 32, the header's middle line.
    const auto midY = Area::header.getCentreY();

    // The mark: the pass diamond with its travelling circle, in the accent colour.
    {
        // The mark is a diamond 22 by 13 editor pixels, centred at x 36.
        const auto centre = sk (juce::Point<float> (36.0f, midY));
        const auto rx = sk (11.0f), ry = sk (6.5f);
        juce::Path mark;
        mark.startNewSubPath (centre.translated (-rx, 0.0f));
        mark.lineTo (centre.translated (0.0f, -ry));
        mark.lineTo (centre.translated (rx, 0.0f));
        mark.lineTo (centre.translated (0.0f, ry));
        mark.closeSubPath();

        // Two wide, faint strokes lie under the line. Where both cover, their 10% alphas stack to
        // about 19%.
        for (auto glow : { 6.0f, 3.5f })
        {
            g.setColour (Palette::accent.withAlpha (0.10f));
            g.strokePath (mark, juce::PathStrokeType (sk (glow), juce::PathStrokeType::mitered));
        }
        g.setColour (Palette::accent);
        g.strokePath (mark, juce::PathStrokeType (sk (1.6f), juce::PathStrokeType::mitered));
        // A diagonal from upper left to lower right that stops at 55% of the half-axes, with a
        // 4-pixel dot at its middle.
        g.drawLine ({ centre.translated (-rx * 0.55f, -ry * 0.55f), centre.translated (rx * 0.55f, ry * 0.55f) }, sk (1.0f));
        g.fillEllipse (juce::Rectangle<float> (sk (4.0f), sk (4.0f)).withCentre (centre));
    }

    const auto nameArea = sk (juce::Rectangle<float> (56.0f, Area::header.getY(), 300.0f, Area::header.getHeight()));
    // Each text is drawn twice: first a black copy one pixel lower as a shadow, then the face
    // itself.
    g.setFont (font (bold, 24.0f, 0.22f));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawText ("WENDREL", nameArea.translated (0.0f, sk (1.0f)), juce::Justification::centredLeft, false);
    // nameArea is already in skin pixels, so the reduction is sk (17) at top and bottom. That
    // leaves a 22-pixel band (56 − 34) about the text's middle for the gradient.
    g.setGradientFill (vertical (juce::Colour (0xfff4f7fa), juce::Colour (0xffb9c2cb), nameArea.reduced (0.0f, sk (17.0f))));
    g.drawText ("WENDREL", nameArea, juce::Justification::centredLeft, false);

    // Right-justified to x 776, 20 pixels in from the faceplate's right edge.
    const auto makerArea = sk (juce::Rectangle<float> (560.0f, Area::header.getY(), 216.0f, Area::header.getHeight()));
    g.setFont (font (bold, 12.0f, 0.5f));
    g.setColour (juce::Colours::black.withAlpha (0.6f));
    g.drawText ("TREMMIK", makerArea.translated (0.0f, sk (1.0f)), juce::Justification::centredRight, false);
    g.setColour (Palette::maker);
    g.drawText ("TREMMIK", makerArea, juce::Justification::centredRight, false);
}

void SkinPainter::drawSidePlates (juce::Graphics& g) const
{
    // Both plates are raised plates whose top colour is 12% brighter than the faceplate's, and
    // they are drawn before the texture step.
    for (auto area : { Area::leftPlate, Area::rightPlate })
        drawRaisedPlate (g, roundedBox (area, Area::cornerSize), Palette::plateTop.brighter (0.12f), Palette::plateBottom);
}

void SkinPainter::drawScrews (juce::Graphics& g) const
{
    for (auto area : { Area::leftPlate, Area::rightPlate })
    {
        // Screws sit 9 pixels in from each plate's corners, for example at (45, 109) and (165,
        // 338.5) on the left plate.
        const auto inset = area.reduced (9.0f);
        for (auto corner : { inset.getTopLeft(), inset.getTopRight(), inset.getBottomLeft(), inset.getBottomRight() })
            drawScrew (g, corner);
    }
}

void SkinPainter::drawDisplay (juce::Graphics& g) const
{
    const auto screen = roundedBox (Area::display, Area::cornerSize);
    const auto bounds = sk (Area::display);
    // The recess is drawn before the clip below, so its lit lip, which lies partly outside the
    // screen's edge, is not cut off.
    drawRecess (g, screen, 3.0f);

    juce::Graphics::ScopedSaveState state (g);
    // This clip lasts to the end of the function, so everything after it stays inside the rounded
    // screen.
    g.reduceClipRegion (screen);

    const auto centre = sk (SkinLayout::diamondCentre);
    {
        // Radial from the diamond's centre out to 55% of the screen's width, about 244 pixels.
        // Beyond that the edge colour holds.
        juce::ColourGradient floor (Palette::screenCentre, centre, Palette::screenEdge,
                                    centre.translated (bounds.getWidth() * 0.55f, 0.0f), true);
        g.setGradientFill (floor);
        // Inset by one pixel, which leaves the recess's own well as a thin rim inside the screen's
        // edge.
        g.fillRect (bounds.reduced (sk (1.0f)));
    }

    juce::Path diamond;
    diamond.startNewSubPath (sk (SkinLayout::diamondLeft));
    diamond.lineTo (sk (SkinLayout::diamondTop));
    diamond.lineTo (sk (SkinLayout::diamondRight));
    diamond.lineTo (sk (SkinLayout::diamondBottom));
    diamond.closeSubPath();

    // A floor grid that runs along the diamond's edges, like the ground seen from above at a slant.
    const auto halfWidth = SkinLayout::diamondRight.x - SkinLayout::diamondCentre.x;
    const auto halfHeight = SkinLayout::diamondBottom.y - SkinLayout::diamondCentre.y;
    // Lines stay at least one editor pixel wide so they survive the editor's 4:1 downscale.
    const auto drawGrid = [&] (float alpha)
    {
        // The point at parameter t is centre + (halfWidth·(c − t), slope·halfHeight·t). This is a
        // line through (centre.x + c·halfWidth, centre.y) running parallel to one pair of diamond
        // edges. c steps by quarters from −3 to 3, so the lines with c = ±1 pass through the left
        // and right corners and lie on the four edges.
        for (int i = -12; i <= 12; ++i)
        {
            const auto c = (float) i / 4.0f;
            // Lines with a whole c are major. Because C++'s % gives 0 for −12, −8 and −4, the
            // negative side matches the positive one.
            const auto major = i % 4 == 0;
            g.setColour (Palette::accent.withAlpha (major ? alpha * 1.2f : alpha * 0.6f));
            for (auto slope : { 1.0f, -1.0f })
            {
                const auto at = [&] (float t)
                {
                    return sk (SkinLayout::diamondCentre + juce::Point<float> (halfWidth * (c - t), slope * halfHeight * t));
                };
                // t from −4 to 4 makes each line far longer than the screen, and the clip trims
                // it.
                g.drawLine ({ at (-4.0f), at (4.0f) }, sk (major ? 1.2f : 1.0f));
            }
        }
    };
    // A faint grid over the whole screen. The same grid is drawn again, brighter, inside the
    // diamond below.
    drawGrid (0.035f);
    {
        juce::Graphics::ScopedSaveState inside (g);
        // The inner clip is undone when inside goes out of scope, so the axes and outline after it
        // reach across the whole screen again.
        g.reduceClipRegion (diamond);
        juce::ColourGradient glow (Palette::accent.withAlpha (0.10f), centre,
                                   Palette::accent.withAlpha (0.02f), sk (SkinLayout::diamondLeft), true);
        g.setGradientFill (glow);
        g.fillPath (diamond);
        drawGrid (0.06f);
    }

    // The axes through opposite corners, dashed.
    {
        // Dashes are 3 editor pixels on and 4 off.
        const float dashes[] = { sk (3.0f), sk (4.0f) };
        g.setColour (Palette::engraving.withAlpha (0.16f));
        for (auto [from, to] : { std::pair { SkinLayout::diamondLeft, SkinLayout::diamondRight },
                                 std::pair { SkinLayout::diamondTop, SkinLayout::diamondBottom } })
            g.drawDashedLine ({ sk (from), sk (to) }, dashes, 2, sk (1.0f));
    }

    // The diamond's outline with a soft glow; the pass line's ends travel on it.
    for (auto [width, alpha] : { std::pair { 7.0f, 0.05f }, std::pair { 4.0f, 0.08f }, std::pair { 2.2f, 0.14f } })
    {
        // Three strokes at low alpha, widest and faintest first, with the 1-pixel line drawn on
        // top after the loop.
        g.setColour (Palette::accent.withAlpha (alpha));
        g.strokePath (diamond, juce::PathStrokeType (sk (width), juce::PathStrokeType::mitered));
    }
    g.setColour (Palette::accent.withAlpha (0.55f));
    g.strokePath (diamond, juce::PathStrokeType (sk (1.0f), juce::PathStrokeType::mitered));

    // Angle marks outside the edges every 15 degrees, longer at the corners and the edge middles.
    const juce::Point<float> corners[] = { SkinLayout::diamondLeft, SkinLayout::diamondTop,
                                           SkinLayout::diamondRight, SkinLayout::diamondBottom };
    for (int edge = 0; edge < 4; ++edge)
    {
        const auto from = corners[edge], to = corners[(edge + 1) % 4];
        const auto along = to - from;
        // Turning the edge direction (x, y) into (y, −x) points away from the centre for the
        // corner order left, top, right, bottom in y-down coordinates. Dividing by the length
        // makes it a unit vector.
        const auto outward = juce::Point<float> (along.y, -along.x) / along.getDistanceFromOrigin();
        // Six marks on each of four edges give 24 marks, 15 degrees apart. Step 6 is left out
        // because the next edge's step 0 is the same corner.
        for (int step = 0; step < 6; ++step)
        {
            const auto major = step % 3 == 0;
            auto direction = outward;
            // At a corner the mark points straight away from the centre rather than along one
            // edge's normal.
            if (step == 0)
                direction = (from - SkinLayout::diamondCentre) / (from - SkinLayout::diamondCentre).getDistanceFromOrigin();
            // Marks start 4 pixels outside the edge. They run 7 pixels outward when major (steps 0
            // and 3, the corners and edge middles) and 4 pixels otherwise.
            const auto base = from + along * ((float) step / 6.0f) + direction * 4.0f;
            g.setColour (Palette::engraving.withAlpha (major ? 0.6f : 0.28f));
            g.drawLine ({ sk (base), sk (base + direction * (major ? 7.0f : 4.0f)) }, sk (major ? 1.3f : 1.0f));
        }
    }

    // Small sockets at the corners and a cross at the centre.
    for (auto corner : corners)
    {
        g.setColour (Palette::screenEdge);
        // Each socket is a 5-pixel disc in the screen's edge colour with a 1-pixel accent ring,
        // drawn over the outline's corner.
        g.fillEllipse (juce::Rectangle<float> (sk (5.0f), sk (5.0f)).withCentre (sk (corner)));
        g.setColour (Palette::accent.withAlpha (0.8f));
        g.drawEllipse (juce::Rectangle<float> (sk (5.0f), sk (5.0f)).withCentre (sk (corner)), sk (1.0f));
    }
    g.setColour (Palette::engraving.withAlpha (0.35f));
    g.drawLine ({ centre.translated (-sk (4.0f), 0.0f), centre.translated (sk (4.0f), 0.0f) }, sk (1.0f));
    g.drawLine ({ centre.translated (0.0f, -sk (4.0f)), centre.translated (0.0f, sk (4.0f)) }, sk (1.0f));

    // The left and right ends of the stereo field.
    g.setFont (font (bold, 9.0f, 0.1f));
    g.setColour (Palette::engraving.withAlpha (0.45f));
    // Each letter sits in a 12-pixel box centred 17 pixels below its corner and 2 pixels further
    // out.
    g.drawText ("L", sk (juce::Rectangle<float> (12.0f, 12.0f).withCentre (SkinLayout::diamondLeft.translated (-2.0f, 17.0f))),
                juce::Justification::centred, false);
    g.drawText ("R", sk (juce::Rectangle<float> (12.0f, 12.0f).withCentre (SkinLayout::diamondRight.translated (2.0f, 17.0f))),
                juce::Justification::centred, false);

    // Glass: a faint sheen over the upper half of the screen.
    g.setGradientFill (vertical (juce::Colours::white.withAlpha (0.045f), juce::Colours::white.withAlpha (0.0f),
                                 bounds.withHeight (bounds.getHeight() * 0.5f)));
    // The sheen covers the top half of the screen and fades to clear at the half-way line.
    g.fillRect (bounds.withHeight (bounds.getHeight() * 0.5f));
    // Drawn last, so the rim's shadow darkens the floor, grid and outline alike, with a 5-pixel
    // blur 2 pixels down.
    drawInnerShadow (g, screen, juce::Colours::black.withAlpha (0.9f), 5.0f, { 0.0f, 2.0f });
}

void SkinPainter::drawLargeKnobPlaces (juce::Graphics& g) const
{
    for (auto knob : { SkinLayout::angleKnob, SkinLayout::speedKnob })
    {
        const auto centre = knob.getCentre();
        // The scale's inner radius of 53.5 sits 2 pixels outside the 51.5 recess. With 31 marks
        // and every fifth one major, there are 7 major marks, including both ends.
        drawScale (g, centre, { 53.5f, 3.0f, 5.5f, 1.0f, 31, 5 });
        drawRecess (g, disc (centre, 51.5f), 4.0f);

        // A machined collar the knob sits in.
        g.setColour (juce::Colours::white.withAlpha (0.06f));
        // A 103-pixel circle has radius 51.5, so the collar traces the recess's edge.
        g.drawEllipse (juce::Rectangle<float> (sk (103.0f), sk (103.0f)).withCentre (sk (centre)), sk (1.0f));
    }
}

void SkinPainter::drawSmallKnobPlaces (juce::Graphics& g) const
{
    // One engraved frame holds the row of small knobs and their captions.
    const auto first = SkinLayout::smallKnobs.front(), last = SkinLayout::smallKnobs.back();
    // The frame reaches 40 pixels beyond the centres of the outer small knobs and spans y 356 to
    // 428.
    drawEngraving (g, roundedBox (juce::Rectangle<float> (first.getCentreX() - 40.0f, 356.0f,
                                                          last.getCentreX() - first.getCentreX() + 80.0f, 72.0f), 7.0f));

    for (auto knob : SkinLayout::smallKnobs)
    {
        const auto centre = knob.getCentre();
        // With 11 marks and every fifth one major, the major marks fall at both ends and in the
        // middle. The inner radius of 20.75 is just outside the 19.5 recess.
        drawScale (g, centre, { 20.75f, 1.6f, 2.5f, 1.0f, 11, 5 });
        drawRecess (g, disc (centre, 19.5f), 2.5f);
    }
}

void SkinPainter::drawSyncPlace (juce::Graphics& g) const
{
    const auto toggle = SkinLayout::syncToggle;
    // The toggle's circle sits at its left edge and its text is drawn three pixels high.
    const auto slot = juce::Rectangle<float> (toggle.getX() - 6.0f, toggle.getY() - 3.5f, toggle.getWidth() + 8.0f, 21.0f);
    // A corner size of half the height rounds the ends fully into a pill.
    drawRecess (g, roundedBox (slot, slot.getHeight() * 0.5f), 2.0f);
}

void SkinPainter::drawSliderPlaces (juce::Graphics& g) const
{
    // Cuts between the three slider groups.
    for (size_t i = 0; i + 1 < SkinLayout::levelSliders.size(); ++i)
    {
        // Each cut falls halfway across the gap between neighbouring sliders. It runs from y 448
        // to 484, 12 pixels in from the footer's edges.
        const auto x = (SkinLayout::levelSliders[i].getRight() + SkinLayout::levelSliders[i + 1].getX()) * 0.5f;
        juce::Path cut;
        cut.startNewSubPath (sk (juce::Point<float> (x, Area::footer.getY() + 12.0f)));
        cut.lineTo (sk (juce::Point<float> (x, Area::footer.getBottom() - 12.0f)));
        drawEngraving (g, cut);
    }

    for (auto slider : SkinLayout::levelSliders)
    {
        // Pulling the track in by the thumb radius at each end gives the range the thumb's centre
        // travels, so the end ticks line up with its stops.
        const auto track = slider.reduced (SkinLayout::sliderThumbRadius, 0.0f);
        const auto trackY = slider.getCentreY();

        // The slot overhangs the track by 7 pixels at each end and is 9 pixels tall, centred on
        // the slider's middle.
        const auto slot = juce::Rectangle<float> (track.getX() - 7.0f, trackY - 4.5f, track.getWidth() + 14.0f, 9.0f);
        drawRecess (g, roundedBox (slot, 4.5f), 1.5f);

        // There are 11 ticks at tenths of the track, with i = 0, 5 and 10 major.
        for (int i = 0; i <= 10; ++i)
        {
            const auto x = track.getX() + track.getWidth() * (float) i / 10.0f;
            const auto major = i % 5 == 0;
            g.setColour (Palette::engraving.withAlpha (major ? 0.4f : 0.18f));
            // Ticks stand above the slider's top edge, stopping 2 pixels short of it.
            g.drawLine ({ sk (juce::Point<float> (x, slider.getY() - (major ? 6.0f : 4.5f))),
                          sk (juce::Point<float> (x, slider.getY() - 2.0f)) },
                        sk (1.0f));
        }
    }
}
