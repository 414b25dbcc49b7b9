/*
 * Draws the panel's recurring parts into a Graphics at skin resolution. Each function takes sizes
 * in editor pixels and converts them with sk on entry; vertical is the exception and takes an area
 * already in skin pixels. drawRecess and drawRaisedPlate are built from drawInnerShadow and
 * drawDropShadow. Several functions save and restore the clip so that a shadow or rim stroke shows
 * only inside its shape.
 */
#include "SkinShapes.h"

#include "SkinStyle.h"

namespace SkinShapes
{
using SkinStyle::sk;
namespace Palette = SkinStyle::Palette;

namespace
{
    // JUCE measures these angles clockwise from twelve o'clock. 1.2π is 216°, at lower left, and
    // 2.8π is 504°, the same as 144°, at lower right: a sweep of 288°.
    constexpr float rotaryStart = juce::MathConstants<float>::pi * 1.2f;
    constexpr float rotaryEnd = juce::MathConstants<float>::pi * 2.8f;

    void drawDropShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour,
                         float editorRadius, juce::Point<float> editorOffset)
    {
        // DropShadow takes whole pixels, so the radius and offset in skin pixels are rounded. An
        // editor radius of 6.4 becomes 26.
        juce::DropShadow (colour, juce::roundToInt (sk (editorRadius)), sk (editorOffset).roundToInt()).drawForPath (g, shape);
    }
}

juce::Path roundedBox (juce::Rectangle<float> editorArea, float editorCorner)
{
    juce::Path p;
    p.addRoundedRectangle (sk (editorArea), sk (editorCorner));
    return p;
}

juce::Path disc (juce::Point<float> editorCentre, float editorRadius)
{
    juce::Path p;
    p.addEllipse (juce::Rectangle<float> (sk (editorRadius * 2.0f), sk (editorRadius * 2.0f)).withCentre (sk (editorCentre)));
    return p;
}

juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, juce::Rectangle<float> skinArea)
{
    return juce::ColourGradient::vertical (top, skinArea.getY(), bottom, skinArea.getBottom());
}

void drawInnerShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour,
                      float editorRadius, juce::Point<float> editorOffset)
{
    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (shape);

    // The shadow of everything outside the shape, seen only inside it.
    juce::Path outside;
    // A margin of three blur radii plus the offset's length keeps the shadow of the rectangle's
    // outer edge from reaching the shape. For radius 5 and offset (0, 2) that is 17 editor pixels,
    // or 68 skin pixels.
    outside.addRectangle (shape.getBounds().expanded (sk (editorRadius * 3.0f + editorOffset.getDistanceFromOrigin())));
    outside.addPath (shape);
    // Even-odd filling makes the shape a hole in the rectangle, so the path covers everything
    // outside the shape.
    outside.setUsingNonZeroWinding (false);

    drawDropShadow (g, outside, colour, editorRadius, editorOffset);
}

void drawRecess (juce::Graphics& g, const juce::Path& shape, float editorDepth)
{
    const auto bounds = shape.getBounds();
    const auto lip = sk (1.0f);

    g.setGradientFill (vertical (juce::Colours::black.withAlpha (0.55f), juce::Colours::white.withAlpha (0.10f),
                                 bounds.expanded (lip)));
    // The stroke, 2 editor pixels wide, is centred on the outline, and the fill below covers its
    // inner half. That leaves a 1-pixel ring outside, dark at the top and lit at the bottom.
    g.strokePath (shape, juce::PathStrokeType (lip * 2.0f));

    g.setGradientFill (vertical (Palette::wellTop, Palette::wellBottom, bounds));
    g.fillPath (shape);

    // Depth sets both blur and drop. Depth 4 gives radius 6.4 and a 4-pixel downward offset, so
    // the shadow gathers under the upper rim.
    drawInnerShadow (g, shape, juce::Colours::black.withAlpha (0.85f), editorDepth * 1.6f, { 0.0f, editorDepth });
}

void drawRaisedPlate (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom)
{
    // The shadow goes first so the plate's fill covers the part of it that lies under the plate.
    drawDropShadow (g, shape, juce::Colours::black.withAlpha (0.55f), 7.0f, { 0.0f, 3.0f });

    const auto bounds = shape.getBounds();
    g.setGradientFill (vertical (top, bottom, bounds));
    g.fillPath (shape);

    juce::Graphics::ScopedSaveState state (g);
    g.reduceClipRegion (shape);
    // Within the clip only the inner half of each stroke shows. The light fades out over the top
    // 14 pixels, and the dark fades in over the bottom 10.
    g.setGradientFill (vertical (juce::Colours::white.withAlpha (0.16f), juce::Colours::white.withAlpha (0.0f),
                                 bounds.withHeight (sk (14.0f))));
    g.strokePath (shape, juce::PathStrokeType (sk (1.5f)));
    g.setGradientFill (vertical (juce::Colours::black.withAlpha (0.0f), juce::Colours::black.withAlpha (0.5f),
                                 bounds.withTop (bounds.getBottom() - sk (10.0f))));
    g.strokePath (shape, juce::PathStrokeType (sk (1.5f)));
}

void drawEngraving (juce::Graphics& g, const juce::Path& shape)
{
    g.setColour (juce::Colours::white.withAlpha (0.05f));
    // The light copy is drawn first, 0.75 pixel lower, and the dark line goes over it, so only the
    // light's lower edge shows.
    g.strokePath (shape, juce::PathStrokeType (sk (1.0f)), juce::AffineTransform::translation (0.0f, sk (0.75f)));
    g.setColour (juce::Colours::black.withAlpha (0.45f));
    g.strokePath (shape, juce::PathStrokeType (sk (1.0f)));
}

void drawScrew (juce::Graphics& g, juce::Point<float> editorCentre)
{
    const auto centre = sk (editorCentre);
    const auto head = juce::Rectangle<float> (sk (7.0f), sk (7.0f)).withCentre (centre);
    // The countersink's gradient runs from dark to lit downward, the reverse of the head's, so it
    // reads as a hollow around the head.
    const auto countersink = head.expanded (sk (0.8f));

    g.setGradientFill (vertical (juce::Colours::black.withAlpha (0.6f), juce::Colours::white.withAlpha (0.12f), countersink));
    g.fillEllipse (countersink);
    g.setGradientFill (vertical (Palette::screwTop, Palette::screwBottom, head));
    g.fillEllipse (head);

    juce::Path socket;
    // A hexagon of radius 1.8, rotated by π/6.
    socket.addPolygon (centre, 6, sk (1.8f), juce::MathConstants<float>::pi / 6.0f);
    g.setColour (Palette::screwSocket);
    g.fillPath (socket);
}

void drawScale (juce::Graphics& g, juce::Point<float> editorCentre, const KnobScale& scale)
{
    const auto centre = sk (editorCentre);
    for (int i = 0; i < scale.marks; ++i)
    {
        // There must be at least two marks, because the step divides by marks − 1. With 31 marks
        // the step is 288° / 30 = 9.6°.
        const auto angle = rotaryStart + (rotaryEnd - rotaryStart) * (float) i / (float) (scale.marks - 1);
        const auto major = i % scale.majorEvery == 0;
        // Major marks reach majorLength beyond innerRadius and are drawn 1.4 times as thick.
        const auto outerRadius = scale.innerRadius + (major ? scale.majorLength : scale.minorLength);
        g.setColour (Palette::engraving.withAlpha (major ? 0.55f : 0.25f));
        g.drawLine ({ centre.getPointOnCircumference (sk (scale.innerRadius), angle),
                      centre.getPointOnCircumference (sk (outerRadius), angle) },
                    sk (major ? scale.thickness * 1.4f : scale.thickness));
    }
}
}
