#include "PluginEditor.h"
#include "EditorLayout.h"
#include "BinaryData.h"
#include "Parameters.h"
#include "PassLine.h"

WendrelAudioProcessorEditor::WendrelAudioProcessorEditor (WendrelAudioProcessor& p,
                                                          juce::AudioProcessorValueTreeState& vts)
    : juce::AudioProcessorEditor (p), valueTreeState (vts), audioProcessor (p)
{
    initializeControls();
    setSize (800, 500);

    // Started last, so no repaint can reach a half-built editor.
    repaintTimer = std::make_unique<RepaintTimer> (*this);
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
    // The image cache decodes the skin once; later paints only scale it.
    const auto skin = juce::ImageCache::getFromMemory (BinaryData::Wendrel_Skin_png, BinaryData::Wendrel_Skin_pngSize);

    if (skin.isValid())
        g.drawImage (skin, getLocalBounds().toFloat(), juce::RectanglePlacement::stretchToFit);

    const auto angle = valueTreeState.getRawParameterValue (Parameters::angleId)->load();
    const auto line = PassLine::forAngle (angle);

    g.setColour (juce::Colours::white);
    g.drawLine (line.getStartX(), line.getStartY(), line.getEndX(), line.getEndY());

    // Read without a lock while the audio thread moves on: at worst the circle lags a frame.
    const auto phase = audioProcessor.getEnginePhase();

    g.setColour (juce::Colour::fromString ("FF00d1ff"));
    g.drawEllipse (PassLine::circleBounds (line, phase), 3.0f);
}
