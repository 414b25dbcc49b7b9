#include "CaptionTestHelpers.h"
#include "FieldFocusAfterClick.h"

using namespace CaptionControls;

namespace
{
    // What the host does with the keyboard focus on a click into the plug-in.
    enum class Host
    {
        leavesIt,
        // As Ardour with openbox, now and then: its window takes the focus just after JUCE
        // took it for the field, and keeps it. JUCE hears of it at once, or only later.
        keepsItAndJuceIsTold,
        keepsItUntold
    };

    const char* describe (Host host)
    {
        const char* names[] { "the host leaves the focus", "the host keeps the focus, JUCE told",
                              "the host keeps the focus, JUCE not yet told" };
        return names[(int) host];
    }
}

struct ClickedAgain : CaptionFixture
{
    // The window system's focus goes to another window: the host's own window around
    // the editor, or another top-level window.
    void focusGoesTo (WindowFocus where, bool juceIsTold)
    {
        window->peer().focus = where;

        if (juceIsTold)
            window->peer().handleFocusLoss();

        deliverPendingMessages();
    }

    void hostTakesTheFocus (bool juceIsTold) { focusGoesTo (WindowFocus::aroundWindow, juceIsTold); }

    // The window has the keys and, within it, the field has them.
    bool fieldHasTheKeyboard (juce::Label& caption) const
    {
        auto* field = caption.getCurrentTextEditor();
        return field != nullptr && window->peer().isFocused() && field->hasKeyboardFocus (false);
    }
};

TEST_F (ClickedAgain, EveryClickInPlaceOpensTheFieldWithTheKeyboardAfterEscapeOrReturnClosedIt)
{
    struct Case { const Control& control; Close close; Host host; };

    const Case cases[] {
        { speedFree, Close::escape, Host::leavesIt },
        { speedFree, Close::escape, Host::keepsItAndJuceIsTold },
        { speedFree, Close::escape, Host::keepsItUntold },
        { speedFree, Close::returnKey, Host::keepsItAndJuceIsTold },
        { speedFree, Close::returnKey, Host::keepsItUntold },
        { vol, Close::escape, Host::keepsItUntold },
        { input, Close::returnKey, Host::keepsItAndJuceIsTold },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.control.name) + ", " + nameOf (c.close) + ", " + describe (c.host));
        reopen();
        makeReachable (c.control);

        auto& caption = label (c.control.label);
        const auto at = centreOf (caption);

        // The pointer stays where the first click put it.
        for (int round = 0; round < 4; ++round)
        {
            SCOPED_TRACE ("click " + juce::String (round + 1));
            press (at);
            release (at);

            if (c.host != Host::leavesIt)
                hostTakesTheFocus (c.host == Host::keepsItAndJuceIsTold);

            runMessageLoop (1000, [&] { return fieldHasTheKeyboard (caption); });
            ASSERT_NE (caption.getCurrentTextEditor(), nullptr) << "the click left the caption closed";
            EXPECT_TRUE (window->peer().isFocused()) << "the host kept the keys";
            EXPECT_TRUE (caption.getCurrentTextEditor()->hasKeyboardFocus (false));

            type ("7");
            EXPECT_EQ (caption.getCurrentTextEditor()->getText(), "7");
            endEdit (caption, c.close);
        }
    }
}

TEST_F (ClickedAgain, AFocusLossTheClickDidNotCauseStillClosesTheField)
{
    // The user leaves for another window, or the host takes the focus well after the click.
    struct Case { const char* name; bool pointerLeaves, withinTheMoment; WindowFocus goesTo; };

    const Case cases[] {
        { "the pointer left the window", true, false, WindowFocus::aroundWindow },
        { "the focus went later", false, false, WindowFocus::aroundWindow },
        // Within the moment after the click, the pointer still on the caption.
        { "another top-level window took it", false, true, WindowFocus::elsewhere },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        reopen();
        makeReachable (speedFree);
        hostSets (Parameters::speedFreeId, 1000.0f);

        auto& caption = label (Child::speedFreeLabel);
        openCaptionEditor (caption);
        type ("750 ms");

        if (c.pointerLeaves)
            mouse ({ -20.0f, 250.0f }, false, 200);
        else if (! c.withinTheMoment)
            runMessageLoop (FieldFocusAfterClick::settleTime + 4 * FieldFocusAfterClick::checkInterval);

        focusGoesTo (c.goesTo, true);
        runMessageLoop (FieldFocusAfterClick::settleTime + 4 * FieldFocusAfterClick::checkInterval);
        waitUntilClosed (caption);

        EXPECT_EQ (window->peer().getWindowFocus(), c.goesTo) << "the field took the focus back";
        EXPECT_FLOAT_EQ (value (Parameters::speedFreeId), 750.0f);
    }
}

TEST_F (ClickedAgain, AFieldTheKeyboardOpenedLeavesTheFocusWhereTheHostPutsIt)
{
    // Tab from one caption opens the next; the pointer happens to rest on it.
    reopen();
    label (Child::angleLabel).grabKeyboardFocus();
    window->peer().handleKeyPress (juce::KeyPress (juce::KeyPress::tabKey));
    deliverPendingMessages();

    juce::Label* opened = nullptr;

    for (const auto* c : allControls)
        if (label (c->label).getCurrentTextEditor() != nullptr)
            opened = &label (c->label);

    ASSERT_NE (opened, nullptr) << "Tab opened no caption";
    mouse (centreOf (*opened), false, 20);

    hostTakesTheFocus (false);
    runMessageLoop (FieldFocusAfterClick::settleTime + 4 * FieldFocusAfterClick::checkInterval);
    EXPECT_EQ (window->peer().getWindowFocus(), WindowFocus::aroundWindow) << "the field took the focus back";
}
