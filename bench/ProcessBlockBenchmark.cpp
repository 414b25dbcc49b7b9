// processBlock against the floor of any effect: read the block, multiply by one
// gain, write it back. Stereo at 48 kHz, default settings, transport playing.
#include "TestHelpers.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>
#include <string>

namespace
{
    constexpr double sampleRate = 48000.0;
    constexpr int numChannels = 2;

    juce::AudioBuffer<float> noise (int numSamples)
    {
        juce::Random random (42);
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, random.nextFloat() - 0.5f);

        return buffer;
    }

    // Frames per second, and seconds of audio per second of processing.
    void reportRates (benchmark::State& state, int blockSize)
    {
        const auto frames = (double) state.iterations() * blockSize;
        state.SetItemsProcessed ((int64_t) frames);
        state.counters["x_realtime"] = benchmark::Counter (frames / sampleRate, benchmark::Counter::kIsRate);
    }

    void processBlock (benchmark::State& state)
    {
        const auto blockSize = (int) state.range (0);

        WendrelAudioProcessor processor;
        TestPlayHead playHead;
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, blockSize);

        auto buffer = noise (blockSize);
        juce::MidiBuffer midi;

        for (auto _ : state)
        {
            processor.processBlock (buffer, midi);
            benchmark::ClobberMemory();
        }

        reportRates (state, blockSize);
    }

    void floor (benchmark::State& state)
    {
        const auto blockSize = (int) state.range (0);
        auto buffer = noise (blockSize);

        // Unity gain keeps the block from decaying; the optimiser cannot see it.
        auto gain = 1.0f;
        benchmark::DoNotOptimize (gain);

        for (auto _ : state)
        {
            juce::ScopedNoDenormals noDenormals;

            for (int channel = 0; channel < numChannels; ++channel)
            {
                auto* samples = buffer.getWritePointer (channel);

                for (int i = 0; i < blockSize; ++i)
                    samples[i] = samples[i] * gain;
            }

            benchmark::ClobberMemory();
        }

        reportRates (state, blockSize);
    }

    // Prints the usual table, then processBlock's time over the floor's per block size.
    class RatioReporter : public benchmark::ConsoleReporter
    {
    public:
        // Plain text: the figures are meant to be copied.
        RatioReporter() : ConsoleReporter (OO_Tabular) {}

        void ReportRuns (const std::vector<Run>& runs) override
        {
            ConsoleReporter::ReportRuns (runs);

            // With repetitions, the median stands for the benchmark.
            for (const auto& run : runs)
                if (! run.error_occurred && (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
                    timePerBlock[run.run_name.function_name][run.run_name.args] = run.GetAdjustedCPUTime();
        }

        void Finalize() override
        {
            ConsoleReporter::Finalize();

            for (const auto& [block, processTime] : timePerBlock["processBlock"])
                if (const auto floorTime = timePerBlock["floor"][block]; floorTime > 0.0)
                    std::printf ("processBlock / floor, block %s: %.1f\n", block.c_str(), processTime / floorTime);
        }

    private:
        std::map<std::string, std::map<std::string, double>> timePerBlock;
    };
}

BENCHMARK (processBlock)->Arg (64)->Arg (512);
BENCHMARK (floor)->Arg (64)->Arg (512);

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;

    benchmark::Initialize (&argc, argv);

    if (benchmark::ReportUnrecognizedArguments (argc, argv))
        return 1;

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);
    benchmark::Shutdown();
    return 0;
}
