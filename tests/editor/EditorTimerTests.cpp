// The repaint timer: its rate, that it repaints exactly what changed of the pass line and
// circle and nothing while the editor is idle or hidden, that it slows down while idle or
// off the screen and speeds up on a change, and that closing the window stops it.

#include "EditorTestHelpers.h"
#include "HeadlessWindow.h"
#include "EditorLayout.h"
#include "Parameters.h"

namespace
{
    // Stands in for the editor's cached image so repaint requests can be seen and timed
    // without painting. A tick may ask for a few areas at once; they count as one.
    struct RepaintProbe : juce::CachedComponentImage
    {
        explicit RepaintProbe (std::shared_ptr<juce::Array<double>> times) : repaintTimes (std::move (times)) {}

        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { return record(); }
        bool invalidate (const juce::Rectangle<int>&) override { return record(); }
        void releaseResources() override {}

        bool record()
        {
            const auto now = juce::Time::getMillisecondCounterHiRes();

            if (repaintTimes->isEmpty() || now - repaintTimes->getLast() > 1.0)
                repaintTimes->add (now);

            return true;
        }

        std::shared_ptr<juce::Array<double>> repaintTimes;
    };

    struct RepaintTimerTest : EditorFixture
    {
        void SetUp() override {}

        void TearDown() override
        {
            window.reset();
            closeEditor();
        }

        // Opens an editor on screen whose ticks the test gives itself.
        void openShownEditor()
        {
            openEditor();
            EditorPaintTestAccess::timer (*editor).stopTimer();
            window = std::make_unique<HeadlessWindow> (*editor);
        }

        // Opens an editor on screen, its timer running, and watches its repaints.
        std::shared_ptr<juce::Array<double>> openWatchedEditor()
        {
            openEditor();
            window = std::make_unique<HeadlessWindow> (*editor);
            const auto opened = juce::Time::getMillisecondCounterHiRes();
            auto times = std::make_shared<juce::Array<double>>();
            editor->setCachedComponentImage (new RepaintProbe (times));
            times->clear();
            openedAt = opened;
            return times;
        }

        void closeWatchedEditor()
        {
            window.reset();
            closeEditor();
        }

        // The engine moves on, as it does on every block while the transport plays.
        void advancePhase()
        {
            processor.engine.cycleLength.store (1000);
            processor.engine.position.store ((processor.engine.position.load() + 7) % 1000);
        }

        void setPhase (float phase)
        {
            processor.engine.cycleLength.store (1000);
            processor.engine.position.store ((int) (phase * 1000.0f));
        }

        void tick() { EditorPaintTestAccess::timer (*editor).timerCallback(); }

        juce::Array<juce::Rectangle<int>>& repainted() { return window->peer().repainted; }

        juce::Image frame() { return editor->createComponentSnapshot (editor->getLocalBounds()); }

        // Repaints the asked-for areas of an earlier frame as a window does: all at once,
        // each area cleared, then the editor painted within them.
        void applyRepaints (juce::Image& earlier)
        {
            juce::RectangleList<int> region;

            for (const auto& area : repainted())
            {
                earlier.clear (area);
                region.add (area);
            }

            juce::Graphics g (earlier);
            g.reduceClipRegion (region);
            editor->paintEntireComponent (g, true);
            repainted().clear();
        }

        static int countDifferentPixels (const juce::Image& a, const juce::Image& b)
        {
            int different = 0;

            for (int y = 0; y < a.getHeight(); ++y)
                for (int x = 0; x < a.getWidth(); ++x)
                    different += a.getPixelAt (x, y) != b.getPixelAt (x, y) ? 1 : 0;

            return different;
        }

        static int area (const juce::Array<juce::Rectangle<int>>& rectangles)
        {
            int sum = 0;

            for (const auto& r : rectangles)
                sum += r.getWidth() * r.getHeight();

            return sum;
        }

        std::unique_ptr<HeadlessWindow> window;
        double openedAt = 0.0;
    };
}

TEST_F (RepaintTimerTest, TicksEveryEightMillisecondsWhileThePhaseMoves)
{
    auto times = openWatchedEditor();
    EXPECT_EQ (EditorPaintTestAccess::timer (*editor).getTimerInterval(), 8);

    runMessageLoop (400, [&] { advancePhase(); return false; });
    const auto elapsed = juce::Time::getMillisecondCounterHiRes() - openedAt;

    ASSERT_GT (times->size(), 1);

    // No check of the first tick's delay: JUCE 7's timer thread counts the time it
    // slept before the timer was added, so the first tick may come at once.

    // A busy machine may deliver ticks late, never early: at most one per 8 ms on
    // average, and not so few that the period could be much longer.
    const auto expectedTicks = elapsed / 8.0;
    EXPECT_LE (times->size(), expectedTicks + 3) << "over " << elapsed << " ms";
    EXPECT_GE (times->size(), expectedTicks * 0.5) << "over " << elapsed << " ms";
}

TEST_F (RepaintTimerTest, AnIdleEditorAsksForNoRepaint)
{
    openShownEditor();
    runMessageLoop (50);
    repainted().clear();

    for (int i = 0; i < 1000; ++i)
        tick();

    EXPECT_TRUE (repainted().isEmpty());
}

TEST_F (RepaintTimerTest, RepaintsWhatChangedAndFramesMatchAWholePaint)
{
    struct Change { const char* what; float angle, phase; int mostPixels; };

    // The most pixels a tick may repaint, against 400 000 for the whole editor: the old
    // and the new circle, and the old and the new line when the angle changes.
    const Change changes[] {
        { "phase, small step", 45.0f, 0.27f, 3600 },
        { "phase, across the diamond", 45.0f, 0.8f, 3600 },
        { "phase to 0", 45.0f, 0.0f, 3600 },
        { "angle", 120.0f, 0.0f, 200000 },
        { "angle and phase", 300.0f, 0.5f, 200000 },
        { "angle back to 0", 0.0f, 0.5f, 200000 },
        { "phase at angle 0", 0.0f, 0.9f, 3600 },
    };

    setPlainValue (processor, Parameters::angleId, 45.0f);
    setPhase (0.25f);
    openShownEditor();
    auto shown = frame();
    runMessageLoop (20);
    repainted().clear();

    for (const auto& c : changes)
    {
        setPlainValue (processor, Parameters::angleId, c.angle);
        setPhase (c.phase);

        // The angle knob repaints itself; only the timer's own requests are looked at here.
        runMessageLoop (20);
        repainted().clear();
        tick();

        EXPECT_FALSE (repainted().isEmpty()) << c.what;
        EXPECT_LE (area (repainted()), c.mostPixels) << c.what;

        // The knob has moved too; take it over from a whole frame, then compare all.
        const auto whole = frame();
        {
            juce::Graphics g (shown);
            shown.clear (EditorLayout::angleKnob);
            g.drawImageAt (whole.getClippedImage (EditorLayout::angleKnob), EditorLayout::angleKnob.getX(),
                           EditorLayout::angleKnob.getY());
        }

        applyRepaints (shown);
        EXPECT_EQ (countDifferentPixels (shown, whole), 0) << c.what;

        tick();
        EXPECT_TRUE (repainted().isEmpty()) << c.what << ": asked again with nothing changed";
    }
}

TEST_F (RepaintTimerTest, MarksPaintedBetweenTicksAreCleanedUp)
{
    // Any paint reads the newest phase, and may draw it within an area of its own (a
    // control repainting itself). If the phase goes back before the next tick, what that
    // paint drew must still go.
    setPlainValue (processor, Parameters::angleId, 0.0f);
    setPhase (0.5f);
    openShownEditor();
    auto shown = frame();
    runMessageLoop (20);
    tick();
    repainted().clear();

    setPhase (0.3f);
    {
        const juce::Rectangle<int> partOfTheNewCircle (300, 205, 16, 35);
        shown.clear (partOfTheNewCircle);
        juce::Graphics g (shown);
        g.reduceClipRegion (partOfTheNewCircle);
        editor->paintEntireComponent (g, true);
    }

    setPhase (0.5f);
    tick();
    applyRepaints (shown);
    EXPECT_EQ (countDifferentPixels (shown, frame()), 0);
}

TEST_F (RepaintTimerTest, AHiddenEditorAsksForNoRepaint)
{
    openShownEditor();
    window->setVisible (false);
    repainted().clear();

    for (int i = 0; i < 200; ++i)
    {
        advancePhase();
        tick();
    }

    EXPECT_TRUE (repainted().isEmpty());

    // Shown again, it follows the phase at once.
    window->setVisible (true);
    repainted().clear();
    advancePhase();
    tick();
    EXPECT_FALSE (repainted().isEmpty());
}

TEST_F (RepaintTimerTest, SlowsDownWhileIdleAndTicksFastAgainOnAChange)
{
    // Its timer keeps running here, so the rate it chooses can be read; the ticks that
    // count are the test's own.
    openEditor();
    window = std::make_unique<HeadlessWindow> (*editor);
    auto& timer = EditorPaintTestAccess::timer (*editor);
    repainted().clear();

    for (int i = 0; i < RepaintTimer::fastTicksWithoutChange - 1; ++i)
        tick();

    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::fastInterval) << "slowed down too soon";
    tick();
    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::slowInterval);
    EXPECT_TRUE (repainted().isEmpty());

    // The first slow tick that sees the phase move repaints and goes back to the fast rate.
    advancePhase();
    tick();
    EXPECT_FALSE (repainted().isEmpty());
    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::fastInterval);

    // A moving phase keeps it fast.
    for (int i = 0; i < 3 * RepaintTimer::fastTicksWithoutChange; ++i)
    {
        advancePhase();
        tick();
    }

    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::fastInterval);
}

TEST_F (RepaintTimerTest, TheAngleKnobMakesASlowTimerFastAtOnce)
{
    openEditor();
    window = std::make_unique<HeadlessWindow> (*editor);
    auto& timer = EditorPaintTestAccess::timer (*editor);

    for (int i = 0; i <= RepaintTimer::fastTicksWithoutChange; ++i)
        tick();

    ASSERT_EQ (timer.getTimerInterval(), RepaintTimer::slowInterval);

    // Turned by the user, or by the host through the knob's attachment: both reach the
    // knob on the message thread.
    auto& knob = dynamic_cast<juce::Slider&> (*editor->getChildComponent ((int) Child::angleSlider));
    knob.setValue (knob.getValue() + 30.0, juce::sendNotificationSync);
    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::fastInterval);

    repainted().clear();
    tick();
    EXPECT_FALSE (repainted().isEmpty()) << "the line was not repainted";
}

TEST_F (RepaintTimerTest, ManyOpenAndCloseCyclesLeaveNoTimerRunning)
{
    for (int cycle = 0; cycle < 40; ++cycle)
    {
        // A loaded machine may hold a tick back; give the first one time to come.
        auto times = openWatchedEditor();
        runMessageLoop (500, [&] { advancePhase(); return times->size() >= 2; });
        EXPECT_GE (times->size(), 2) << "cycle " << cycle;

        closeWatchedEditor();
        EXPECT_EQ (processor.getActiveEditor(), nullptr);

        // A timer outliving its editor would repaint freed memory here.
        const auto ticksWhenClosed = times->size();
        runMessageLoop (20, [&] { advancePhase(); return false; });
        EXPECT_EQ (times->size(), ticksWhenClosed) << "cycle " << cycle;
    }
}

namespace
{
    // A component of its own with a timer whose on-screen answer the test gives.
    struct OffScreenTimerTest : ::testing::Test
    {
        OffScreenTimerTest() { timer.start(); }

        juce::RectangleList<int> changed()
        {
            ++areasTaken;
            return juce::RectangleList<int> (juce::Rectangle<int> (10, 10, 5, 5));
        }

        void waitUntilTheAnswerIsStale (double milliseconds) { juce::Thread::sleep ((int) milliseconds + 5); }

        struct Content : juce::Component
        {
            Content() { setSize (100, 100); }
        } content;

        HeadlessWindow window { content };
        bool onScreen = true;
        int checks = 0, areasTaken = 0;
        RepaintTimer timer { content, [this] { return changed(); }, [this] (const juce::ComponentPeer&)
                             {
                                 ++checks;
                                 return onScreen;
                             } };
    };
}

TEST_F (OffScreenTimerTest, AWindowOffTheScreenIsNotRepaintedAndIsFollowedAgainWhenBack)
{
    timer.timerCallback();
    ASSERT_EQ (areasTaken, 1);
    window.peer().repainted.clear();

    // The host hides its window: within the time an on-screen answer is trusted, the
    // window system is asked no more than once.
    onScreen = false;
    waitUntilTheAnswerIsStale (RepaintTimer::onScreenTrusted);

    for (int i = 0; i < 50; ++i)
        timer.timerCallback();

    EXPECT_EQ (checks, 2);
    EXPECT_EQ (areasTaken, 1) << "changes were taken while off the screen";
    EXPECT_TRUE (window.peer().repainted.isEmpty());
    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::slowInterval);

    // Back on the screen: at most one slow tick later it repaints and ticks fast again.
    onScreen = true;
    waitUntilTheAnswerIsStale (RepaintTimer::offScreenTrusted);
    timer.timerCallback();
    EXPECT_EQ (areasTaken, 2);
    EXPECT_FALSE (window.peer().repainted.isEmpty());
    EXPECT_EQ (timer.getTimerInterval(), RepaintTimer::fastInterval);
}
