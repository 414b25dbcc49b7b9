/*
 * Renders a sample picture of the editor: the skin image is stretched to the editor size times
 * `scale`, then every control, caption and the pass line are drawn in fixed poses on top. Once the
 * skin is drawn, a scale transform is added, so the later drawing uses unscaled SkinLayout
 * coordinates. The helpers share the same 1.2π-to-2.8π knob sweep and the two fixed colours.
 */
#include "ControlsPreview.h"

#include "SkinLayout.h"

namespace
{
    const juce::Colour cyan { 0xff00d1ff };
    const juce::Colour grey { 0xff8a8a8a };

    void drawLargeKnob (juce::Graphics& g, juce::Rectangle<float> r, float proportion)
    {
        g.setColour (juce::Colours::black);
        g.fillEllipse (r.reduced (1.0f));
        // The angle runs 1.6π across the range: proportion 0 gives 1.2π, 0.5 gives 2π, straight
        // up, and 1 gives 2.8π.
        const auto angle = juce::MathConstants<float>::pi * (1.2f + 1.6f * proportion);
        g.setColour (juce::Colours::white);
        g.fillEllipse (juce::Rectangle<float> (16.0f, 16.0f).withCentre (r.getCentre().getPointOnCircumference (36.0f, angle)));
        g.drawEllipse (r.reduced (1.0f), 1.0f);
    }

    void drawSmallKnob (juce::Graphics& g, juce::Rectangle<float> r, float proportion)
    {
        const auto radius = 14.4f;
        juce::Path pointer;
        // The pointer is built about the origin, from 17.2 to 3.52 units above it, so rotating
        // before translating turns it about the knob centre.
        pointer.addRoundedRectangle (-radius * 0.05f, -radius - 2.8f, radius * 0.1f, radius * 0.95f, 0.2f);
        pointer.applyTransform (juce::AffineTransform::rotation (juce::MathConstants<float>::pi * (1.2f + 1.6f * proportion))
                                    .translated (r.getCentre()));
        g.setColour (juce::Colours::white);
        g.fillPath (pointer);
        g.drawEllipse (r.reduced (1.0f), 1.0f);
    }

    void drawLevelSlider (juce::Graphics& g, juce::Rectangle<float> r, float proportion)
    {
        // Insetting the track by the thumb radius keeps the thumb inside `r` at both ends of the
        // range.
        const auto track = r.reduced (SkinLayout::sliderThumbRadius, 0.0f);
        const auto y = r.getCentreY();
        const auto x = track.getX() + track.getWidth() * proportion;
        g.setColour (grey);
        g.drawLine (track.getX(), y, track.getRight(), y, 2.0f);
        g.setColour (cyan);
        g.drawLine (track.getX(), y, x, y, 2.0f);
        g.setColour (juce::Colours::white);
        g.fillEllipse (juce::Rectangle<float> (15.0f, 15.0f).withCentre ({ x, y }));
    }
}

juce::Image renderControlsPreview (const juce::Image& skin, juce::Typeface::Ptr regular, juce::Typeface::Ptr bold,
                                   float scale)
{
    juce::Image preview (juce::Image::ARGB, juce::roundToInt (SkinLayout::editorWidth * scale),
                         juce::roundToInt (SkinLayout::editorHeight * scale), true);
    juce::Graphics g (preview);
    g.setImageResamplingQuality (juce::Graphics::highResamplingQuality);
    g.drawImage (skin, preview.getBounds().toFloat(), juce::RectanglePlacement::stretchToFit);
    // Added after the skin is drawn, so the skin fills the whole scaled image while the later
    // calls keep layout units.
    g.addTransform (juce::AffineTransform::scale (scale));

    drawLargeKnob (g, SkinLayout::angleKnob, 0.3f);
    drawLargeKnob (g, SkinLayout::speedKnob, 0.6f);
    // The small knobs show 0.25, 0.5, 0.75 and so on; the sliders show 0.8, 0.5 and 0.2.
    for (size_t i = 0; i < SkinLayout::smallKnobs.size(); ++i)
        drawSmallKnob (g, SkinLayout::smallKnobs[i], 0.25f + 0.25f * (float) i);
    for (size_t i = 0; i < SkinLayout::levelSliders.size(); ++i)
        drawLevelSlider (g, SkinLayout::levelSliders[i], 0.8f - 0.3f * (float) i);

    const auto toggle = SkinLayout::syncToggle;
    g.setColour (juce::Colours::white);
    g.fillEllipse (toggle.getX(), toggle.getY() + 1.75f, 10.0f, 10.0f);
    g.setFont (juce::Font (regular).withHeight (14.0f));
    g.drawFittedText ("Sync", juce::Rectangle<float> (toggle.getX() + 15.0f, toggle.getY() - 3.0f, toggle.getWidth(),
                                                      toggle.getHeight()).toNearestInt(),
                      juce::Justification::centredLeft, 1);

    const char* texts[] = { "ANGLE", "SPEED", "VOL", "PITCH", "VERB", "IN", "MIX", "OUT" };
    const float heights[] = { 18.0f, 18.0f, 13.0f, 13.0f, 13.0f, 17.0f, 17.0f, 17.0f };
    // `texts` and `heights` are indexed with the caption index, and the first two captions use the
    // bold face.
    for (size_t i = 0; i < SkinLayout::captions.size(); ++i)
    {
        g.setFont (juce::Font (i < 2 ? bold : regular).withHeight (heights[i]));
        g.drawText (texts[i], SkinLayout::captions[i].bounds, juce::Justification::centred, true);
    }

    // The pass line at 30 degrees with the phase circle a third of the way along.
    const auto a = 30.0f;
    // At 30 degrees, t is about 69.29 and u about 32.83, giving a line from (261.04, 190.92) to
    // (538.21, 256.58); at 90 degrees both ends share x 399.625, so the line is vertical.
    const auto t = a / 180.0f * 415.75f, u = a / 90.0f * 98.5f;
    const juce::Line<float> line (191.75f + t, 223.75f - u, 607.5f - t, 223.75f + u);
    g.drawLine (line, 1.0f);
    // The circle's diameter grows with its position: p 0.35 gives 24.5.
    const auto p = 0.35f, d = 2.0f * p * 35.0f;
    g.setColour (cyan);
    g.drawEllipse (juce::Rectangle<float> (d, d).withCentre (line.getPointAlongLineProportionally (p)), 3.0f);
    return preview;
}
