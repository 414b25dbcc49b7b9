#include "PluginEditor.h"
#include "EditorColours.h"
#include "PassLine.h"

#include <algorithm>

WendrelAudioProcessorEditor::WendrelAudioProcessorEditor (WendrelAudioProcessor& p,
                                                          juce::AudioProcessorValueTreeState& vts)
    : juce::AudioProcessorEditor (p), valueTreeState (vts), audioProcessor (p)
{
    initializeControls();
    setSize (800, 500);

    // Started last, so no repaint can reach a half-built editor.
    repaintTimer = std::make_unique<RepaintTimer> (*this, [this] { return passLineRepaints.takeChangedArea (readPassMarks()); });
    repaintTimer->start();

    // The line follows the angle knob at once, even while the timer ticks slowly.
    angleSlider.onValueChange = [this, showCaption = std::move (angleSlider.onValueChange)]
    {
        showCaption();
        repaintTimer->changedNow();
    };
}

WendrelAudioProcessorEditor::~WendrelAudioProcessorEditor()
{
    // The look-and-feel members die before the components; no component may still
    // point at one when it goes. The level sliders go first, then the rest in set-up
    // order.
    const auto rows = controlTable();
    const auto firstLevelSlider = (size_t) std::distance (rows.begin(), std::find_if (rows.begin(), rows.end(), [] (const auto& row)
    {
        return row.kind == ControlKind::levelSlider;
    }));

    for (size_t i = 0; i < rows.size(); ++i)
    {
        const auto& row = rows[(firstLevelSlider + i) % rows.size()];
        row.control.setLookAndFeel (nullptr);

        if (row.caption != nullptr)
            row.caption->setLookAndFeel (nullptr);
    }
}

void WendrelAudioProcessorEditor::resized()
{
    // Fixed places that match the skin's artwork; the window never changes size.
    for (const auto& row : controlTable())
    {
        row.control.setBounds (row.bounds);

        if (row.caption != nullptr)
            row.caption->setBounds (row.captionBounds);
    }
}

void WendrelAudioProcessorEditor::paint (juce::Graphics& g)
{
    const auto marks = readPassMarks();
    passLineRepaints.painted (marks);

    // The skin and the line come as pixels made beforehand; only the circle is drawn here.
    scaledSkin.draw (g, getLocalBounds(), marks.angle);

    const auto line = PassLine::forAngle (marks.angle);
    g.setColour (EditorColours::cyan);
    g.drawEllipse (PassLine::circleBounds (line, marks.phase), 3.0f);
}

PassLineRepaints::Marks WendrelAudioProcessorEditor::readPassMarks() const
{
    // The phase is read without a lock while the audio thread moves on: at worst the
    // circle lags a frame.
    return { valueTreeState.getRawParameterValue (Parameters::angleId)->load(), audioProcessor.getEnginePhase() };
}
