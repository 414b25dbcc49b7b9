#include "CaptionTestHelpers.h"

using namespace CaptionControls;

namespace
{
    // What the user does in the open editor: nothing, clear it, or type over the
    // selected text.
    struct Typing
    {
        enum { nothing, clear, text } what;
        const char* typed = "";

        juce::String describe() const
        {
            return what == nothing ? "nothing typed" : what == clear ? "cleared" : "typed \"" + juce::String (typed) + "\"";
        }
    };

    const Typing nothing { Typing::nothing };
    const Typing cleared { Typing::clear };
    Typing typed (const char* text) { return { Typing::text, text }; }
}

struct TypedValues : CaptionFixture
{
    // Opens the caption's editor on a fresh editor, with the parameter at start, and
    // edits as told; the host's record starts after the click.
    juce::Label& editCaption (const Control& control, float start, const Typing& typing)
    {
        makeReachable (control);
        hostSets (control.id, start);

        // A host change leaves a value in a speed caption; a new editor starts from captions.
        reopen();

        auto& caption = label (control.label);
        openCaptionEditor (caption);

        if (typing.what == Typing::clear)
            pressKey (juce::KeyPress::backspaceKey);
        else if (typing.what == Typing::text)
            type (typing.typed);

        return caption;
    }

    // A typed value reaches the host as one change, never inside a gesture, and the
    // control follows it through its attachment.
    void expectParameter (const Control& control, float expected, int notifications)
    {
        EXPECT_FLOAT_EQ (value (control.id), expected);
        EXPECT_DOUBLE_EQ (slider (control.slider).getValue(), value (control.id));
        EXPECT_EQ (notificationsOf (control.id), notifications);
        EXPECT_EQ (host.gestures, 0);
    }
};

TEST_F (TypedValues, AClickOpensTheEditorWithTheEditTextAllSelected)
{
    struct Case { const Control& control; float value; const char* editText; };

    const Case cases[] {
        { angle, 45.0f, "45" },
        { angle, 0.0f, "0" },
        { speedBpm, 10.0f, "1/8" },
        { speedFree, 500.0f, "500.00 ms" },
        { speedFree, 1000.0f, "1000.00 ms" },
        { speedFree, 1065.0f, "1065.00 ms" },
        { vol, 0.0f, "0 %" },
        { pitch, 33.5f, "33.50 %" },
        { input, 3.5f, "3.50 dB" },
        { mix, 0.0f, "0.00 %" },
        { output, 0.0f, "0 dB" },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + " at " + juce::String (c.value));
        auto& caption = editCaption (c.control, c.value, nothing);
        auto* textEditor = caption.getCurrentTextEditor();
        ASSERT_NE (textEditor, nullptr);

        EXPECT_EQ (textEditor->getText(), juce::String (c.editText));
        EXPECT_EQ (textEditor->getHighlightedRegion(), juce::Range<int> (0, juce::String (c.editText).length()));
        EXPECT_TRUE (textEditor->hasKeyboardFocus (false));
        EXPECT_EQ (caption.getText(), c.control.caption) << "opening the editor changed the caption";

        // The selection is what typing replaces.
        type ("7");
        EXPECT_EQ (textEditor->getText(), "7");

        endEdit (caption, Close::escape);
        expectParameter (c.control, c.value, 0);
    }
}

TEST_F (TypedValues, KnobAndLevelCaptionsSendTheTypedValueAndShowTheirCaptionAgain)
{
    struct Case { const Control& control; float start; Typing typing; Close close; float expected; int notifications; };

    const Case cases[] {
        // Committing the offered text sends the same value once more.
        { pitch, 33.5f, nothing, Close::returnKey, 33.5f, 1 },
        { pitch, 33.5f, nothing, Close::clickElsewhere, 33.5f, 1 },
        { pitch, 33.5f, nothing, Close::focusLoss, 33.5f, 1 },
        { input, 3.5f, nothing, Close::returnKey, 3.5f, 1 },
        { output, 0.0f, nothing, Close::returnKey, 0.0f, 1 },
        { pitch, 50.0f, typed ("75"), Close::returnKey, 75.0f, 1 },
        { pitch, 50.0f, typed ("75"), Close::clickElsewhere, 75.0f, 1 },
        { pitch, 50.0f, typed ("75"), Close::focusLoss, 75.0f, 1 },
        // Out of range clamps, between steps snaps to 0.01, a unit is ignored.
        { verb, 50.0f, typed ("150"), Close::returnKey, 100.0f, 1 },
        { verb, 50.0f, typed ("-5"), Close::returnKey, 0.0f, 1 },
        { verb, 50.0f, typed ("33.333"), Close::returnKey, 33.33f, 1 },
        { verb, 50.0f, typed ("42 %"), Close::returnKey, 42.0f, 1 },
        { output, 0.0f, typed ("50"), Close::returnKey, 12.0f, 1 },
        { output, 0.0f, typed ("-3.456"), Close::returnKey, -3.46f, 1 },
        { input, 0.0f, typed ("6 dB"), Close::returnKey, 6.0f, 1 },
        { mix, 100.0f, typed ("75%"), Close::returnKey, 75.0f, 1 },
        // Text that is no number reads as 0.
        { verb, 50.0f, typed ("abc"), Close::returnKey, 0.0f, 1 },
        { verb, 50.0f, cleared, Close::returnKey, 0.0f, 1 },
        { verb, 50.0f, typed ("verb"), Close::returnKey, 0.0f, 1 },
        { mix, 100.0f, typed ("abc"), Close::returnKey, 0.0f, 1 },
        { input, 6.0f, typed ("abc"), Close::focusLoss, 0.0f, 1 },
        // Infinity clamps like any number; not-a-number is ignored.
        { mix, 50.0f, typed ("inf"), Close::returnKey, 100.0f, 1 },
        { input, 0.0f, typed ("-inf"), Close::returnKey, -12.0f, 1 },
        { vol, 50.0f, typed ("nan"), Close::returnKey, 50.0f, 0 },
        { output, 3.0f, typed ("NaN dB"), Close::clickElsewhere, 3.0f, 0 },
        // The caption itself, and Escape, change nothing.
        { input, 2.0f, typed ("IN"), Close::returnKey, 2.0f, 0 },
        { vol, 20.0f, typed ("VOL"), Close::focusLoss, 20.0f, 0 },
        { pitch, 33.5f, typed ("75"), Close::escape, 33.5f, 0 },
        { mix, 100.0f, nothing, Close::escape, 100.0f, 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + " from " + juce::String (c.start) + ", " + c.typing.describe()
                      + ", " + nameOf (c.close));
        auto& caption = editCaption (c.control, c.start, c.typing);
        endEdit (caption, c.close);

        expectParameter (c.control, c.expected, c.notifications);
        EXPECT_EQ (caption.getText(), juce::String (c.control.caption));
    }
}

TEST_F (TypedValues, LargeKnobCaptionsApplyTheTypedValueOnCloseAndKeepShowingIt)
{
    struct Case { const Control& control; float start; Typing typing; Close close; float expected; const char* shown; int notifications; };

    const Case cases[] {
        // Angle: the number as typed is shown, the snapped one is sent.
        { angle, 45.0f, nothing, Close::returnKey, 45.0f, "45 deg", 1 },
        { angle, 45.0f, nothing, Close::clickElsewhere, 45.0f, "45 deg", 1 },
        { angle, 45.0f, typed ("90.4"), Close::returnKey, 90.0f, "90.4 deg", 1 },
        { angle, 45.0f, typed ("400"), Close::focusLoss, 360.0f, "400 deg", 1 },
        { angle, 45.0f, typed ("-10"), Close::returnKey, 0.0f, "-10 deg", 1 },
        { angle, 45.0f, typed ("abc"), Close::returnKey, 0.0f, "0 deg", 1 },
        { angle, 45.0f, typed ("inf"), Close::returnKey, 360.0f, "inf deg", 1 },
        { angle, 45.0f, typed ("nan"), Close::returnKey, 45.0f, "45 deg", 0 },
        { angle, 45.0f, typed ("ANGLE"), Close::returnKey, 45.0f, "ANGLE", 0 },
        { angle, 45.0f, typed ("90"), Close::escape, 45.0f, "ANGLE", 0 },
        // Division: only an exact name is taken; anything else shows the current name.
        { speedBpm, 10.0f, nothing, Close::returnKey, 10.0f, "1/8", 1 },
        { speedBpm, 10.0f, typed ("1/4 D"), Close::returnKey, 14.0f, "1/4 D", 1 },
        { speedBpm, 10.0f, typed ("8 BARS"), Close::clickElsewhere, 21.0f, "8 BARS", 1 },
        { speedBpm, 10.0f, typed ("1/4 d"), Close::returnKey, 10.0f, "1/8", 0 },
        { speedBpm, 10.0f, typed ("1/4 D "), Close::returnKey, 10.0f, "1/8", 0 },
        { speedBpm, 10.0f, typed ("14"), Close::returnKey, 10.0f, "1/8", 0 },
        { speedBpm, 10.0f, typed ("SPEED"), Close::returnKey, 10.0f, "1/8", 0 },
        { speedBpm, 10.0f, typed ("1/4 D"), Close::escape, 10.0f, "1/8", 0 },
        // Free time: milliseconds, or seconds with the unit "s"; shown as typed.
        { speedFree, 500.0f, nothing, Close::returnKey, 500.0f, "500.00 ms", 1 },
        { speedFree, 1065.0f, nothing, Close::returnKey, 1065.0f, "1.07 s", 1 },
        { speedFree, 500.0f, typed ("1500"), Close::returnKey, 1500.0f, "1.50 s", 1 },
        { speedFree, 500.0f, typed ("50"), Close::returnKey, 200.0f, "50.00 ms", 1 },
        { speedFree, 500.0f, typed ("20000"), Close::focusLoss, 10000.0f, "20.00 s", 1 },
        { speedFree, 500.0f, typed ("abc"), Close::returnKey, 200.0f, "0 ms", 1 },
        { speedFree, 500.0f, typed ("750 ms"), Close::returnKey, 750.0f, "750.00 ms", 1 },
        { speedFree, 500.0f, typed ("2 s"), Close::returnKey, 2000.0f, "2.00 s", 1 },
        { speedFree, 500.0f, typed ("1.5s"), Close::returnKey, 1500.0f, "1.50 s", 1 },
        { speedFree, 500.0f, typed ("2 sec"), Close::returnKey, 200.0f, "2.00 ms", 1 },
        { speedFree, 500.0f, typed ("inf"), Close::returnKey, 10000.0f, "inf s", 1 },
        { speedFree, 500.0f, typed ("nan"), Close::returnKey, 500.0f, "500.00 ms", 0 },
        { speedFree, 500.0f, typed ("SPEED"), Close::returnKey, 500.0f, "SPEED", 0 },
        { speedFree, 500.0f, typed ("900"), Close::escape, 500.0f, "SPEED", 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + " from " + juce::String (c.start) + ", " + c.typing.describe()
                      + ", " + nameOf (c.close));
        auto& caption = editCaption (c.control, c.start, c.typing);
        endEdit (caption, c.close);

        expectParameter (c.control, c.expected, c.notifications);
        EXPECT_EQ (caption.getText(), juce::String (c.shown));
    }
}

TEST_F (TypedValues, ASecondsTextLeftInTheFreeSpeedCaptionKeepsTheExactTimeWhenCommittedAgain)
{
    // Automation leaves 1.07 s (1065 ms) in the caption; a typed 1065.4 leaves the same
    // text over 1065. Escape, or Return on the offered milliseconds, keeps 1065 either way;
    // Return sends it once more, Escape sends nothing.
    struct Case { const char* name; bool typedFirst; Close close; };

    const Case cases[] {
        { "automation, then Escape", false, Close::escape },
        { "automation, then Return", false, Close::returnKey },
        { "typed 1065.4, then Escape", true, Close::escape },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        reopen();
        hostSets (Parameters::speedSyncId, 0.0f);
        hostSets (Parameters::speedFreeId, 1000.0f);

        auto& caption = label (Child::speedFreeLabel);

        if (c.typedFirst)
        {
            openCaptionEditor (caption);
            type ("1065.4");
            endEdit (caption, Close::returnKey);
        }
        else
        {
            hostSets (Parameters::speedFreeId, 1065.0f);
        }

        ASSERT_EQ (caption.getText(), "1.07 s");
        ASSERT_FLOAT_EQ (value (Parameters::speedFreeId), 1065.0f);
        host.reset();

        openCaptionEditor (caption);
        endEdit (caption, c.close);

        expectParameter (speedFree, 1065.0f, c.close == Close::escape ? 0 : 1);
        EXPECT_EQ (caption.getText(), "1.07 s");
    }
}

TEST_F (TypedValues, KeysAfterAClickOnSyncNeverToggleIt)
{
    // Return or space, after a click on the toggle, with no caption open or after one
    // has closed, must not toggle the tempo sync.
    for (auto key : { (int) juce::KeyPress::returnKey, (int) juce::KeyPress::spaceKey })
    {
        hostSets (Parameters::speedSyncId, 0.0f);
        click (syncButton());
        EXPECT_FLOAT_EQ (value (Parameters::speedSyncId), 1.0f);

        pressKey (key);
        deliverPendingMessages();
        EXPECT_FLOAT_EQ (value (Parameters::speedSyncId), 1.0f) << key;

        auto& caption = label (Child::volLabel);
        openCaptionEditor (caption);
        type ("20");
        endEdit (caption, Close::returnKey);
        pressKey (key);
        deliverPendingMessages();
        EXPECT_FLOAT_EQ (value (Parameters::speedSyncId), 1.0f) << key;
        EXPECT_FLOAT_EQ (value (Parameters::volId), 20.0f) << key;
    }
}

TEST_F (TypedValues, AFocusTheHostPassesThroughItsWindowOnAClickLeavesTheFieldOpen)
{
    // As Ardour with openbox does: another control has the focus, a click on a caption
    // sends the focus to the host's window and back, and JUCE hands it back to that control.
    struct Case { const char* name; bool backBeforeRelease; };

    const Case cases[] {
        { "focus back after the field opened", false },
        { "focus back before the field opened", true },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        reopen();
        hostSets (Parameters::speedSyncId, 0.0f);
        hostSets (Parameters::speedFreeId, 1000.0f);
        auto& caption = label (Child::speedFreeLabel);
        label (Child::volLabel).grabKeyboardFocus();

        press (centreOf (caption));
        window->peer().handleFocusLoss();

        if (c.backBeforeRelease)
            window->peer().handleFocusGain();

        release (centreOf (caption));

        if (! c.backBeforeRelease)
            window->peer().handleFocusGain();

        deliverPendingMessages();
        auto* field = caption.getCurrentTextEditor();
        ASSERT_NE (field, nullptr) << "the field closed";
        EXPECT_TRUE (field->hasKeyboardFocus (false));

        type ("750 ms");
        endEdit (caption, Close::returnKey);
        EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 750.0f);
        EXPECT_EQ (caption.getText(), "750.00 ms");
    }

    // A focus that stays away closes the field a moment later, keeping what was typed.
    auto& caption = label (Child::speedFreeLabel);
    openCaptionEditor (caption);
    type ("500 ms");
    window->peer().handleFocusLoss();
    runMessageLoop (CaptionLabel::focusReturnWait / 2);
    EXPECT_NE (caption.getCurrentTextEditor(), nullptr) << "closed before the focus had a chance to come back";
    waitUntilClosed (caption);
    EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 500.0f);
}
