/*
 * Tests what each slider's caption label shows as the editor is driven by simulated presses,
 * drags, clicks and host parameter changes. At rest a label shows its caption. While the mouse
 * holds or drags its slider, it shows the parameter's value text. A host change moves the slider,
 * but only the speed labels take its value text. The fixture adds pointer targets and a
 * saved-state round trip, and most tests run a table of cases with SCOPED_TRACE naming the failing
 * row.
 */
#include "CaptionTestHelpers.h"

#include <cmath>
#include <thread>

using namespace CaptionControls;

namespace
{
    // Knobs are dragged vertically; any other style is handled as a level slider by thumbOf and
    // movedFrom.
    bool isRotary (const juce::Slider& s) { return s.getSliderStyle() == juce::Slider::RotaryVerticalDrag; }
}

struct SliderCaptions : CaptionFixture
{
    // Where a press leaves the value as it is: a knob anywhere, a level slider on its thumb.
    juce::Point<float> thumbOf (const juce::Slider& s)
    {
        const auto centre = centreOf (s);

        if (isRotary (s))
            return centre;

        // getPositionOfValue measures from the slider's left edge, so getX is added to put the
        // thumb's x in the same space as the centre's y.
        return { (float) s.getX() + s.getPositionOfValue (s.getValue()), centre.y };
    }

    // Restores a saved project in which only the one parameter differs.
    void restoreStateWith (const juce::String& id, float plain)
    {
        // The copy starts from the processor's current state, so every other parameter keeps its
        // value and only the named one differs when the block is loaded back.
        WendrelAudioProcessor saved;
        const auto current = stateOf (processor);
        saved.setStateInformation (current.getData(), (int) current.getSize());
        setPlainValue (saved, id, plain);

        const auto block = stateOf (saved);
        processor.setStateInformation (block.getData(), (int) block.getSize());
    }

    static juce::MemoryBlock stateOf (WendrelAudioProcessor& p)
    {
        juce::MemoryBlock block;
        p.getStateInformation (block);
        return block;
    }

    // A knob turns when dragged up; a level slider follows the pointer to the left.
    juce::Point<float> movedFrom (const juce::Slider& s, juce::Point<float> from)
    {
        // Both directions raise or lower the value by moving 30 pixels; feeding a result back in
        // moves twice as far, which the drag test uses for its second step.
        return isRotary (s) ? from.translated (0.0f, -30.0f) : from.translated (-30.0f, 0.0f);
    }
};

TEST_F (SliderCaptions, APressShowsTheValueTextUntilTheReleaseBringsBackTheCaption)
{
    struct Case { const Control& control; float value; const char* valueText; };

    // The table fixes each control's value text. Free speed at 1065 reads "1.07 s" but at 500
    // reads "500.00 ms". A zero level reads "0 %" on vol but "0.00 %" on mix.
    const Case cases[] {
        { angle, 45.0f, "45 deg" },
        { angle, 0.0f, "0 deg" },
        { speedBpm, 10.0f, "1/8" },
        { speedBpm, 21.0f, "8 BARS" },
        { speedFree, 500.0f, "500.00 ms" },
        { speedFree, 1065.0f, "1.07 s" },
        { vol, 50.0f, "50.00 %" },
        { vol, 0.0f, "0 %" },
        { vol, 0.01f, "0.01 %" },
        { vol, 100.0f, "100.00 %" },
        { pitch, 33.5f, "33.50 %" },
        { verb, 0.0f, "0 %" },
        { input, 0.0f, "0 dB" },
        { input, 0.01f, "0.01 dB" },
        { input, -12.0f, "-12.00 dB" },
        { mix, 0.0f, "0.00 %" },
        { mix, 100.0f, "100.00 %" },
        { output, -3.5f, "-3.50 dB" },
        { output, 12.0f, "12.00 dB" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + " at " + juce::String (c.value));
        makeReachable (c.control);
        hostSets (c.control.id, c.value);

        auto& control = slider (c.control.slider);
        auto& caption = label (c.control.label);
        const auto at = thumbOf (control);

        // A first click ends with the caption, whatever a host change left there.
        press (at);
        release (at);
        EXPECT_EQ (caption.getText(), juce::String (c.control.caption));

        press (at);
        // This confirms the press landed on the slider, so the caption check that follows is made
        // with the control held.
        EXPECT_TRUE (control.isMouseButtonDown());
        EXPECT_EQ (caption.getText(), juce::String (c.valueText));
        // On the thumb, a press may only settle the value on the slider's own grid.
        EXPECT_NEAR (value (c.control.id), c.value, 0.005f) << "the press itself moved the value";

        release (at);
        EXPECT_EQ (caption.getText(), juce::String (c.control.caption));
    }
}

TEST_F (SliderCaptions, TheCaptionFollowsADragUntilTheRelease)
{
    // Every control is dragged, so a drag direction in movedFrom that fails to change any one
    // control's value is caught.
    for (const auto* c : allControls)
    {
        SCOPED_TRACE (c->name);
        makeReachable (*c);

        auto& control = slider (c->slider);
        auto& caption = label (c->label);
        const auto from = thumbOf (control);
        const auto before = value (c->id);

        press (from);
        dragTo (movedFrom (control, from));

        // ASSERT ends the test at the first control that does not move, since the caption checks
        // would then compare against an unchanged value.
        ASSERT_NE (value (c->id), before) << "the drag did not move the control";
        EXPECT_EQ (caption.getText(), ValueTexts::getValueText (Parameters::find (c->id), value (c->id)));

        dragTo (movedFrom (control, movedFrom (control, from)));
        EXPECT_EQ (caption.getText(), ValueTexts::getValueText (Parameters::find (c->id), value (c->id)));

        // Releasing where the second drag ended avoids a further move before the caption is
        // checked.
        release (movedFrom (control, movedFrom (control, from)));
        EXPECT_EQ (caption.getText(), juce::String (c->caption));
    }
}

TEST_F (SliderCaptions, HostChangesWithNoButtonDownMoveTheControlAndReachOnlyTheSpeedCaptions)
{
    enum class From { messageThread, otherThread, restoredState };

    // The speed pairs are tried both shown and hidden: sync on shows the division knob.
    struct Case { const Control& control; float syncOn; float value; From from; const char* shown; };

    // Only speed rows expect a value text: speedFree at 1500 shows "1.50 s", while angle at 90
    // still shows "ANGLE". Rows with syncOn 0 set the division knob while it is hidden, and rows
    // with syncOn 1 set the free knob while it is hidden.
    const Case cases[] {
        { angle, 1.0f, 90.0f, From::messageThread, "ANGLE" },
        { angle, 1.0f, 270.0f, From::otherThread, "ANGLE" },
        { vol, 1.0f, 20.0f, From::messageThread, "VOL" },
        { pitch, 1.0f, 80.0f, From::otherThread, "PITCH" },
        { input, 1.0f, 6.0f, From::messageThread, "IN" },
        { mix, 1.0f, 40.0f, From::otherThread, "MIX" },
        { output, 1.0f, -3.0f, From::messageThread, "OUT" },
        { speedFree, 1.0f, 1500.0f, From::messageThread, "1.50 s" },
        { speedFree, 0.0f, 750.0f, From::otherThread, "750.00 ms" },
        { speedFree, 0.0f, 3000.0f, From::messageThread, "3.00 s" },
        { speedBpm, 1.0f, 14.0f, From::messageThread, "1/4 D" },
        { speedBpm, 0.0f, 20.0f, From::otherThread, "4 BARS" },
        { speedFree, 0.0f, 2500.0f, From::restoredState, "2.50 s" },
        { speedBpm, 1.0f, 3.0f, From::restoredState, "1/32 T" },
        { angle, 1.0f, 180.0f, From::restoredState, "ANGLE" },
        { mix, 1.0f, 25.0f, From::restoredState, "MIX" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + " to " + juce::String (c.value));
        // A fresh editor for each row keeps a value left in a speed caption by an earlier row from
        // satisfying this one.
        reopen();
        hostSets (Parameters::speedSyncId, c.syncOn);

        if (c.from == From::messageThread)
            setPlainValue (processor, c.control.id, c.value);
        else if (c.from == From::otherThread)
            std::thread ([&] { setPlainValue (processor, c.control.id, c.value); }).join();
        else
            restoreStateWith (c.control.id, c.value);

        auto& control = slider (c.control.slider);
        // The loop is pumped until the slider reaches the value, so updates from another thread or
        // a restored state can arrive before the checks.
        runMessageLoop (1000, [&] { return std::abs (control.getValue() - c.value) < 1.0e-6; });

        EXPECT_DOUBLE_EQ (control.getValue(), c.value);
        EXPECT_EQ (label (c.control.label).getText(), juce::String (c.shown));
    }
}

TEST_F (SliderCaptions, AHostChangeWhileTheMouseHoldsAnotherControlLeavesTheCaption)
{
    // Vol is held at its default of 50. Its label shows the value text while the host's changes to
    // angle and output leave those captions alone.
    const auto at = thumbOf (slider (Child::volSlider));
    press (at);
    setPlainValue (processor, Parameters::angleId, 200.0f);
    setPlainValue (processor, Parameters::outputId, 6.0f);

    EXPECT_EQ (label (Child::angleLabel).getText(), "ANGLE");
    EXPECT_EQ (label (Child::outputLabel).getText(), "OUT");
    EXPECT_EQ (label (Child::volLabel).getText(), "50.00 %");
    release (at);
}

TEST_F (SliderCaptions, ASpeedCaptionKeepsAHostValueUntilADragOfItsKnobEnds)
{
    hostSets (Parameters::speedSyncId, 0.0f);
    hostSets (Parameters::speedFreeId, 1500.0f);

    auto& caption = label (Child::speedFreeLabel);
    EXPECT_EQ (caption.getText(), "1.50 s");

    // Clicks on other controls and an edit closed with Escape must not clear the host's value from
    // the speed caption.
    click (slider (Child::angleSlider));
    click (label (Child::volLabel));
    endEdit (label (Child::volLabel), Close::escape);
    EXPECT_EQ (caption.getText(), "1.50 s");

    // Only a click on the free speed knob itself brings its caption back.
    click (slider (Child::speedFreeSlider));
    EXPECT_EQ (caption.getText(), "SPEED");
}

TEST_F (SliderCaptions, ClickingTheSyncToggleSwapsTheSpeedPairsAndHoveringOrHoldingDoesNot)
{
    auto& toggle = syncButton();
    const auto at = centreOf (toggle);
    const auto bpmShown = [this] { return slider (Child::speedBpmSlider).isVisible() && label (Child::speedBpmLabel).isVisible(); };
    const auto freeShown = [this] { return slider (Child::speedFreeSlider).isVisible() && label (Child::speedFreeLabel).isVisible(); };

    // ASSERT stops the test unless it starts with the division pair shown, since every later check
    // depends on that start.
    ASSERT_TRUE (bpmShown());

    release (at); // the pointer moves over the toggle
    // A press alone must not toggle; the pairs swap only on the release below, which sets sync to
    // 0.
    press (at);
    EXPECT_TRUE (bpmShown());
    EXPECT_FALSE (freeShown());

    release (at);
    EXPECT_EQ (value (Parameters::speedSyncId), 0.0f);
    EXPECT_TRUE (freeShown());
    EXPECT_FALSE (bpmShown());

    click (toggle);
    EXPECT_EQ (value (Parameters::speedSyncId), 1.0f);
    EXPECT_TRUE (bpmShown());
    EXPECT_FALSE (freeShown());
}
