#include "ScaledSkin.h"
#include "BinaryData.h"
#include "PassLine.h"

void ScaledSkin::draw (juce::Graphics& g, juce::Rectangle<int> area, float lineAngle)
{
    const auto scale = g.getInternalContext().getPhysicalPixelScaleFactor();

    if (scale != imageScale || area.withZeroOrigin() != imageSize)
        remakeSkin (area.withZeroOrigin(), scale);

    if (! skin.isValid())
    {
        drawLine (g, lineAngle);
        return;
    }

    if (backgroundAngle != lineAngle)
        remakeBackground (lineAngle);

    // Size times scale pixels onto as many device pixels: JUCE copies instead of resampling.
    g.drawImage (background, area.toFloat(), juce::RectanglePlacement::stretchToFit);
}

void ScaledSkin::remakeSkin (juce::Rectangle<int> size, float scale)
{
    imageSize = size;
    imageScale = scale;
    backgroundAngle.reset();
    ++numCopiesMade;

    // The image cache decodes the artwork once and lets it go again while no copy is made.
    const auto artwork = juce::ImageCache::getFromMemory (BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize);

    if (! artwork.isValid() || size.isEmpty())
    {
        skin = background = {};
        return;
    }

    skin = juce::Image (juce::Image::ARGB, juce::roundToInt ((float) size.getWidth() * scale),
                        juce::roundToInt ((float) size.getHeight() * scale), true);

    // The transform the artwork would take painted straight into the editor: the stretch
    // onto the area, then the display scale.
    juce::Graphics g (skin);
    g.addTransform (juce::AffineTransform::scale (scale));
    g.drawImage (artwork, size.toFloat(), juce::RectanglePlacement::stretchToFit);
}

void ScaledSkin::remakeBackground (float lineAngle)
{
    backgroundAngle = lineAngle;
    background = skin.createCopy();

    juce::Graphics g (background);
    g.addTransform (juce::AffineTransform::scale (imageScale));
    drawLine (g, lineAngle);
}

void ScaledSkin::drawLine (juce::Graphics& g, float lineAngle)
{
    const auto line = PassLine::forAngle (lineAngle);
    g.setColour (juce::Colours::white);
    g.drawLine (line.getStartX(), line.getStartY(), line.getEndX(), line.getEndY());
}
