// All of the editor's custom drawing of controls: large and small knobs, level
// sliders, the sync toggle, and the inline editors of the captions.

#include "PluginEditor.h"
#include "BinaryData.h"
#include "EditorColours.h"
#include "EditorFonts.h"
#include "EditorLayout.h"

using Editor = WendrelAudioProcessorEditor;

namespace
{
    // Shared by both knob look-and-feels' constructors. With both arc colours transparent, the
    // white thumb is the only visible part of what juce::LookAndFeel_V4::drawRotarySlider draws.
    void setRotaryColours (juce::LookAndFeel& lookAndFeel)
    {
        // Transparent arcs: a knob shows only its own disc, rim and thumb.
        lookAndFeel.setColour (juce::Slider::thumbColourId, juce::Colours::white);
        lookAndFeel.setColour (juce::Slider::rotarySliderOutlineColourId, juce::Colours::transparentWhite);
        lookAndFeel.setColour (juce::Slider::rotarySliderFillColourId, juce::Colours::transparentWhite);
    }

    // Shared by both caption look-and-feels: white text on a transparent background and outline,
    // whether or not the caption is being edited, so the skin artwork shows through behind it.
    void setCaptionColours (juce::LookAndFeel& lookAndFeel)
    {
        lookAndFeel.setColour (juce::Label::textColourId, juce::Colours::white);
        lookAndFeel.setColour (juce::Label::outlineColourId, juce::Colours::transparentWhite);
        lookAndFeel.setColour (juce::Label::backgroundColourId, juce::Colours::transparentWhite);
        lookAndFeel.setColour (juce::Label::outlineWhenEditingColourId, juce::Colours::transparentWhite);
    }

    // A 1 px white ring inset by one pixel, so the stroke, which is centred on the ellipse's edge,
    // stays inside the component. Like the large disc, it is placed from the component's origin,
    // not from the x, y the slider passes.
    void drawRim (juce::Graphics& g, int width, int height)
    {
        g.setColour (juce::Colours::white);
        g.drawEllipse (1.0f, 1.0f, (float) width - 2.0f, (float) height - 2.0f, 1.0f);
    }

    void fillCaptionEditorBackground (juce::LookAndFeel_V4& lookAndFeel, juce::Graphics& g, int width, int height,
                                      juce::TextEditor& textEditor)
    {
        // Centred before the editor's first paint, so typed text never jumps.
        if (textEditor.getJustificationType() != juce::Justification::centred)
            textEditor.setJustification (juce::Justification::centred);

        // The qualified name skips virtual dispatch. A plain call to fillTextEditorBackground
        // would land back in the calling look-and-feel's own override and recurse without end.
        lookAndFeel.juce::LookAndFeel_V2::fillTextEditorBackground (g, width, height, textEditor);
    }
}

//==============================================================================
Editor::LargeRotarySliderLookAndFeel::LargeRotarySliderLookAndFeel()
{
    setRotaryColours (*this);
}

// Order matters: the black disc comes first, then the base drawing, whose white thumb shows on top
// of it, then the rim over both where they meet.
void Editor::LargeRotarySliderLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                            float sliderPos, float rotaryStartAngle,
                                                            float rotaryEndAngle, juce::Slider& slider)
{
    // The disc sits at the component's origin, not at x, y; with no text box they coincide.
    g.setColour (juce::Colours::black);
    g.fillEllipse (1.0f, 1.0f, (float) width - 2.0f, (float) height - 2.0f);

    juce::LookAndFeel_V4::drawRotarySlider (g, x, y, width, height, sliderPos, rotaryStartAngle, rotaryEndAngle,
                                            slider);
    drawRim (g, width, height);
}

juce::Slider::SliderLayout Editor::LargeRotarySliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

//==============================================================================
Editor::SmallRotarySliderLookAndFeel::SmallRotarySliderLookAndFeel()
{
    setRotaryColours (*this);
}

// Draws no disc, only a pointer and the rim, so the skin beneath the knob shows through.
void Editor::SmallRotarySliderLookAndFeel::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height,
                                                            float sliderPos, float rotaryStartAngle,
                                                            float rotaryEndAngle, juce::Slider&)
{
    // Integer halves, product in double: the pointer's size follows the reference drawing exactly.
    const auto radius = (float) (juce::jmin (width / 2, height / 2) * 0.8);
    // sliderPos is the value's proportion from 0 to 1 along the arc. With a start of 1.2π, an end
    // of 2.8π and sliderPos 0.5, toAngle is 2π and the pointer points straight up.
    const auto toAngle = rotaryStartAngle + sliderPos * (rotaryEndAngle - rotaryStartAngle);

    juce::Path pointer;
    // Built pointing up from the origin and centred on x = 0. For a 37 px knob the halves are 18
    // and radius is 14.4. The pointer is then 1.44 wide and runs from y = -17.2 to -3.52, stopping
    // short of the centre.
    pointer.addRoundedRectangle (-radius * 0.1f * 0.5f, (float) (-radius - 2.8), radius * 0.1f, radius * 0.95f, 0.2f);
    // Rotated about the origin first, then moved to the centre of the x, y, width, height area.
    // Translating before rotating would swing the pointer around the component's corner.
    pointer.applyTransform (juce::AffineTransform::rotation (toAngle)
                                .translated ((float) x + (float) width * 0.5f, (float) y + (float) height * 0.5f));

    g.setColour (juce::Colours::white);
    g.fillPath (pointer);
    drawRim (g, width, height);
}

juce::Slider::SliderLayout Editor::SmallRotarySliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

//==============================================================================
Editor::HorizontalSliderLookAndFeel::HorizontalSliderLookAndFeel()
{
    // The grey background colour is the unfilled track. The thumb colour is read back through the
    // slider in drawLinearSlider.
    setColour (juce::Slider::thumbColourId, juce::Colours::white);
    setColour (juce::Slider::backgroundColourId, EditorColours::grey);
}

// Three layers, each drawn over the last: a grey track across the whole width at half height, a
// cyan part from the left end to sliderPos, then a white thumb centred on sliderPos.
void Editor::HorizontalSliderLookAndFeel::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height,
                                                           float sliderPos, float, float, juce::Slider::SliderStyle,
                                                           juce::Slider& slider)
{
    const auto trackY = (float) y + (float) height * 0.5f;
    const juce::Point<float> start ((float) x, trackY);
    const juce::Point<float> end ((float) (x + width), trackY);
    const juce::PathStrokeType stroke (2.0f, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);

    juce::Path backgroundTrack;
    backgroundTrack.startNewSubPath (start);
    backgroundTrack.lineTo (end);
    g.setColour (slider.findColour (juce::Slider::backgroundColourId));
    g.strokePath (backgroundTrack, stroke);

    // What getSliderThumbRadius returns is used as the thumb's full width, giving a 15 px circle.
    const auto thumbWidth = (float) getSliderThumbRadius (slider);

    // The value part keeps its own colour; the slider's track colour is not shown.
    juce::Path valueTrack;
    valueTrack.startNewSubPath (start);
    // For a linear slider, sliderPos is the thumb's x in pixels, so the cyan part ends at the
    // thumb's centre.
    valueTrack.lineTo (sliderPos, trackY);
    g.setColour (EditorColours::cyan);
    g.strokePath (valueTrack, stroke);

    g.setColour (slider.findColour (juce::Slider::thumbColourId));
    g.fillEllipse (juce::Rectangle<float> (thumbWidth, thumbWidth).withCentre ({ sliderPos, trackY }));
}

// The slider keeps this much clear at each end of its value range, and drawLinearSlider also takes
// it as the thumb's diameter.
int Editor::HorizontalSliderLookAndFeel::getSliderThumbRadius (juce::Slider&)
{
    return EditorLayout::levelThumbRadius;
}

juce::Slider::SliderLayout Editor::HorizontalSliderLookAndFeel::getSliderLayout (juce::Slider& slider)
{
    return juce::LookAndFeel_V2::getSliderLayout (slider);
}

//==============================================================================
Editor::SyncButtonLookAndFeel::SyncButtonLookAndFeel()
{
    // The grey tickDisabled colour draws the ring, which is always shown, and the white tick
    // colour fills it when on. The text colour set here is replaced by drawTickBox on each paint.
    setColour (juce::ToggleButton::tickColourId, juce::Colours::white);
    setColour (juce::ToggleButton::tickDisabledColourId, EditorColours::grey);
    setColour (juce::ToggleButton::textColourId, juce::Colours::white);
}

void Editor::SyncButtonLookAndFeel::drawToggleButton (juce::Graphics& g, juce::ToggleButton& button,
                                                     bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    const auto fontSize = juce::jmin (15.0f, (float) button.getHeight() * 0.75f);
    const auto tickWidth = fontSize * 1.1f;

    // Only the height decides where the box goes. For the 20 px toggle, fontSize is min(15, 15) =
    // 15, tickWidth is 16.5 and y is (20 - 16.5) / 2 = 1.75. drawTickBox then ignores the width
    // and height and draws its 10 px circle from that point.
    drawTickBox (g, button, 0.0f, ((float) button.getHeight() - tickWidth) * 0.5f, tickWidth, tickWidth,
                 button.getToggleState(), button.isEnabled(), shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);

    // drawTickBox has just set the text colour on this look-and-feel by the state.
    g.setColour (button.findColour (juce::ToggleButton::textColourId));

    // A function-level static: the typeface is made once per process and held, and every paint
    // builds its 14 px font from it.
    static const juce::Typeface::Ptr regularTypeface =
        juce::Typeface::createSystemTypefaceFor (BinaryData::DMSansRegular_ttf, BinaryData::DMSansRegular_ttfSize);
    g.setFont (makeFont (regularTypeface, 14.0f));

    // Set after the tick box is drawn, so only the text fades when the toggle is disabled.
    if (! button.isEnabled())
        g.setOpacity (0.5f);

    // The text starts 15 px in, clear of the 10 px circle, is raised 3 px, and is fitted to a
    // single line.
    g.drawFittedText (button.getButtonText(), juce::Rectangle<int> (15, -3, button.getWidth(), button.getHeight()),
                      juce::Justification::centredLeft, 1);
}

// Ignores the width, height, enabled, highlight and down arguments: it draws a fixed 10 px grey
// ring, filled white when ticked.
void Editor::SyncButtonLookAndFeel::drawTickBox (juce::Graphics& g, juce::Component& component, float x, float y,
                                                float, float, bool ticked, bool, bool, bool)
{
    g.setColour (component.findColour (juce::ToggleButton::tickDisabledColourId));
    g.drawEllipse (x, y, 10.0f, 10.0f, 1.0f);

    if (ticked)
    {
        g.setColour (component.findColour (juce::ToggleButton::tickColourId));
        g.fillEllipse (x, y, 10.0f, 10.0f);
    }

    // Stored on the look-and-feel itself, not on the button, so the caller's findColour picks it
    // up unless the button has a text colour of its own. It is white when ticked and grey when
    // not.
    setColour (juce::ToggleButton::textColourId, ticked ? juce::Colours::white : EditorColours::grey);
}

//==============================================================================
Editor::BigLabelLookAndFeel::BigLabelLookAndFeel()
{
    setCaptionColours (*this);
}

// Centres the inline editor's text and fills its background through the shared helper.
void Editor::BigLabelLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height,
                                                           juce::TextEditor& textEditor)
{
    fillCaptionEditorBackground (*this, g, width, height, textEditor);
}

// Left empty, so the inline editor shows no outline at all while a caption is being edited.
void Editor::BigLabelLookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&)
{
}

//==============================================================================
Editor::SmallLabelLookAndFeel::SmallLabelLookAndFeel()
{
    // Set up and drawn exactly as BigLabelLookAndFeel; the editor gives this one to the small
    // captions.
    setCaptionColours (*this);
}

void Editor::SmallLabelLookAndFeel::fillTextEditorBackground (juce::Graphics& g, int width, int height,
                                                             juce::TextEditor& textEditor)
{
    fillCaptionEditorBackground (*this, g, width, height, textEditor);
}

void Editor::SmallLabelLookAndFeel::drawTextEditorOutline (juce::Graphics&, int, int, juce::TextEditor&)
{
}
