// Restores racing with parameter changes on another thread. Built with
// -DWENDREL_SANITIZER=thread, ThreadSanitizer also checks the restore's own
// bookkeeping for data races.
#include "StateTestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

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
