#pragma once

#include "CaptionLabel.h"
#include "Parameters.h"
#include "PassLineRepaints.h"
#include "PluginProcessor.h"
#include "RepaintTimer.h"
#include "ScaledSkin.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <memory>

// The plug-in window: a fixed 800 by 500 face over the skin, with the controls bound to
// the parameters. Its drawing lives in EditorLookAndFeels.cpp (controls) and paint (the
// skin, the pass line and the phase circle).
class WendrelAudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    WendrelAudioProcessorEditor (WendrelAudioProcessor& p, juce::AudioProcessorValueTreeState& vts);
    ~WendrelAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;

    class LargeRotarySliderLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        LargeRotarySliderLookAndFeel();
        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    };

    class SmallRotarySliderLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        SmallRotarySliderLookAndFeel();
        void drawRotarySlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float rotaryStartAngle, float rotaryEndAngle, juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    };

    class HorizontalSliderLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        HorizontalSliderLookAndFeel();
        void drawLinearSlider (juce::Graphics&, int x, int y, int width, int height, float sliderPos,
                               float minSliderPos, float maxSliderPos, juce::Slider::SliderStyle,
                               juce::Slider&) override;
        int getSliderThumbRadius (juce::Slider&) override;
        juce::Slider::SliderLayout getSliderLayout (juce::Slider&) override;
    };

    class SyncButtonLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        SyncButtonLookAndFeel();
        void drawToggleButton (juce::Graphics&, juce::ToggleButton&, bool shouldDrawButtonAsHighlighted,
                               bool shouldDrawButtonAsDown) override;
        void drawTickBox (juce::Graphics&, juce::Component&, float x, float y, float w, float h, bool ticked,
                          bool isEnabled, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    };

    class BigLabelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        BigLabelLookAndFeel();
        void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
        void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    };

    class SmallLabelLookAndFeel : public juce::LookAndFeel_V4
    {
    public:
        SmallLabelLookAndFeel();
        void fillTextEditorBackground (juce::Graphics&, int width, int height, juce::TextEditor&) override;
        void drawTextEditorOutline (juce::Graphics&, int width, int height, juce::TextEditor&) override;
    };

private:
    using SliderAttachment = juce::AudioProcessorValueTreeState::SliderAttachment;
    using ButtonAttachment = juce::AudioProcessorValueTreeState::ButtonAttachment;

    enum class ControlKind { rotaryKnob, levelSlider, syncToggle };
    enum class CaptionFont { none, small, level, knob };

    // One control with its caption: what set-up, layout and the destructor do with it.
    // The toggle has no caption, and no slider or slider attachment.
    struct ControlRow
    {
        ControlKind kind;
        juce::Component& control;
        juce::Slider* slider;
        std::unique_ptr<SliderAttachment>* attachment;
        CaptionLabel* caption;
        const Parameters::Info& parameter;
        juce::LookAndFeel& lookAndFeel;
        juce::LookAndFeel* captionLookAndFeel;
        CaptionFont captionFont;
        juce::Rectangle<int> bounds, captionBounds;
    };

    // The controls in set-up order, which is the order in which they stack
    // (EditorControls.cpp).
    std::array<ControlRow, 10> controlTable();

    void initializeControls();

    // Set-up steps shared by the controls of one kind (EditorControls.cpp).
    void setUpRotaryKnob (const ControlRow&);
    void setUpLevelSlider (const ControlRow&);
    void attachSlider (const ControlRow&);
    void setUpCaption (const ControlRow&, const juce::Font& font);
    void setUpSyncToggle (const ControlRow&);
    void showSpeedPairForSync();

    // The angle and phase as paint draws them now.
    PassLineRepaints::Marks readPassMarks() const;

    friend struct EditorPaintTestAccess;

    // Declaration order matters: attachments die before their components, the
    // look-and-feels before every component, and the timer after all of them.
    juce::AudioProcessorValueTreeState& valueTreeState;
    WendrelAudioProcessor& audioProcessor;
    std::unique_ptr<RepaintTimer> repaintTimer;

    juce::Slider inputSlider, mixSlider, outputSlider;
    std::unique_ptr<SliderAttachment> inputAttachment, mixAttachment, outputAttachment;
    CaptionLabel inputLabel, mixLabel, outputLabel;

    juce::Slider angleSlider, speedBpmSlider, speedFreeSlider, volSlider, pitchSlider, verbSlider;
    std::unique_ptr<SliderAttachment> angleAttachment, speedBpmAttachment, speedFreeAttachment, volAttachment,
        pitchAttachment, verbAttachment;
    CaptionLabel angleLabel, speedBpmLabel, speedFreeLabel, volLabel, pitchLabel, verbLabel;

    juce::ToggleButton syncButton;
    std::unique_ptr<ButtonAttachment> syncAttachment;

    LargeRotarySliderLookAndFeel largeRotaryLookAndFeel;
    SmallRotarySliderLookAndFeel smallRotaryLookAndFeel;
    HorizontalSliderLookAndFeel horizontalSliderLookAndFeel;
    SyncButtonLookAndFeel syncButtonLookAndFeel;
    BigLabelLookAndFeel bigLabelLookAndFeel;
    SmallLabelLookAndFeel smallLabelLookAndFeel;

    // What paint keeps between frames: the skin at the size and scale it was last drawn
    // at, and what the timer must repaint of the pass line and circle.
    ScaledSkin scaledSkin;
    PassLineRepaints passLineRepaints { readPassMarks() };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WendrelAudioProcessorEditor)
};
