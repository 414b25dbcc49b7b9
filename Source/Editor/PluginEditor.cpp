#include "PluginEditor.h"
#include "EditorLayout.h"
#include "Parameters.h"
#include "PassLine.h"

WendrelAudioProcessorEditor::WendrelAudioProcessorEditor (WendrelAudioProcessor& p,
                                                          juce::AudioProcessorValueTreeState& vts)
    : juce::AudioProcessorEditor (p), valueTreeState (vts), audioProcessor (p)
{
    initializeControls();
    setSize (800, 500);

    // Started last, so no repaint can reach a half-built editor.
    repaintTimer = std::make_unique<RepaintTimer> (*this, [this] { return passLineRepaints.takeChangedArea (readPassMarks()); });
    repaintTimer->startTimer (8);
}

WendrelAudioProcessorEditor::~WendrelAudioProcessorEditor()
{
    // The look-and-feel members die before the components; no component may still
    // point at one when it goes.
    for (auto* component : std::initializer_list<juce::Component*> {
             &inputSlider, &inputLabel, &mixSlider, &mixLabel, &outputSlider, &outputLabel,
             &angleSlider, &angleLabel, &speedBpmSlider, &speedBpmLabel, &speedFreeSlider, &speedFreeLabel,
             &syncButton, &volSlider, &volLabel, &pitchSlider, &pitchLabel, &verbSlider, &verbLabel })
        component->setLookAndFeel (nullptr);
}

void WendrelAudioProcessorEditor::resized()
{
    // Fixed places that match the skin's artwork; the window never changes size.
    using namespace EditorLayout;

    angleSlider.setBounds (angleKnob);
    angleLabel.setBounds (angleCaption);
    speedBpmSlider.setBounds (speedKnob);
    speedBpmLabel.setBounds (speedCaption);
    speedFreeSlider.setBounds (speedKnob);
    speedFreeLabel.setBounds (speedCaption);
    syncButton.setBounds (syncToggle);
    volSlider.setBounds (smallKnobs[0]);
    volLabel.setBounds (smallCaptions[0]);
    pitchSlider.setBounds (smallKnobs[1]);
    pitchLabel.setBounds (smallCaptions[1]);
    verbSlider.setBounds (smallKnobs[2]);
    verbLabel.setBounds (smallCaptions[2]);
    inputSlider.setBounds (levelSliders[0]);
    inputLabel.setBounds (levelCaptions[0]);
    mixSlider.setBounds (levelSliders[1]);
    mixLabel.setBounds (levelCaptions[1]);
    outputSlider.setBounds (levelSliders[2]);
    outputLabel.setBounds (levelCaptions[2]);
}

void WendrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto marks = readPassMarks();
    passLineRepaints.painted (marks);

    // The skin and the line come as pixels made beforehand; only the circle is drawn here.
    scaledSkin.draw (g, getLocalBounds(), marks.angle);

    const auto line = PassLine::forAngle (marks.angle);
    g.setColour (juce::Colour::fromString ("FF00d1ff"));
    g.drawEllipse (PassLine::circleBounds (line, marks.phase), 3.0f);
}

PassLineRepaints::Marks WendrelAudioProcessorEditor::readPassMarks() const
{
    // The phase is read without a lock while the audio thread moves on: at worst the
    // circle lags a frame.
    return { valueTreeState.getRawParameterValue (Parameters::angleId)->load(), audioProcessor.getEnginePhase() };
}
