// The repaint timer: its rate, when it starts, and that closing the window stops it.

#include "EditorTestHelpers.h"

#include <atomic>

namespace
{
    // Stands in for the editor's cached image so every repaint request can be seen and
    // timed without a window on screen.
    struct RepaintProbe : juce::CachedComponentImage
    {
        explicit RepaintProbe (std::shared_ptr<juce::Array<double>> times) : repaintTimes (std::move (times)) {}

        void paint (juce::Graphics&) override {}
        bool invalidateAll() override { return record(); }
        bool invalidate (const juce::Rectangle<int>&) override { return record(); }
        void releaseResources() override {}

        bool record()
        {
            repaintTimes->add (juce::Time::getMillisecondCounterHiRes());
            return true;
        }

        std::shared_ptr<juce::Array<double>> repaintTimes;
    };

    struct RepaintTimerTest : EditorFixture
    {
        void SetUp() override {}

        // Opens an editor and watches its repaints; only the timer asks for them.
        std::shared_ptr<juce::Array<double>> openWatchedEditor()
        {
            openEditor();
            const auto opened = juce::Time::getMillisecondCounterHiRes();
            auto times = std::make_shared<juce::Array<double>>();
            editor->setCachedComponentImage (new RepaintProbe (times));
            editor->setVisible (true);
            times->clear();
            openedAt = opened;
            return times;
        }

        double openedAt = 0.0;
    };
}

TEST_F (RepaintTimerTest, RepaintsTheWholeEditorEveryEightMilliseconds)
{
    auto times = openWatchedEditor();
    runMessageLoop (400);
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

TEST_F (RepaintTimerTest, ManyOpenAndCloseCyclesLeaveNoTimerRunning)
{
    for (int cycle = 0; cycle < 40; ++cycle)
    {
        // A loaded machine may hold a tick back; give the first one time to come.
        auto times = openWatchedEditor();
        runMessageLoop (500, [&] { return times->size() >= 2; });
        EXPECT_GE (times->size(), 2) << "cycle " << cycle;

        closeEditor();
        EXPECT_EQ (processor.getActiveEditor(), nullptr);

        // A timer outliving its editor would repaint freed memory here.
        const auto ticksWhenClosed = times->size();
        runMessageLoop (20);
        EXPECT_EQ (times->size(), ticksWhenClosed) << "cycle " << cycle;
    }
}
