#include "PluginEditor.h"
#include "BinaryData.h"
#include "EditorFonts.h"
#include "Parameters.h"

void WendrelAudioProcessorEditor::initializeControls()
{
    // Typefaces are made once per process; every editor builds its own fonts from them.
    static const juce::Typeface::Ptr regularTypeface =
        juce::Typeface::createSystemTypefaceFor (BinaryData::DMSansRegular_ttf, BinaryData::DMSansRegular_ttfSize);
    const auto smallCaptionFont = makeFont (regularTypeface, 13.0f);

    static const juce::Typeface::Ptr levelTypeface =
        juce::Typeface::createSystemTypefaceFor (BinaryData::DMSansRegular_ttf, BinaryData::DMSansRegular_ttfSize);
    const auto levelCaptionFont = makeFont (levelTypeface, 17.0f);

    static const juce::Typeface::Ptr boldTypeface =
        juce::Typeface::createSystemTypefaceFor (BinaryData::DMSansBold_ttf, BinaryData::DMSansBold_ttfSize);
    const auto knobCaptionFont = makeFont (boldTypeface, 18.0f);

    setUpRotaryKnob (angleSlider, largeRotaryLookAndFeel, angleAttachment, Parameters::angleId, angleLabel, "ANGLE");
    setUpCaption (angleLabel, "ANGLE", knobCaptionFont, bigLabelLookAndFeel, Parameters::angleId);

    setUpRotaryKnob (speedBpmSlider, largeRotaryLookAndFeel, speedBpmAttachment, Parameters::speedBpmId,
                     speedBpmLabel, "SPEED");
    setUpCaption (speedBpmLabel, "SPEED", knobCaptionFont, bigLabelLookAndFeel, Parameters::speedBpmId);

    setUpRotaryKnob (speedFreeSlider, largeRotaryLookAndFeel, speedFreeAttachment, Parameters::speedFreeId,
                     speedFreeLabel, "SPEED");
    setUpCaption (speedFreeLabel, "SPEED", knobCaptionFont, bigLabelLookAndFeel, Parameters::speedFreeId);

    syncButton.setLookAndFeel (&syncButtonLookAndFeel);
    syncButton.setButtonText ("Sync");
    syncButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    syncButton.setToggleable (true);

    // A click toggles it; keyboard focus stays off it, so a Return or space meant for a
    // caption, or for the host, can never toggle the tempo sync.
    syncButton.setWantsKeyboardFocus (false);
    addAndMakeVisible (syncButton);
    syncAttachment = std::make_unique<ButtonAttachment> (valueTreeState, Parameters::speedSyncId, syncButton);

    // The attachment has just set the toggle without a handler in place, so the
    // initial visibility is set here rather than by the toggle's handler.
    showSpeedPairForSync();
    installSyncHandler();

    setUpRotaryKnob (volSlider, smallRotaryLookAndFeel, volAttachment, Parameters::volId, volLabel, "VOL");
    setUpCaption (volLabel, "VOL", smallCaptionFont, smallLabelLookAndFeel, Parameters::volId);

    setUpRotaryKnob (pitchSlider, smallRotaryLookAndFeel, pitchAttachment, Parameters::pitchId, pitchLabel, "PITCH");
    setUpCaption (pitchLabel, "PITCH", smallCaptionFont, smallLabelLookAndFeel, Parameters::pitchId);

    setUpRotaryKnob (verbSlider, smallRotaryLookAndFeel, verbAttachment, Parameters::verbId, verbLabel, "VERB");
    setUpCaption (verbLabel, "VERB", smallCaptionFont, smallLabelLookAndFeel, Parameters::verbId);

    setUpLevelSlider (inputSlider, inputAttachment, Parameters::inputId, inputLabel, "IN");
    setUpCaption (inputLabel, "IN", levelCaptionFont, bigLabelLookAndFeel, Parameters::inputId);

    setUpLevelSlider (mixSlider, mixAttachment, Parameters::mixId, mixLabel, "MIX");
    setUpCaption (mixLabel, "MIX", levelCaptionFont, bigLabelLookAndFeel, Parameters::mixId);

    setUpLevelSlider (outputSlider, outputAttachment, Parameters::outputId, outputLabel, "OUT");
    setUpCaption (outputLabel, "OUT", levelCaptionFont, bigLabelLookAndFeel, Parameters::outputId);
}

void WendrelAudioProcessorEditor::setUpRotaryKnob (juce::Slider& knob, juce::LookAndFeel& lookAndFeel,
                                                   std::unique_ptr<SliderAttachment>& attachment,
                                                   const juce::String& parameterId, juce::Label& caption,
                                                   const juce::String& captionText)
{
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setLookAndFeel (&lookAndFeel);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 40, 80);
    knob.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (knob);

    // Made before the handlers exist, so taking the parameter's value runs none of them.
    attachment = std::make_unique<SliderAttachment> (valueTreeState, parameterId, knob);
    installSliderHandlers (knob, caption, parameterId, captionText);
}

void WendrelAudioProcessorEditor::setUpLevelSlider (juce::Slider& slider, std::unique_ptr<SliderAttachment>& attachment,
                                                    const juce::String& parameterId, juce::Label& caption,
                                                    const juce::String& captionText)
{
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 40, 80);
    slider.setLookAndFeel (&horizontalSliderLookAndFeel);
    slider.setColour (juce::Slider::thumbColourId, juce::Colours::white);
    slider.setColour (juce::Slider::trackColourId, juce::Colours::white);
    slider.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (slider);

    attachment = std::make_unique<SliderAttachment> (valueTreeState, parameterId, slider);
    installSliderHandlers (slider, caption, parameterId, captionText);
}

void WendrelAudioProcessorEditor::setUpCaption (juce::Label& caption, const juce::String& captionText,
                                                const juce::Font& font, juce::LookAndFeel& lookAndFeel,
                                                const juce::String& parameterId)
{
    caption.setText (captionText, juce::dontSendNotification);
    caption.setFont (font);
    caption.setJustificationType (juce::Justification::centred);
    caption.setHasFocusOutline (false);
    // A single click edits; losing focus keeps what was typed.
    caption.setEditable (true, false, false);
    caption.setLookAndFeel (&lookAndFeel);
    addAndMakeVisible (caption);

    installCaptionHandlers (caption, parameterId, captionText);
}

void WendrelAudioProcessorEditor::showSpeedPairForSync()
{
    // The parameter's own value (see getPlainValue): the toggle's handler runs before the
    // value-tree state has taken a change made on this thread over. Exactly 0.5 is off.
    const auto synced = getPlainValue (Parameters::speedSyncId) > 0.5f;

    speedBpmSlider.setVisible (synced);
    speedFreeSlider.setVisible (! synced);
    speedBpmLabel.setVisible (synced);
    speedFreeLabel.setVisible (! synced);
}
