// Restores racing with parameter changes on another thread. Built with
// -DWENDREL_SANITIZER=thread, ThreadSanitizer also checks the restore's own
// bookkeeping for data races.
#include "MessageLoop.h"
#include "StateTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>
#include <utility>

// One thread raises "vol" a step at a time while another restores a document that
// names only "angle". After each restore, "vol" must hold at least the last value
// set before the restore returned: the restore must never put back an older one.
TEST (StateConcurrency, RestoreKeepsTheLatestValueOfEveryParameterItDoesNotName)
{
    WendrelAudioProcessor processor;
    auto* vol = processor.apvts.getParameter (Parameters::volId);
    const auto onlyAngle = StateTest::document ("<PARAM id=\"angle\" value=\"300.0\"/>");

    // "vol" runs through its 10001 steps of 0.01, then starts again from 0. The count
    // of restarts is odd while one is under way; readings taken across a restart
    // compare values of two runs, so they are skipped.
    constexpr int lastStep = 10000;
    std::atomic<int> restarts { 0 }, lastStepSet { 0 };
    std::atomic<bool> stop { false };

    std::thread raiser ([&]
                        {
                            for (int step = 0; ! stop.load();)
                            {
                                step = step == lastStep ? 0 : step + 1;

                                if (step == 0)
                                    ++restarts;

                                setPlainValue (*vol, (float) step * 0.01f);
                                lastStepSet = step;

                                if (step == 0)
                                    ++restarts;
                            }
                        });

    auto stepOf = [] (float plainValue) { return (int) std::lround (plainValue * 100.0f); };

    // Restores go on until the raiser, too, has made as many steps, so that a loaded
    // machine that starves one of the two threads cannot leave the race untried.
    constexpr int numRestores = 10000;
    int olderValues = 0, checkedRestores = 0, restoresDone = 0;
    auto stepsDone = [&, start = restarts.load() / 2 * (lastStep + 1) + lastStepSet.load()]
    {
        return restarts.load() / 2 * (lastStep + 1) + lastStepSet.load() - start;
    };

    for (; restoresDone < numRestores || (stepsDone() < numRestores && restoresDone < 100 * numRestores); ++restoresDone)
    {
        StateTest::restore (processor, onlyAngle);

        const auto restartsBefore = restarts.load();
        const auto setBeforeReturn = lastStepSet.load();
        const auto raw = stepOf (plainValue (processor, Parameters::volId));
        const auto parameter = stepOf (vol->convertFrom0to1 (vol->getValue()));

        if (restartsBefore % 2 != 0 || restarts.load() != restartsBefore)
            continue;

        ++checkedRestores;

        if (raw < setBeforeReturn || parameter < setBeforeReturn)
            ++olderValues;
    }

    const auto raiserSteps = stepsDone();
    stop = true;
    raiser.join();

    EXPECT_EQ (olderValues, 0) << "of " << checkedRestores << " restores checked";
    EXPECT_GT (checkedRestores, restoresDone / 2);
    EXPECT_GE (raiserSteps, numRestores) << "the raiser hardly ran during the restores";
    EXPECT_EQ (plainValue (processor, Parameters::angleId), 300.0f);
}

// A change of "vol" from another thread lands while a restore of a document that does
// not name "vol" is under way, after the restore has read "vol" and before JUCE compares:
// JUCE notifies the older value, the guard undoes it. A slider attached to "vol" heard
// the older value first; once the restore is over it must show what the parameter holds.
TEST (StateConcurrency, AControlAttachedToAParameterTheGuardRestoredShowsItsValue)
{
    WendrelAudioProcessor processor;
    setPlainValue (processor, Parameters::volId, 50.0f);

    juce::Slider slider;
    juce::AudioProcessorValueTreeState::SliderAttachment attachment (processor.apvts, Parameters::volId, slider);

    struct ChangeVolMidRestore : juce::AudioProcessorParameter::Listener
    {
        explicit ChangeVolMidRestore (WendrelAudioProcessor& p) : processor (p) {}

        // "angle" changes first in the restore (JUCE binds parameters in identifier order).
        void parameterValueChanged (int, float) override
        {
            if (std::exchange (done, true))
                return;

            std::thread other ([this] { setPlainValue (processor, Parameters::volId, 80.0f); });
            other.join();
        }

        void parameterGestureChanged (int, bool) override {}

        WendrelAudioProcessor& processor;
        bool done = false;
    } changeVol { processor };

    auto* angle = processor.apvts.getParameter (Parameters::angleId);
    angle->addListener (&changeVol);
    StateTest::restore (processor, StateTest::document ("<PARAM id=\"angle\" value=\"300.0\"/>"));
    angle->removeListener (&changeVol);
    deliverPendingMessages();

    ASSERT_TRUE (changeVol.done);
    EXPECT_EQ (plainValue (processor, Parameters::volId), 80.0f);
    EXPECT_EQ (processor.engine.volPercent.load(), 80.0f);
    EXPECT_EQ (slider.getValue(), 80.0);

    WendrelAudioProcessor reopened;
    StateTest::restore (reopened, StateTest::save (processor));
    EXPECT_EQ (plainValue (reopened, Parameters::volId), 80.0f);
    EXPECT_EQ (plainValue (reopened, Parameters::angleId), 300.0f);
}

// Two hosts' threads restore two documents naming the same parameters at once, while a
// third thread automates a parameter neither names. Whichever restore comes last wins
// whole; the automation's last value stands.
TEST (StateConcurrency, ConcurrentRestoresEndAtOneDocumentAndKeepTheAutomatedValue)
{
    const auto first = StateTest::document ("<PARAM id=\"angle\" value=\"100.0\"/><PARAM id=\"mix\" value=\"10.0\"/>"
                                            "<PARAM id=\"speedFree\" value=\"1000.0\"/>");
    const auto second = StateTest::document ("<PARAM id=\"angle\" value=\"200.0\"/><PARAM id=\"mix\" value=\"20.0\"/>"
                                             "<PARAM id=\"speedFree\" value=\"2000.0\"/>");
   #if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
    constexpr int rounds = 40;
   #else
    constexpr int rounds = 300;
   #endif

    for (int round = 0; round < rounds; ++round)
    {
        WendrelAudioProcessor processor;
        std::atomic<bool> go { false };
        float lastAutomated = 0.0f;

        auto restorer = [&] (const juce::MemoryBlock& document)
        {
            return std::thread ([&processor, &go, &document]
                                {
                                    while (! go.load()) {}

                                    for (int i = 0; i < 5; ++i)
                                        StateTest::restore (processor, document);
                                });
        };

        std::thread automation ([&]
                                {
                                    while (! go.load()) {}

                                    for (int step = 0; step <= 200; ++step)
                                    {
                                        lastAutomated = (float) step * 0.25f;
                                        setPlainValue (processor, Parameters::volId, lastAutomated);
                                    }
                                });
        auto a = restorer (first), b = restorer (second);
        go = true;
        a.join();
        b.join();
        automation.join();

        const auto angle = plainValue (processor, Parameters::angleId);
        ASSERT_TRUE (angle == 100.0f || angle == 200.0f) << angle;
        const auto fromFirst = angle == 100.0f;
        EXPECT_EQ (plainValue (processor, Parameters::mixId), fromFirst ? 10.0f : 20.0f) << "round " << round;
        EXPECT_EQ (plainValue (processor, Parameters::speedFreeId), fromFirst ? 1000.0f : 2000.0f) << "round " << round;
        EXPECT_EQ (plainValue (processor, Parameters::volId), lastAutomated) << "round " << round;
    }
}
