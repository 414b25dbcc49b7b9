#pragma once

#include "PassLineRepaints.h"
#include "PluginProcessor.h"
#include "RepaintTimer.h"
#include "ScaledSkin.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>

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

    void initializeControls();

    // Set-up steps shared by the controls of one kind (EditorControls.cpp).
    void setUpRotaryKnob (juce::Slider& knob, juce::LookAndFeel& lookAndFeel,
                          std::unique_ptr<SliderAttachment>& attachment, const juce::String& parameterId,
                          juce::Label& caption, const juce::String& captionText);
    void setUpLevelSlider (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment,
                           const juce::String& parameterId, juce::Label& caption, const juce::String& captionText);
    void setUpCaption (juce::Label& caption, const juce::String& captionText, const juce::Font& font,
                       juce::LookAndFeel& lookAndFeel, const juce::String& parameterId);
    void showSpeedPairForSync();

    // Caption behaviour, one body per kind of handler, installed per control with its
    // parameter and caption (EditorCaptionHandlers.cpp).
    void installSliderHandlers (juce::Slider& control, juce::Label& caption, const juce::String& parameterId,
                                const juce::String& captionText);
    void installCaptionHandlers (juce::Label& caption, const juce::String& parameterId,
                                 const juce::String& captionText);
    void installSyncHandler();

    // Value texts (EditorValueTexts.cpp): what a caption shows for a plain value, what
    // its inline editor offers, and how a committed text reads back (nothing when it
    // names no value). The caption handlers' shared steps are in EditorCaptionHandlers.cpp.
    static juce::String formatMilliseconds (float milliseconds);
    static juce::String formatValue (float value, int decimals, juce::String suffix);
    static juce::String getSyncDivisionName (float index);
    static int findSyncDivisionIndex (juce::String text);
    static juce::String getValueText (const juce::String& parameterId, float value);
    static juce::String getEditText (const juce::String& parameterId, float value);
    static std::optional<float> readTypedValue (const juce::String& parameterId, const juce::String& text,
                                                float currentValue);

    float getPlainValue (const juce::String& parameterId) const;
    void sendTypedValue (const juce::String& parameterId, float value);
    void commitKnobCaption (juce::Label& caption, const juce::String& parameterId, const juce::String& captionText);
    void commitCaption (juce::Label& caption, const juce::String& parameterId, const juce::String& captionText);

    // The angle and phase as paint draws them now.
    PassLineRepaints::Marks readPassMarks() const;

    friend struct EditorTextsTestAccess;
    friend struct EditorPaintTestAccess;

    // Declaration order matters: attachments die before their components, the
    // look-and-feels before every component, and the timer after all of them.
    juce::AudioProcessorValueTreeState& valueTreeState;
    WendrelAudioProcessor& audioProcessor;
    std::unique_ptr<RepaintTimer> repaintTimer;

    juce::Slider inputSlider, mixSlider, outputSlider;
    std::unique_ptr<SliderAttachment> inputAttachment, mixAttachment, outputAttachment;
    juce::Label inputLabel, mixLabel, outputLabel;

    juce::Slider angleSlider, speedBpmSlider, speedFreeSlider, volSlider, pitchSlider, verbSlider;
    std::unique_ptr<SliderAttachment> angleAttachment, speedBpmAttachment, speedFreeAttachment, volAttachment,
        pitchAttachment, verbAttachment;
    juce::Label angleLabel, speedBpmLabel, speedFreeLabel, volLabel, pitchLabel, verbLabel;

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
