// What the editor costs in a real window: loads a built Wendrel.vst3 through JUCE's VST3
// hosting, runs its audio at real-time pace on a thread of its own, and measures the CPU
// time of the whole process with the editor closed, open with the transport stopped,
// open while playing, and hidden while playing. Prints the editor's share of a core:
// each run minus the same run without the editor.
//
// Without an editor, JUCE 7.0.5's VST3 wrapper on Linux runs the plug-in's messages on a
// thread of its own that polls every millisecond; opening an editor stops it and moves
// the plug-in's messages onto the host's loop. The whole process's figure therefore
// subtracts that thread's cost from the editor's; the figure beside it leaves out that
// thread and the audio thread (whose cost does not depend on the editor but varies most
// on a busy machine), and is what the editor itself costs. Two controls give the floor a
// timer and a window cost by themselves.
//
// Needs an X display with a window manager (bench/run-editor-cost.sh starts Xvfb and
// openbox); JUCE 7.0.5 fails on an X server without one.

#include "RealTimeHost.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <time.h>
#include <unistd.h>

namespace
{
    using namespace RealTimeHost;

    double processCpuSeconds()
    {
        timespec t {};
        clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &t);
        return (double) t.tv_sec + (double) t.tv_nsec * 1.0e-9;
    }

    // Time on a CPU of each thread of the process, from the kernel's scheduler statistics
    // (nanoseconds), by thread id, with the thread's name.
    struct ThreadTimes
    {
        struct Entry
        {
            juce::String name;
            double seconds = 0.0;
        };

        std::map<int, Entry> threads;

        static ThreadTimes now()
        {
            ThreadTimes times;

            for (const auto& task : juce::File ("/proc/self/task").findChildFiles (juce::File::findDirectories, false))
            {
                const auto stats = task.getChildFile ("schedstat").loadFileAsString();

                if (stats.isNotEmpty())
                    times.threads[task.getFileName().getIntValue()] = { task.getChildFile ("comm").loadFileAsString().trim(),
                                                                        stats.getLargeIntValue() * 1.0e-9 };
            }

            return times;
        }
    };

    constexpr auto audioThreadName = "cost audio";

    // Seconds spent since `before` by the threads other than the audio thread and the one on
    // which JUCE's VST3 wrapper runs the plug-in's messages while no editor is open. The
    // latter keeps the process's name: its own is too long for Linux, which refuses it.
    double secondsOfEditorThreads (const ThreadTimes& before, const ThreadTimes& after)
    {
        const auto mainThread = (int) getpid();
        const auto processName = after.threads.count (mainThread) > 0 ? after.threads.at (mainThread).name : juce::String();
        double total = 0.0;

        for (const auto& [id, entry] : after.threads)
        {
            if (entry.name == audioThreadName || (id != mainThread && entry.name == processName))
                continue;

            const auto previous = before.threads.find (id);
            total += entry.seconds - (previous != before.threads.end() ? previous->second.seconds : 0.0);
        }

        return total;
    }

    double median (juce::Array<double> values)
    {
        std::sort (values.begin(), values.end());
        const auto n = values.size();
        return n % 2 == 1 ? values[n / 2] : 0.5 * (values[n / 2 - 1] + values[n / 2]);
    }

    // Delivers messages for the given time, waking at least every 100 ms: the runs it
    // measures cost as little as a loop can.
    void runFor (double milliseconds)
    {
        runMessageLoop (milliseconds, {}, 100);
    }

    // Percent of one core used over the given time, the message loop running all along:
    // by the whole process, and by its threads other than those left out.
    struct Usage
    {
        double process = 0.0, editorThreads = 0.0;

        Usage operator- (const Usage& other) const { return { process - other.process, editorThreads - other.editorThreads }; }
    };

    Usage measure (double seconds)
    {
        keepLenientXErrorHandler();

        // Let whatever the last change started settle first.
        runFor (1000.0);

        const auto threads0 = ThreadTimes::now();
        const auto cpu0 = processCpuSeconds();
        const auto wall0 = juce::Time::getMillisecondCounterHiRes();
        runFor (seconds * 1000.0);
        const auto cpu1 = processCpuSeconds();
        const auto wall1 = juce::Time::getMillisecondCounterHiRes();
        const auto threads1 = ThreadTimes::now();

        const auto percent = 100.0 / ((wall1 - wall0) * 0.001);
        return { (cpu1 - cpu0) * percent, secondsOfEditorThreads (threads0, threads1) * percent };
    }
}

int main (int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf (stderr, "usage: %s PATH/Wendrel.vst3 [seconds per run, default 5] [rounds, default 3]\n", argv[0]);
        return 2;
    }

    const juce::String bundle (argv[1]);
    const auto seconds = argc > 2 ? juce::String (argv[2]).getDoubleValue() : 5.0;
    const auto rounds = argc > 3 ? juce::jmax (1, juce::String (argv[3]).getIntValue()) : 3;

    juce::ScopedJuceInitialiser_GUI juceGui;

    PlayHead playHead;
    auto plugin = loadBundle (bundle, playHead);

    if (plugin == nullptr)
        return 1;


    // The machine is shared: each round measures the runs without and with the editor side
    // by side, and the medians over the rounds are reported.
    juce::Array<Usage> stopped, playing, hidden, bareTimer, emptyWindow;

    {
        AudioThread audio (*plugin, playHead, audioThreadName);

        for (int round = 0; round < rounds; ++round)
        {
            playHead.playing = false;
            const auto stoppedBase = measure (seconds);
            playHead.playing = true;
            const auto playingBase = measure (seconds);

            // Controls, beside the stopped run without an editor: what the host's own message
            // thread pays for a timer ticking every 8 ms that does nothing, and for a JUCE window
            // of the editor's size showing nothing.
            {
                struct IdleTimer : juce::Timer
                {
                    void timerCallback() override {}
                } idleTimer;

                idleTimer.startTimer (8);
                playHead.playing = false;
                bareTimer.add (measure (seconds) - stoppedBase);
            }

            {
                juce::Component blank;
                blank.setSize (800, 500);
                EditorWindow window (blank, { 40, 40 });
                emptyWindow.add (measure (seconds) - stoppedBase);
                window.clearContentComponent();
            }

            std::unique_ptr<juce::AudioProcessorEditor> editor (plugin->createEditorIfNeeded());

            if (editor == nullptr)
            {
                std::fprintf (stderr, "the plug-in made no editor\n");
                return 1;
            }

            {
                EditorWindow window (*editor, { 40, 40 });
                keepLenientXErrorHandler();

                playHead.playing = false;
                stopped.add (measure (seconds) - stoppedBase);
                playHead.playing = true;
                playing.add (measure (seconds) - playingBase);
                window.setVisible (false);
                hidden.add (measure (seconds) - playingBase);

                window.clearContentComponent();
            }

            editor.reset();
            keepLenientXErrorHandler();

            std::printf ("round %d: without editor %.2f%% stopped, %.2f%% playing; editor %+.2f%% stopped, "
                         "%+.2f%% playing, %+.2f%% hidden; outside the audio and plug-in message threads "
                         "%+.2f%%, %+.2f%%, %+.2f%%; controls %+.2f%% (timer), %+.2f%% (window)\n",
                         round + 1, stoppedBase.process, playingBase.process, stopped.getLast().process,
                         playing.getLast().process, hidden.getLast().process, stopped.getLast().editorThreads,
                         playing.getLast().editorThreads, hidden.getLast().editorThreads,
                         bareTimer.getLast().editorThreads, emptyWindow.getLast().editorThreads);
            std::fflush (stdout);
        }
    }

    plugin->releaseResources();

    const auto medians = [] (const juce::Array<Usage>& runs)
    {
        juce::Array<double> process, editorThreads;

        for (const auto& run : runs)
        {
            process.add (run.process);
            editorThreads.add (run.editorThreads);
        }

        return Usage { median (process), median (editorThreads) };
    };

    std::printf ("editor's cost, %% of a core, median of %d rounds of %.0f s:\n", rounds, seconds);
    std::printf ("                         whole process   outside the audio and plug-in message threads\n");

    for (const auto& [name, runs] : { std::pair { "open, transport stopped:", &stopped },
                                      std::pair { "open, playing:          ", &playing },
                                      std::pair { "hidden, playing:        ", &hidden },
                                      std::pair { "control, bare 8 ms timer in the host, no editor:", &bareTimer },
                                      std::pair { "control, empty 800x500 host window, no editor:  ", &emptyWindow } })
    {
        const auto figures = medians (*runs);
        std::printf ("%s %+6.2f          %+6.2f\n", name, figures.process, figures.editorThreads);
    }

    return 0;
}
