#pragma once

#include <juce_graphics/juce_graphics.h>

// Draws the editor's background picture at skin resolution: the panel, the header with the
// product name, the display that frames the pass diamond, and the recessed places under every
// knob, slider and the sync toggle. Captions and controls are left to the editor.
class SkinPainter
{
public:
    SkinPainter (juce::Typeface::Ptr regularTypeface, juce::Typeface::Ptr boldTypeface);

    juce::Image render() const;

private:
    void drawPanel (juce::Graphics& g) const;
    void drawVignette (juce::Graphics& g) const;
    void drawBrand (juce::Graphics& g) const;
    void drawSidePlates (juce::Graphics& g) const;
    void drawScrews (juce::Graphics& g) const;
    void drawDisplay (juce::Graphics& g) const;
    void drawLargeKnobPlaces (juce::Graphics& g) const;
    void drawSmallKnobPlaces (juce::Graphics& g) const;
    void drawSyncPlace (juce::Graphics& g) const;
    void drawSliderPlaces (juce::Graphics& g) const;

    juce::Font font (const juce::Typeface::Ptr& typeface, float editorHeight, float kerning) const;

    juce::Typeface::Ptr regular, bold;
};
