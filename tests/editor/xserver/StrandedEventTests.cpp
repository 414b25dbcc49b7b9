// The editor in a real window on an X server (run-on-xvfb.sh gives it one): a click that a
// round trip read into Xlib's queue, leaving the X connection with nothing to read, is
// delivered by the editor's next tick. Without that, the host's run loop, which calls
// JUCE only when the connection is readable, leaves it waiting for the next X traffic.

#include "EditorTestHelpers.h"
#include "EditorLayout.h"
#include "Parameters.h"
#include "PeerOnScreen.h"
#include "StrandedClick.h"

namespace
{
    // The editor with the free speed caption showing, in a window of its own on the X
    // server, its timer stopped so that the test gives it its ticks.
    struct StrandedEventTest : EditorFixture
    {
        void SetUp() override
        {
            setPlainValue (processor, Parameters::speedSyncId, 0.0f);
            openEditor();
            EditorPaintTestAccess::timer (*editor).stopTimer();

            ASSERT_TRUE (hasXDisplay()) << "no X display: run on Xvfb with a window manager";

            editor->setTopLeftPosition (40, 40);
            editor->addToDesktop (juce::ComponentPeer::windowIsTemporary);
            editor->setVisible (true);
            editor->toFront (true);

            // Mapped, drawn, and everything the window manager had to say delivered.
            runMessageLoop (5000, [this] { return editor->getPeer() != nullptr && isPeerOnScreen (*editor->getPeer()); });
            ASSERT_TRUE (isPeerOnScreen (*editor->getPeer()));
            runMessageLoop (500);
            EditorPaintTestAccess::timer (*editor).timerCallback();
        }

        void TearDown() override
        {
            if (editor != nullptr)
                editor->removeFromDesktop();

            closeEditor();
        }

        void tick() { EditorPaintTestAccess::timer (*editor).timerCallback(); }

        juce::Label& speedCaption() const { return label (Child::speedFreeLabel); }
    };
}

TEST_F (StrandedEventTest, AClickHeldInXlibsQueueOpensTheFieldAtTheNextTick)
{
    ASSERT_TRUE (speedCaption().isShowing());
    strandClick (*editor->getPeer(), EditorLayout::speedCaption.getCentre());
    ASSERT_EQ (eventsInXlibQueue(), 2);

    // No message loop in between: any X traffic that reached the connection meanwhile
    // would have JUCE deliver the two itself.
    tick();

    EXPECT_EQ (eventsInXlibQueue(), 0);
    auto* field = speedCaption().getCurrentTextEditor();
    ASSERT_NE (field, nullptr) << "the click held in Xlib's queue opened no field";
    EXPECT_TRUE (field->hasKeyboardFocus (true));
}

TEST_F (StrandedEventTest, ATickWhileTheWindowIsHiddenStillEmptiesXlibsQueue)
{
    // A hidden window takes the tick's early way out; what waits is delivered all the same.
    editor->setVisible (false);
    runMessageLoop (300);
    tick();

    strandClick (*editor->getPeer(), EditorLayout::speedCaption.getCentre());
    ASSERT_GE (eventsInXlibQueue(), 2);

    tick();

    EXPECT_EQ (eventsInXlibQueue(), 0);
    EXPECT_EQ (speedCaption().getCurrentTextEditor(), nullptr);
}
