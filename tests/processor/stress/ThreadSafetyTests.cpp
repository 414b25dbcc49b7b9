// Runs the threads a host runs at once. Built with -DWENDREL_SANITIZER=thread,
// ThreadSanitizer reports any data race between them and fails the test.
#include "MessageLoop.h"
#include "OpenEditor.h"
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>

namespace
{
    using Clock = std::chrono::steady_clock;

    void setRandomValue (WendrelAudioProcessor& processor, juce::Random& random)
    {
        const auto& parameters = processor.getParameters();
        parameters[random.nextInt (parameters.size())]->setValueNotifyingHost (random.nextFloat());
    }

    bool isFiniteAndInRange (const juce::AudioBuffer<float>& buffer)
    {
        for (int channel = 0; channel < buffer.getNumChannels(); ++channel)
            for (int i = 0; i < buffer.getNumSamples(); ++i)
                if (const auto s = buffer.getSample (channel, i); ! (std::isfinite (s) && std::abs (s) <= 1.0f))
                    return false;

        return true;
    }

    // Each worker repeats its step until told to stop and counts its rounds, so the
    // test can show that the threads really overlapped.
    class Worker
    {
    public:
        template <typename Step>
        explicit Worker (Step step)
            : thread ([this, step]() mutable
                      {
                          while (! stopping.load())
                          {
                              step();
                              ++rounds;
                          }
                      })
        {
        }

        ~Worker() { stop(); }

        void stop()
        {
            stopping = true;

            if (thread.joinable())
                thread.join();
        }

        std::atomic<int> rounds { 0 };

    private:
        std::atomic<bool> stopping { false };
        std::thread thread;
    };
}

TEST (ThreadSafety, AudioAutomationStateAndEditorRunTogether)
{
    WendrelAudioProcessor processor;
    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (48000.0, 512);

    juce::MemoryBlock defaultState;
    processor.getStateInformation (defaultState);

    std::atomic<bool> outputWentBad { false };

    // The host's audio thread: blocks of every size up to the prepared one, the
    // transport and tempo changing under it, and automation arriving with the audio
    // as the VST3 wrapper delivers it.
    Worker audio ([&, random = juce::Random (1), buffer = juce::AudioBuffer<float> (2, 512)]() mutable
                  {
                      static constexpr double tempos[] { 120.0, 90.0, 0.0, -60.0, std::numeric_limits<double>::quiet_NaN(), 300.0 };

                      buffer.setSize (2, random.nextInt (513), false, false, true);

                      for (int channel = 0; channel < 2; ++channel)
                          for (int i = 0; i < buffer.getNumSamples(); ++i)
                              buffer.setSample (channel, i, random.nextFloat() * 2.0f - 1.0f);

                      playHead.isPlaying = random.nextInt (4) != 0;
                      playHead.bpm = tempos[random.nextInt ((int) std::size (tempos))];

                      if (random.nextInt (4) == 0)
                          setRandomValue (processor, random);

                      processBlock (processor, buffer);

                      if (! isFiniteAndInRange (buffer))
                          outputWentBad = true;
                  });

    // Host automation on a thread of its own.
    Worker automation ([&, random = juce::Random (2)]() mutable
                       {
                           setRandomValue (processor, random);
                       });

    // The host saving the project and reopening saved states.
    Worker state ([&, saved = juce::MemoryBlock()]() mutable
                  {
                      processor.getStateInformation (saved);
                      processor.setStateInformation (defaultState.getData(), (int) defaultState.getSize());
                      processor.setStateInformation (saved.getData(), (int) saved.getSize());
                  });

    // The message thread: an editor open and painting, reading the engine's phase
    // as the editor's paint does, reopened now and then, while the message loop
    // delivers the value-tree state's own timer.
    const auto deadline = Clock::now() + std::chrono::milliseconds (1500);
    int frames = 0;

    while (Clock::now() < deadline)
    {
        OpenEditor editor (processor);

        for (int frame = 0; frame < 20 && Clock::now() < deadline; ++frame, ++frames)
        {
            const auto phase = processor.getEnginePhase();
            EXPECT_TRUE (std::isfinite (phase) && phase >= 0.0f) << "phase " << phase;

            if (frame % 5 == 0)
                editor.paint();

            runMessageLoop (1);
        }
    }

    audio.stop();
    automation.stop();
    state.stop();

    EXPECT_FALSE (outputWentBad.load());
    EXPECT_GT (audio.rounds.load(), 0);
    EXPECT_GT (automation.rounds.load(), 0);
    EXPECT_GT (state.rounds.load(), 0);
    EXPECT_GT (frames, 0);

    // Once the changes stop, whichever thread wrote last, the engine must hold the
    // parameters' latest values.
    const auto raw = [&processor] (const juce::String& id) { return plainValue (processor, id); };
    constexpr auto relaxed = PassByEngine::relaxed;
    EXPECT_EQ (processor.engine.angleDegrees.load (relaxed), raw (Parameters::angleId));
    EXPECT_EQ (processor.engine.divisionIndex.load (relaxed), (int) raw (Parameters::speedBpmId));
    EXPECT_EQ (processor.engine.freeCycleMs.load (relaxed), raw (Parameters::speedFreeId));
    EXPECT_EQ (processor.engine.syncToTempo.load (relaxed), raw (Parameters::speedSyncId) != 0.0f);
    EXPECT_EQ (processor.engine.volPercent.load (relaxed), raw (Parameters::volId));
    EXPECT_EQ (processor.engine.inputDb.load (relaxed), raw (Parameters::inputId));
    EXPECT_EQ (processor.engine.mixPercent.load (relaxed), raw (Parameters::mixId));
    EXPECT_EQ (processor.engine.outputDb.load (relaxed), raw (Parameters::outputId));
}
