#include "PluginEditor.h"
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
    angleSlider.setBounds (55, 168, 100, 100);
    angleLabel.setBounds (56, 275, 100, 20);
    speedBpmSlider.setBounds (644, 168, 100, 100);
    speedBpmLabel.setBounds (645, 275, 100, 20);
    speedFreeSlider.setBounds (644, 168, 100, 100);
    speedFreeLabel.setBounds (645, 275, 100, 20);
    syncButton.setBounds (673, 302, 50, 20);
    volSlider.setBounds (306, 366, 37, 37);
    volLabel.setBounds (291, 404, 70, 20);
    pitchSlider.setBounds (381, 366, 37, 37);
    pitchLabel.setBounds (366, 404, 70, 20);
    verbSlider.setBounds (456, 366, 37, 37);
    verbLabel.setBounds (441, 404, 70, 20);
    inputSlider.setBounds (16, 455, 178, 15);
    inputLabel.setBounds (56, 473, 100, 20);
    mixSlider.setBounds (311, 455, 178, 15);
    mixLabel.setBounds (350, 473, 100, 20);
    outputSlider.setBounds (605, 455, 178, 15);
    outputLabel.setBounds (645, 473, 100, 20);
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
