// Where the keyboard focus is, told from the editor's window inside a host's window on an
// X server (run-on-xvfb.sh gives it one, with openbox), and what a caption's field does
// when the focus moves just after the click that opened it.

#include "EditorTestHelpers.h"
#include "EditorLayout.h"
#include "FieldFocusAfterClick.h"
#include "HostWindows.h"
#include "Parameters.h"
#include "PeerOnScreen.h"
#include "WindowFocus.h"

namespace
{
    // Gives failure messages a readable name. The array is indexed by the enum's value, so its
    // order must follow the order of WindowFocus's enumerators.
    const char* nameOf (WindowFocus focus)
    {
        const char* names[] { "in the window", "around the window", "elsewhere", "unknown" };
        return names[(int) focus];
    }

    // The editor inside the host's top-level window, as a host embeds it, with a window of
    // the host's own beside it (where GTK keeps a window's focus), and another top-level
    // window with a window inside it.
    struct WindowFocusTest : EditorFixture
    {
        void SetUp() override
        {
            ASSERT_TRUE (windows.isConnected()) << "no X display: run on Xvfb with a window manager";

            // Two top-level windows, each with a small child: the host's window that will hold the
            // editor and a window of its own beside it, and an unrelated top-level window with one
            // inside it.
            hostWindow = windows.create();
            hostOwnWindow = windows.create (hostWindow, 10, 10);
            otherWindow = windows.create();
            insideOtherWindow = windows.create (otherWindow, 10, 10);

            setPlainValue (processor, Parameters::speedSyncId, 0.0f);
            openEditor();
            // The host window's X id goes in as the native parent, so the editor's peer becomes a
            // child window inside it.
            editor->addToDesktop (0, (void*) (juce::pointer_sized_uint) hostWindow);
            editor->setVisible (true);

            // Waits up to five seconds for every window to be mapped and the peer on screen. The
            // extra 300 ms lets the events that followed arrive before a test starts.
            runMessageLoop (5000, [this] { return everythingViewable(); });
            ASSERT_TRUE (everythingViewable());
            runMessageLoop (300);
        }

        void TearDown() override
        {
            // SetUp can stop at its first assertion before the editor exists, so the peer is only
            // removed when there is one.
            if (editor != nullptr)
                editor->removeFromDesktop();

            closeEditor();
        }

        bool everythingViewable()
        {
            for (auto w : { hostWindow, hostOwnWindow, otherWindow, insideOtherWindow })
                if (! windows.isViewable (w))
                    return false;

            return editor->getPeer() != nullptr && isPeerOnScreen (*editor->getPeer());
        }

        HostWindows::Window editorWindow() const
        {
            // The peer's native handle is the X id of the editor's window.
            return (HostWindows::Window) (juce::pointer_sized_uint) editor->getPeer()->getNativeHandle();
        }

        WindowFocus focus() const { return findWindowFocus (*editor->getPeer()); }

        HostWindows windows;
        HostWindows::Window hostWindow = 0, hostOwnWindow = 0, otherWindow = 0, insideOtherWindow = 0;
    };
}

TEST_F (WindowFocusTest, TellsTheEditorsWindowFromTheHostsWindowAroundItAndFromOtherWindows)
{
    // The member pointer picks which fixture window takes the focus. The editor's window is known
    // only through its peer, hence the separate flag. With no member and no flag, 0 is focused,
    // which leaves the focus to the window under the pointer.
    struct Case { const char* name; HostWindows::Window WindowFocusTest::* window; bool editors; WindowFocus expected; };

    const Case cases[] {
        { "the editor's window", nullptr, true, WindowFocus::inWindow },
        { "the host's top-level window", &WindowFocusTest::hostWindow, false, WindowFocus::aroundWindow },
        { "a window of the host's beside the editor", &WindowFocusTest::hostOwnWindow, false, WindowFocus::aroundWindow },
        { "another top-level window", &WindowFocusTest::otherWindow, false, WindowFocus::elsewhere },
        { "a window inside another top-level window", &WindowFocusTest::insideOtherWindow, false, WindowFocus::elsewhere },
        { "the window under the pointer (no window)", nullptr, false, WindowFocus::elsewhere },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        windows.focus (c.editors ? editorWindow() : (c.window != nullptr ? this->*c.window : 0));
        EXPECT_STREQ (nameOf (focus()), nameOf (c.expected));
    }
}

TEST_F (WindowFocusTest, JustAfterTheClickTheFieldTakesTheFocusBackOnlyFromTheHostsWindow)
{
    struct Case { const char* name; HostWindows::Window WindowFocusTest::* takenBy; WindowFocus expected; };

    const Case cases[] {
        { "the host's window keeps it", &WindowFocusTest::hostOwnWindow, WindowFocus::inWindow },
        { "the user switched to another window", &WindowFocusTest::otherWindow, WindowFocus::elsewhere },
    };

    // The free speed caption shows because SetUp set speedSyncId to 0.
    auto& caption = label (Child::speedFreeLabel);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        // Closing any field left from the previous case and focusing the editor's window again
        // makes each case start from the same state.
        caption.hideEditor (true);
        windows.focus (editorWindow());
        runMessageLoop (100);

        const auto at = EditorLayout::speedCaption.getCentre();
        windows.clickAt (editorWindow(), at.x, at.y);
        // Waits until the click has opened the field and the focus is in the editor's window, so
        // the focus change below comes after both.
        runMessageLoop (1000, [&] { return caption.getCurrentTextEditor() != nullptr && focus() == WindowFocus::inWindow; });
        ASSERT_NE (caption.getCurrentTextEditor(), nullptr) << "the click opened no field";

        windows.focus (this->*c.takenBy);
        // Waits past FieldFocusAfterClick's settle time so the field's response to the focus
        // change has taken effect. Only a focus taken by the host's own window is expected back in
        // the editor's window.
        runMessageLoop (FieldFocusAfterClick::settleTime + 100);

        EXPECT_STREQ (nameOf (focus()), nameOf (c.expected));
    }
}
