#include "PluginEditor.h"
#include "BinaryData.h"
#include "CaptionHandlers.h"
#include "EditorFonts.h"
#include "EditorLayout.h"

std::array<WendrelAudioProcessorEditor::ControlRow, 10> WendrelAudioProcessorEditor::controlTable()
{
    using namespace EditorLayout;
    using Kind = ControlKind;

    return { {
        { Kind::rotaryKnob, angleSlider, &angleSlider, &angleAttachment, &angleLabel, Parameters::find (Parameters::angleId),
          largeRotaryLookAndFeel, &bigLabelLookAndFeel, CaptionFont::knob, angleKnob, angleCaption },
        { Kind::rotaryKnob, speedBpmSlider, &speedBpmSlider, &speedBpmAttachment, &speedBpmLabel, Parameters::find (Parameters::speedBpmId),
          largeRotaryLookAndFeel, &bigLabelLookAndFeel, CaptionFont::knob, speedKnob, speedCaption },
        { Kind::rotaryKnob, speedFreeSlider, &speedFreeSlider, &speedFreeAttachment, &speedFreeLabel, Parameters::find (Parameters::speedFreeId),
          largeRotaryLookAndFeel, &bigLabelLookAndFeel, CaptionFont::knob, speedKnob, speedCaption },
        { Kind::syncToggle, syncButton, nullptr, nullptr, nullptr, Parameters::find (Parameters::speedSyncId),
          syncButtonLookAndFeel, nullptr, CaptionFont::none, syncToggle, {} },
        { Kind::rotaryKnob, volSlider, &volSlider, &volAttachment, &volLabel, Parameters::find (Parameters::volId),
          smallRotaryLookAndFeel, &smallLabelLookAndFeel, CaptionFont::small, smallKnobs[0], smallCaptions[0] },
        { Kind::rotaryKnob, pitchSlider, &pitchSlider, &pitchAttachment, &pitchLabel, Parameters::find (Parameters::pitchId),
          smallRotaryLookAndFeel, &smallLabelLookAndFeel, CaptionFont::small, smallKnobs[1], smallCaptions[1] },
        { Kind::rotaryKnob, verbSlider, &verbSlider, &verbAttachment, &verbLabel, Parameters::find (Parameters::verbId),
          smallRotaryLookAndFeel, &smallLabelLookAndFeel, CaptionFont::small, smallKnobs[2], smallCaptions[2] },
        { Kind::levelSlider, inputSlider, &inputSlider, &inputAttachment, &inputLabel, Parameters::find (Parameters::inputId),
          horizontalSliderLookAndFeel, &bigLabelLookAndFeel, CaptionFont::level, levelSliders[0], levelCaptions[0] },
        { Kind::levelSlider, mixSlider, &mixSlider, &mixAttachment, &mixLabel, Parameters::find (Parameters::mixId),
          horizontalSliderLookAndFeel, &bigLabelLookAndFeel, CaptionFont::level, levelSliders[1], levelCaptions[1] },
        { Kind::levelSlider, outputSlider, &outputSlider, &outputAttachment, &outputLabel, Parameters::find (Parameters::outputId),
          horizontalSliderLookAndFeel, &bigLabelLookAndFeel, CaptionFont::level, levelSliders[2], levelCaptions[2] }
    } };
}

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

    const auto fontFor = [&] (CaptionFont font) -> const juce::Font&
    {
        return font == CaptionFont::small ? smallCaptionFont : font == CaptionFont::level ? levelCaptionFont : knobCaptionFont;
    };

    // In table order, which is the order in which the components stack.
    for (const auto& row : controlTable())
    {
        if (row.kind == ControlKind::syncToggle)
        {
            setUpSyncToggle (row);
            continue;
        }

        if (row.kind == ControlKind::rotaryKnob)
            setUpRotaryKnob (row);
        else
            setUpLevelSlider (row);

        setUpCaption (row, fontFor (row.captionFont));
    }
}

void WendrelAudioProcessorEditor::setUpRotaryKnob (const ControlRow& row)
{
    auto& knob = *row.slider;
    knob.setSliderStyle (juce::Slider::RotaryVerticalDrag);
    knob.setLookAndFeel (&row.lookAndFeel);
    knob.setTextBoxStyle (juce::Slider::NoTextBox, true, 40, 80);
    knob.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (knob);

    attachSlider (row);
}

void WendrelAudioProcessorEditor::setUpLevelSlider (const ControlRow& row)
{
    auto& slider = *row.slider;
    slider.setTextBoxStyle (juce::Slider::NoTextBox, true, 40, 80);
    slider.setLookAndFeel (&row.lookAndFeel);
    slider.setColour (juce::Slider::thumbColourId, juce::Colours::white);
    slider.setColour (juce::Slider::trackColourId, juce::Colours::white);
    slider.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    addAndMakeVisible (slider);

    attachSlider (row);
}

void WendrelAudioProcessorEditor::attachSlider (const ControlRow& row)
{
    // Made before the handlers exist, so taking the parameter's value runs none of them.
    *row.attachment = std::make_unique<SliderAttachment> (valueTreeState, row.parameter.id, *row.slider);
    CaptionHandlers::installSliderHandlers (*row.slider, *row.caption, valueTreeState, row.parameter);
}

void WendrelAudioProcessorEditor::setUpCaption (const ControlRow& row, const juce::Font& font)
{
    auto& caption = *row.caption;
    caption.setText (row.parameter.caption, juce::dontSendNotification);
    caption.setFont (font);
    caption.setJustificationType (juce::Justification::centred);
    caption.setHasFocusOutline (false);
    // A single click edits; losing focus keeps what was typed.
    caption.setEditable (true, false, false);
    caption.setLookAndFeel (row.captionLookAndFeel);
    addAndMakeVisible (caption);

    CaptionHandlers::installCaptionHandlers (caption, valueTreeState, row.parameter);
}

void WendrelAudioProcessorEditor::setUpSyncToggle (const ControlRow& row)
{
    syncButton.setLookAndFeel (&row.lookAndFeel);
    syncButton.setButtonText (row.parameter.caption);
    syncButton.setMouseCursor (juce::MouseCursor::PointingHandCursor);
    syncButton.setToggleable (true);

    // A click toggles it; keyboard focus stays off it, so a Return or space meant for a
    // caption, or for the host, can never toggle the tempo sync.
    syncButton.setWantsKeyboardFocus (false);
    addAndMakeVisible (syncButton);
    syncAttachment = std::make_unique<ButtonAttachment> (valueTreeState, row.parameter.id, syncButton);

    // The attachment has just set the toggle without a handler in place, so the
    // initial visibility is set here rather than by the toggle's handler.
    showSpeedPairForSync();

    // Reads the parameter, not the toggle: the attachment has written it by the time
    // the state change arrives, whether the click came from here or from the host.
    syncButton.onStateChange = [this] { showSpeedPairForSync(); };
}

void WendrelAudioProcessorEditor::showSpeedPairForSync()
{
    // The parameter's own value: the toggle's handler runs before the value-tree state
    // has taken a change made on this thread over. Exactly 0.5 is off.
    const auto synced = CaptionHandlers::getPlainValue (valueTreeState, Parameters::speedSyncId) > 0.5f;

    speedBpmSlider.setVisible (synced);
    speedFreeSlider.setVisible (! synced);
    speedBpmLabel.setVisible (synced);
    speedFreeLabel.setVisible (! synced);
}
