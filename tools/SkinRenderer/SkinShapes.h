#pragma once

#include <juce_graphics/juce_graphics.h>

// The panel's recurring parts. Sizes are in editor pixels; paths and points are in skin pixels.
namespace SkinShapes
{
    juce::Path roundedBox (juce::Rectangle<float> editorArea, float editorCorner);
    juce::Path disc (juce::Point<float> editorCentre, float editorRadius);
    juce::ColourGradient vertical (juce::Colour top, juce::Colour bottom, juce::Rectangle<float> skinArea);

    // Shadow cast inside a shape by its upper rim.
    void drawInnerShadow (juce::Graphics& g, const juce::Path& shape, juce::Colour colour,
                          float editorRadius, juce::Point<float> editorOffset);

    // A sunken place: a lit lower lip around it, a dark floor and the shadow of its upper rim.
    void drawRecess (juce::Graphics& g, const juce::Path& shape, float editorDepth);

    // A plate that stands slightly off the panel: a soft shadow below, a lit top edge.
    void drawRaisedPlate (juce::Graphics& g, const juce::Path& shape, juce::Colour top, juce::Colour bottom);

    // A line cut into the panel: a dark groove with a lit lower edge.
    void drawEngraving (juce::Graphics& g, const juce::Path& shape);

    // A countersunk hex screw.
    void drawScrew (juce::Graphics& g, juce::Point<float> editorCentre);

    // Marks around a knob over JUCE's default rotary range, which the editor's knobs keep.
    struct KnobScale
    {
        float innerRadius, minorLength, majorLength, thickness;
        int marks, majorEvery;
    };

    void drawScale (juce::Graphics& g, juce::Point<float> editorCentre, const KnobScale& scale);
}
