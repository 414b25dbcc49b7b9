// The window, its nineteen controls and how they are set up.

#include "EditorTestHelpers.h"

namespace
{
    // One child's expected bounds in editor pixels; name labels failures.
    struct Placement
    {
        Child child;
        const char* name;
        juce::Rectangle<int> bounds;
    };

    // All nineteen children. Each large knob's caption sits one pixel right and 7 pixels below the
    // knob, e.g. angle: 168 + 100 + 7 = 275. The two speed pairs share bounds, as only one pair
    // shows at a time.
    const Placement placements[] {
        { Child::angleSlider, "angleSlider", { 55, 168, 100, 100 } },
        { Child::angleLabel, "angleLabel", { 56, 275, 100, 20 } },
        { Child::speedBpmSlider, "speedBpmSlider", { 644, 168, 100, 100 } },
        { Child::speedBpmLabel, "speedBpmLabel", { 645, 275, 100, 20 } },
        { Child::speedFreeSlider, "speedFreeSlider", { 644, 168, 100, 100 } },
        { Child::speedFreeLabel, "speedFreeLabel", { 645, 275, 100, 20 } },
        { Child::syncButton, "syncButton", { 673, 302, 50, 20 } },
        { Child::volSlider, "volSlider", { 306, 366, 37, 37 } },
        { Child::volLabel, "volLabel", { 291, 404, 70, 20 } },
        { Child::pitchSlider, "pitchSlider", { 381, 366, 37, 37 } },
        { Child::pitchLabel, "pitchLabel", { 366, 404, 70, 20 } },
        { Child::verbSlider, "verbSlider", { 456, 366, 37, 37 } },
        { Child::verbLabel, "verbLabel", { 441, 404, 70, 20 } },
        { Child::inputSlider, "inputSlider", { 16, 455, 178, 15 } },
        { Child::inputLabel, "inputLabel", { 56, 473, 100, 20 } },
        { Child::mixSlider, "mixSlider", { 311, 455, 178, 15 } },
        { Child::mixLabel, "mixLabel", { 350, 473, 100, 20 } },
        { Child::outputSlider, "outputSlider", { 605, 455, 178, 15 } },
        { Child::outputLabel, "outputLabel", { 645, 473, 100, 20 } },
    };

    struct KnobOrSlider
    {
        Child child;
        // A reference to the id strings in Parameters, not a copy.
        const juce::String& parameterId;
        juce::Slider::SliderStyle style;
    };

    // Six rotary knobs dragged vertically and three horizontal level sliders.
    const KnobOrSlider sliders[] {
        { Child::angleSlider, Parameters::angleId, juce::Slider::RotaryVerticalDrag },
        { Child::speedBpmSlider, Parameters::speedBpmId, juce::Slider::RotaryVerticalDrag },
        { Child::speedFreeSlider, Parameters::speedFreeId, juce::Slider::RotaryVerticalDrag },
        { Child::volSlider, Parameters::volId, juce::Slider::RotaryVerticalDrag },
        { Child::pitchSlider, Parameters::pitchId, juce::Slider::RotaryVerticalDrag },
        { Child::verbSlider, Parameters::verbId, juce::Slider::RotaryVerticalDrag },
        { Child::inputSlider, Parameters::inputId, juce::Slider::LinearHorizontal },
        { Child::mixSlider, Parameters::mixId, juce::Slider::LinearHorizontal },
        { Child::outputSlider, Parameters::outputId, juce::Slider::LinearHorizontal },
    };

    struct Caption
    {
        Child child;
        const char* text;
    };

    // Both speed captions read "SPEED", since only one of them shows.
    const Caption captions[] {
        { Child::angleLabel, "ANGLE" }, { Child::speedBpmLabel, "SPEED" }, { Child::speedFreeLabel, "SPEED" },
        { Child::volLabel, "VOL" },     { Child::pitchLabel, "PITCH" },    { Child::verbLabel, "VERB" },
        { Child::inputLabel, "IN" },    { Child::mixLabel, "MIX" },        { Child::outputLabel, "OUT" },
    };

    using EditorLayout = EditorFixture;
    using EditorControls = EditorFixture;
    using SpeedPair = EditorFixture;
}

TEST_F (EditorLayout, IsAFixedWindowWithEveryControlInItsPlace)
{
    EXPECT_EQ (editor->getWidth(), 800);
    EXPECT_EQ (editor->getHeight(), 500);
    EXPECT_FALSE (editor->isResizable());
    // ASSERT, so a wrong child count stops the test before the placement checks.
    ASSERT_EQ (editor->getNumChildComponents(), numChildren);

    for (const auto& p : placements)
        EXPECT_EQ (child (p.child).getBounds(), p.bounds) << p.name;

    // Another size is never asked for; if the host forces one, the controls stay put.
    editor->setSize (640, 300);
    // resized() is called directly as well, so the layout code runs again even if setSize did not
    // trigger it; bounds must still match the table.
    editor->resized();

    for (const auto& p : placements)
        EXPECT_EQ (child (p.child).getBounds(), p.bounds) << p.name << " after resizing";
}

// Each case reopens the editor with speedSync already set, then checks both speed pairs and the
// toggle.
TEST_F (SpeedPair, NewEditorShowsThePairThatSpeedSyncChooses)
{
    struct Case { const char* name; float speedSync; bool bpmPairShown; };

    // speedSync as a plain value: 1 shows the BPM knob and caption, 0 the free-running pair.
    const Case cases[] { { "sync on", 1.0f, true }, { "sync off", 0.0f, false } };

    for (const auto& c : cases)
    {
        reopenWith (Parameters::speedSyncId, c.speedSync);

        EXPECT_EQ (child (Child::speedBpmSlider).isVisible(), c.bpmPairShown) << c.name;
        EXPECT_EQ (child (Child::speedBpmLabel).isVisible(), c.bpmPairShown) << c.name;
        EXPECT_EQ (child (Child::speedFreeSlider).isVisible(), ! c.bpmPairShown) << c.name;
        EXPECT_EQ (child (Child::speedFreeLabel).isVisible(), ! c.bpmPairShown) << c.name;
        EXPECT_EQ (syncButton().getToggleState(), c.bpmPairShown) << c.name;

        // A sample of controls outside the speed pairs must stay visible either way.
        for (auto other : { Child::angleSlider, Child::syncButton, Child::volLabel, Child::outputSlider })
            EXPECT_TRUE (child (other).isVisible()) << c.name;
    }
}

TEST_F (SpeedPair, FollowsSpeedSyncFromTheHostAndFromAClick)
{
    // Set on the message thread, as a host's own controls or a restored state do: the
    // toggle's attachment reacts at once, before the value-tree state's raw value moves.
    setPlainValue (processor, Parameters::speedSyncId, 0.0f);
    EXPECT_FALSE (syncButton().getToggleState());
    EXPECT_TRUE (child (Child::speedFreeSlider).isVisible());
    EXPECT_FALSE (child (Child::speedBpmSlider).isVisible());

    // The click reaches the parameter through the message loop, so the loop runs for 20 ms before
    // the checks.
    syncButton().triggerClick();
    runMessageLoop (20);

    // The click turned sync from off (0) to on (1).
    EXPECT_EQ (plainValue (processor, Parameters::speedSyncId), 1.0f);
    EXPECT_TRUE (child (Child::speedBpmSlider).isVisible());
    EXPECT_TRUE (child (Child::speedBpmLabel).isVisible());
    EXPECT_FALSE (child (Child::speedFreeSlider).isVisible());
    EXPECT_FALSE (child (Child::speedFreeLabel).isVisible());

    // A change of mouse state alone runs the handler too; it must not swap anything.
    syncButton().setState (juce::Button::buttonOver);
    syncButton().setState (juce::Button::buttonNormal);
    // Still the BPM pair after the mouse state went over and back.
    EXPECT_TRUE (child (Child::speedBpmSlider).isVisible());
    EXPECT_FALSE (child (Child::speedFreeSlider).isVisible());
}

TEST_F (SpeedPair, FollowsARestoredState)
{
    setPlainValue (processor, Parameters::speedSyncId, 0.0f);
    juce::MemoryBlock syncOff;
    // Saved with sync off, to be restored after sync is turned on.
    processor.getStateInformation (syncOff);

    setPlainValue (processor, Parameters::speedSyncId, 1.0f);
    // The BPM pair must show first, so the checks below prove the restore swapped it back.
    ASSERT_TRUE (child (Child::speedBpmSlider).isVisible());

    // Restoring alone, with no message loop run, must update the toggle and both pairs.
    processor.setStateInformation (syncOff.getData(), (int) syncOff.getSize());
    EXPECT_FALSE (syncButton().getToggleState());
    EXPECT_TRUE (child (Child::speedFreeSlider).isVisible());
    EXPECT_TRUE (child (Child::speedFreeLabel).isVisible());
    EXPECT_FALSE (child (Child::speedBpmSlider).isVisible());
    EXPECT_FALSE (child (Child::speedBpmLabel).isVisible());
}

TEST_F (EditorControls, SlidersAreBoundToTheirParametersWithoutTextBoxes)
{
    // Values away from the defaults, so a slider bound to the wrong parameter shows.
    const std::pair<const juce::String&, float> values[] {
        { Parameters::angleId, 123.0f }, { Parameters::speedBpmId, 3.0f }, { Parameters::speedFreeId, 2500.0f },
        { Parameters::volId, 12.5f },    { Parameters::pitchId, 77.0f },   { Parameters::verbId, 3.25f },
        { Parameters::inputId, -7.5f },  { Parameters::mixId, 42.0f },     { Parameters::outputId, 9.0f },
    };

    // Set while no editor exists, so the checks see what a new editor reads at construction, not a
    // change it followed.
    closeEditor();
    for (const auto& [id, value] : values)
        setPlainValue (processor, id, value);
    openEditor();

    for (const auto& s : sliders)
    {
        auto& control = slider (s.child);
        const auto range = processor.apvts.getParameterRange (s.parameterId);

        EXPECT_EQ (control.getSliderStyle(), s.style) << s.parameterId;
        EXPECT_EQ (control.getTextBoxPosition(), juce::Slider::NoTextBox) << s.parameterId;
        // The slider's range must be the parameter's range, start to end.
        EXPECT_EQ (control.getMinimum(), range.start) << s.parameterId;
        EXPECT_EQ (control.getMaximum(), range.end) << s.parameterId;
        // FLOAT_EQ allows for the slider's double value read back as float.
        EXPECT_FLOAT_EQ ((float) control.getValue(), plainValue (processor, s.parameterId)) << s.parameterId;
        EXPECT_TRUE (control.getMouseCursor() == juce::MouseCursor::PointingHandCursor) << s.parameterId;
    }

    // And the other way round: moving a control moves its parameter.
    slider (Child::mixSlider).setValue (64.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (plainValue (processor, Parameters::mixId), 64.0f);
    slider (Child::speedBpmSlider).setValue (20.0, juce::sendNotificationSync);
    EXPECT_FLOAT_EQ (plainValue (processor, Parameters::speedBpmId), 20.0f);
}

TEST_F (EditorControls, CaptionsNameTheirControlsWhateverTheValuesAndEditOnOneClick)
{
    // Non-default values set with the editor closed; captions must still show their names, not
    // these values.
    closeEditor();
    setPlainValue (processor, Parameters::angleId, 270.0f);
    setPlainValue (processor, Parameters::speedFreeId, 3000.0f);
    setPlainValue (processor, Parameters::volId, 0.0f);
    setPlainValue (processor, Parameters::mixId, 10.0f);
    openEditor();

    for (const auto& c : captions)
    {
        auto& caption = label (c.child);

        EXPECT_EQ (caption.getText(), c.text);
        EXPECT_EQ (caption.getJustificationType(), juce::Justification (juce::Justification::centred)) << c.text;
        // One click starts editing, a double click is not needed, and losing focus keeps what was
        // typed.
        EXPECT_TRUE (caption.isEditableOnSingleClick()) << c.text;
        EXPECT_FALSE (caption.isEditableOnDoubleClick()) << c.text;
        EXPECT_FALSE (caption.doesLossOfFocusDiscardChanges()) << c.text;
        EXPECT_FALSE (caption.hasFocusOutline()) << c.text;
        // Captions keep the normal cursor, while sliders and the toggle use the pointing hand.
        EXPECT_TRUE (caption.getMouseCursor() == juce::MouseCursor::NormalCursor) << c.text;
    }

    // The toggle carries the text "Sync" and holds an on or off state.
    EXPECT_EQ (syncButton().getButtonText(), "Sync");
    EXPECT_TRUE (syncButton().isToggleable());
    EXPECT_TRUE (syncButton().getMouseCursor() == juce::MouseCursor::PointingHandCursor);
}
