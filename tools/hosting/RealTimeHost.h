#pragma once

// What the tools that host the built bundle in a real window share: a play head, an audio
// thread at real-time pace, the editor's window, the host's X error handler and its
// message loop. Needs an X display with a window manager; JUCE 7.0.5 fails without one.

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_gui_basics/juce_gui_basics.h>

#include <X11/Xlib.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <pthread.h>
#include <thread>

// JUCE's own step of its message loop (juce_events, Linux): waits for the next message
// and delivers it, so an idle loop sleeps instead of polling.
namespace juce
{
    bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
}

namespace RealTimeHost
{
    constexpr double sampleRate = 48000.0;
    constexpr int blockSize = 512;

    class PlayHead : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            info.setIsPlaying (playing.load (std::memory_order_relaxed));
            info.setBpm (120.0);
            info.setTimeInSamples (samplePosition.load (std::memory_order_relaxed));
            return info;
        }

        std::atomic<bool> playing { false };
        std::atomic<juce::int64> samplePosition { 0 };
    };

    // The plug-in in the bundle, through JUCE's VST3 hosting, playing stereo at the host's
    // rate and block size with the play head; nullptr, with the reason told, if it fails.
    inline std::unique_ptr<juce::AudioPluginInstance> loadBundle (const juce::String& bundle, PlayHead& playHead)
    {
        juce::AudioPluginFormatManager formats;
        formats.addFormat (new juce::VST3PluginFormat());

        juce::OwnedArray<juce::PluginDescription> found;
        formats.getFormat (0)->findAllTypesForFile (found, bundle);

        if (found.isEmpty())
        {
            std::fprintf (stderr, "no plug-in in %s\n", bundle.toRawUTF8());
            return nullptr;
        }

        juce::String error;
        auto plugin = formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error);

        if (plugin == nullptr)
        {
            std::fprintf (stderr, "cannot load %s: %s\n", bundle.toRawUTF8(), error.toRawUTF8());
            return nullptr;
        }

        plugin->setPlayHead (&playHead);
        plugin->setPlayConfigDetails (2, 2, sampleRate, blockSize);
        plugin->prepareToPlay (sampleRate, blockSize);
        return plugin;
    }

    // Calls processBlock once per block's worth of time, as a sound card's thread would.
    class AudioThread
    {
    public:
        AudioThread (juce::AudioPluginInstance& p, PlayHead& h, const char* threadName = nullptr)
            : plugin (p), playHead (h)
        {
            thread = std::thread ([this] { run(); });

            if (threadName != nullptr)
                pthread_setname_np (thread.native_handle(), threadName);
        }

        ~AudioThread()
        {
            stop = true;
            thread.join();
        }

    private:
        void run()
        {
            juce::AudioBuffer<float> buffer (2, blockSize);
            juce::MidiBuffer midi;
            juce::Random random (7);
            const auto period = std::chrono::duration<double> (blockSize / sampleRate);
            auto next = std::chrono::steady_clock::now();

            while (! stop)
            {
                for (int c = 0; c < 2; ++c)
                    for (int i = 0; i < blockSize; ++i)
                        buffer.setSample (c, i, random.nextFloat() * 0.2f - 0.1f);

                plugin.processBlock (buffer, midi);

                if (playHead.playing.load (std::memory_order_relaxed))
                    playHead.samplePosition.fetch_add (blockSize, std::memory_order_relaxed);

                next += std::chrono::duration_cast<std::chrono::steady_clock::duration> (period);
                std::this_thread::sleep_until (next);
            }
        }

        juce::AudioPluginInstance& plugin;
        PlayHead& playHead;
        std::atomic<bool> stop { false };
        std::thread thread;
    };

    class EditorWindow : public juce::DocumentWindow
    {
    public:
        EditorWindow (juce::Component& editor, juce::Point<int> topLeft)
            : juce::DocumentWindow ("Wendrel", juce::Colours::black, juce::DocumentWindow::closeButton)
        {
            setUsingNativeTitleBar (true);
            setContentNonOwned (&editor, true);
            setTopLeftPosition (topLeft);
            setVisible (true);
        }

        void closeButtonPressed() override {}
    };

    // The plug-in's copy of JUCE sets its own X error handler while it has windows and puts
    // back the one it found when they close, which may be Xlib's, which exits on a stale
    // window. A host keeps a lenient handler of its own in place, as JUCE's does.
    inline void keepLenientXErrorHandler()
    {
        XSetErrorHandler ([] (Display*, XErrorEvent*) { return 0; });
    }

    // Delivers messages for the given time, as a host's message thread does, and until the
    // condition holds if one is given, looking at both at least every wakeInterval ms.
    inline void runMessageLoop (double milliseconds, std::function<bool()> until = {}, int wakeInterval = 20)
    {
        // A slow tick makes sure the loop wakes up to look at the time.
        struct WakeUp : juce::Timer
        {
            void timerCallback() override {}
        } wakeUp;

        wakeUp.startTimer (wakeInterval);
        const auto end = juce::Time::getMillisecondCounterHiRes() + milliseconds;

        while (juce::Time::getMillisecondCounterHiRes() < end && ! (until && until()))
            juce::dispatchNextMessageOnSystemQueue (false);
    }
}
