#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <thread>

// A page fault stalls the audio thread in the kernel until a page is found and mapped:
// all memory and code that processing touches must be in place once prepareToPlay returns.
namespace
{
   #if defined (__SANITIZE_ADDRESS__) || defined (__SANITIZE_THREAD__)
    // The sanitizers' runtimes fault in memory of their own (shadow, type caches) on any
    // thread that runs instrumented code, so there the passes run only for their checks.
    constexpr bool countsFaults = false;
   #else
    constexpr bool countsFaults = true;
   #endif

    long minorFaultsOfThisThread()
    {
        rusage usage {};
        getrusage (RUSAGE_THREAD, &usage);
        return usage.ru_minflt;
    }

    struct Pass
    {
        const char* name;
        double sampleRate;
        bool sync;
        float speedFreeMs;
        int divisionIndex;
        double bpm;
        double seconds; // the pass length this gives
    };

    struct Result
    {
        long faults = -1;
        int passLength = 0;
    };

    // The first three passes after prepareToPlay, played on a thread of their own as a
    // host's audio thread plays them.
    Result playThreePasses (const Pass& pass)
    {
        constexpr int blockSize = 512;

        WendrelAudioProcessor processor;
        TestPlayHead playHead;
        playHead.bpm = pass.bpm;
        processor.setPlayHead (&playHead);

        setPlainValue (processor, Parameters::speedSyncId, pass.sync ? 1.0f : 0.0f);
        setPlainValue (processor, Parameters::speedFreeId, pass.speedFreeMs);
        setPlainValue (processor, Parameters::speedBpmId, (float) pass.divisionIndex);

        auto buffer = constantBuffer (2, blockSize, 0.25f);
        juce::MidiBuffer midi;

        processor.prepareToPlay (pass.sampleRate, blockSize);

        Result result;

        std::thread audio ([&]
        {
            // The host's side of a block has run on its audio thread many times before;
            // only the plug-in's side is new.
            juce::ignoreUnused (playHead.getPosition());
            const auto before = minorFaultsOfThisThread();

            for (int passEnds = 0, last = 0; passEnds < 3;)
            {
                processor.processBlock (buffer, midi);
                playHead.advance (blockSize);

                const auto position = processor.engine.position.load();
                passEnds += position < last ? 1 : 0;
                last = position;
            }

            result.faults = minorFaultsOfThisThread() - before;
        });

        audio.join();
        result.passLength = processor.engine.cycleLength.load();
        return result;
    }
}

TEST (RealTimeSafety, AudioThreadTakesNoPageFaultOncePrepared)
{
    // 10 s free passes and synced passes of 8 bars at 40 beats per minute, at rates whose
    // passes fit the engine's tables (2^19 values) and rates whose passes outgrow them,
    // from the lowest rate JUCE's audio devices offer to the highest.
    const Pass passes[] {
        { "10 s free at 8 kHz", 8000.0, false, 10000.0f, 0, 120.0, 10.0 },
        { "10 s free at 48 kHz", 48000.0, false, 10000.0f, 0, 120.0, 10.0 },
        { "10 s free at 192 kHz", 192000.0, false, 10000.0f, 0, 120.0, 10.0 },
        { "10 s free at 768 kHz", 768000.0, false, 10000.0f, 0, 120.0, 10.0 },
        { "8 bars at 40 bpm, 48 kHz", 48000.0, true, 1000.0f, Parameters::numDivisions - 1, 40.0, 48.0 },
        { "8 bars at 40 bpm, 192 kHz", 192000.0, true, 1000.0f, Parameters::numDivisions - 1, 40.0, 48.0 },
    };

    for (const auto& pass : passes)
    {
        const auto result = playThreePasses (pass);

        if (countsFaults)
        {
            EXPECT_EQ (result.faults, 0) << pass.name;
        }

        EXPECT_EQ (result.passLength, (int) (pass.seconds * pass.sampleRate)) << pass.name;
    }
}
