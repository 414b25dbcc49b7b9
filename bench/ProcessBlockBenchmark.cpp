// processBlock beside a peer that does similar work, TAP AutoPanner (Debian's
// tap-plugins, loaded through the LADSPA interface), and beside the built VST3 bundle
// as a host calls it through JUCE's VST3 hosting. Stereo 48 kHz, default settings,
// transport playing. The machine is shared and noisy, so the subjects take turns
// within each round and the median of the rounds stands for each.
#include "TestHelpers.h"

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_events/juce_events.h>

#include <ladspa.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
    // Every subject runs at this rate, with this many channels in and out, so their per-frame
    // figures compare directly.
    constexpr double sampleRate = 48000.0;
    constexpr int numChannels = 2;
    // Each block size gets its own set of subjects and its own table row, small blocks showing
    // per-call overhead that large ones spread out.
    constexpr int blockSizes[] { 64, 512 };

    // The fixed seed gives every subject the same input, with samples in [-0.5, 0.5) on both
    // channels.
    juce::AudioBuffer<float> noise (int numSamples)
    {
        juce::Random random (42);
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            for (int i = 0; i < numSamples; ++i)
                buffer.setSample (channel, i, random.nextFloat() - 0.5f);

        return buffer;
    }

    // Something that processes one block of stereo audio.
    struct Subject
    {
        std::string name;
        // Each call processes one block; the timing loop knows nothing of the subject behind it.
        std::function<void()> processOneBlock;
    };

    //==============================================================================
    struct DirectProcessor
    {
        // The play head is set before prepareToPlay, so the processor sees a playing transport at
        // 120 bpm from its first block.
        explicit DirectProcessor (int blockSize) : buffer (noise (blockSize))
        {
            processor.setPlayHead (&playHead);
            processor.prepareToPlay (sampleRate, blockSize);
        }

        // The buffer is processed in place and never refilled, so each block takes the previous
        // block's output as its input.
        void process() { processor.processBlock (buffer, midi); }

        WendrelAudioProcessor processor;
        TestPlayHead playHead;
        juce::AudioBuffer<float> buffer;
        juce::MidiBuffer midi;
    };

    //==============================================================================
    // The built bundle, loaded and called as a host does.
    struct HostedBundle
    {
        explicit HostedBundle (int blockSize) : buffer (noise (blockSize))
        {
            // The format manager owns the VST3 format. The first description found in the bundle
            // is the one instantiated.
            formats.addFormat (new juce::VST3PluginFormat());
            juce::OwnedArray<juce::PluginDescription> found;
            formats.getFormat (0)->findAllTypesForFile (found, WENDREL_VST3_BUNDLE_PATH);

            juce::String error;

            if (! found.isEmpty())
                instance = formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error);

            // On failure, instance stays null and the constructor stops here; runBenchmark checks
            // instance before any process call.
            if (instance == nullptr)
            {
                std::fprintf (stderr, "cannot load %s: %s\n", WENDREL_VST3_BUNDLE_PATH, error.toRawUTF8());
                return;
            }

            instance->setPlayHead (&playHead);
            instance->prepareToPlay (sampleRate, blockSize);
        }

        ~HostedBundle()
        {
            // Only a loaded instance was prepared, so only it is released.
            if (instance != nullptr)
                instance->releaseResources();
        }

        void process() { instance->processBlock (buffer, midi); }

        juce::AudioPluginFormatManager formats;
        std::unique_ptr<juce::AudioPluginInstance> instance;
        TestPlayHead playHead;
        juce::AudioBuffer<float> buffer;
        juce::MidiBuffer midi;
    };

    //==============================================================================
    // TAP AutoPanner through the LADSPA interface: Frequency 2 Hz, Depth 100 %, Gain 0 dB.
    // It reads a steady input and writes a separate output, as LADSPA hosts usually run it.
    class LadspaPeer
    {
    public:
        LadspaPeer (const char* path, const char* label, int blockSize)
            : input (noise (blockSize)), output (numChannels, blockSize)
        {
            // RTLD_NOW resolves every symbol at load, so a broken library fails here rather than
            // mid-run; RTLD_LOCAL keeps its symbols from other libraries.
            library = dlopen (path, RTLD_NOW | RTLD_LOCAL);

            if (library == nullptr)
                return;

            const auto describe = (LADSPA_Descriptor_Function) dlsym (library, "ladspa_descriptor");

            // ladspa_descriptor returns null past the last index, which ends the walk; if several
            // entries carry the label, the last one is kept.
            for (unsigned long index = 0; describe != nullptr; ++index)
            {
                const auto* candidate = describe (index);

                if (candidate == nullptr)
                    break;

                if (std::string (candidate->Label) == label)
                    descriptor = candidate;
            }

            if (descriptor == nullptr)
                return;

            // On any early return, ready stays false, and the destructor only undoes the steps
            // that succeeded.
            handle = descriptor->instantiate (descriptor, (unsigned long) sampleRate);

            if (handle == nullptr)
                return;

            // Only the first two audio inputs and the first two outputs are wired, one per channel
            // of the input and output buffers.
            int audioIn = 0, audioOut = 0;

            for (unsigned long port = 0; port < descriptor->PortCount; ++port)
            {
                const auto kind = descriptor->PortDescriptors[port];
                const std::string name = descriptor->PortNames[port];

                if (LADSPA_IS_PORT_CONTROL (kind))
                    descriptor->connect_port (handle, port, &controls[std::min<unsigned long> (port, controls.size() - 1)]);
                else if (LADSPA_IS_PORT_INPUT (kind) && audioIn < numChannels)
                    descriptor->connect_port (handle, port, input.getWritePointer (audioIn++));
                else if (LADSPA_IS_PORT_OUTPUT (kind) && audioOut < numChannels)
                    descriptor->connect_port (handle, port, output.getWritePointer (audioOut++));

                // Controls are matched by name prefix, and the value is written after connecting
                // because the port reads through the pointer when run is called.
                if (name.rfind ("Frequency", 0) == 0)
                    controls[port] = 2.0f;
                else if (name.rfind ("Depth", 0) == 0)
                    controls[port] = 100.0f;
                else if (name.rfind ("Gain", 0) == 0)
                    controls[port] = 0.0f;
            }

            if (descriptor->activate != nullptr)
                descriptor->activate (handle);

            // Ready only when both stereo pairs are wired; a mono or unwired plug-in is rejected
            // by runBenchmark.
            ready = audioIn == numChannels && audioOut == numChannels;
        }

        ~LadspaPeer()
        {
            if (handle != nullptr)
            {
                // Deactivate comes before cleanup, and dlclose comes last, because descriptor's
                // functions live in the library.
                if (descriptor->deactivate != nullptr)
                    descriptor->deactivate (handle);

                descriptor->cleanup (handle);
            }

            if (library != nullptr)
                dlclose (library);
        }

        bool isReady() const { return ready; }

        // Runs over the whole block, reading the same noise every time, because output is a
        // separate buffer.
        void process() { descriptor->run (handle, (unsigned long) input.getNumSamples()); }

    private:
        void* library = nullptr;
        const LADSPA_Descriptor* descriptor = nullptr;
        LADSPA_Handle handle = nullptr;
        std::array<LADSPA_Data, 8> controls {};
        juce::AudioBuffer<float> input, output;
        bool ready = false;
    };

    //==============================================================================
    double secondsFor (const Subject& subject, int blocks)
    {
        // A whole slice is timed at once, so the clock's own cost is spread over many blocks;
        // steady_clock does not jump with wall-clock changes.
        const auto start = std::chrono::steady_clock::now();

        for (int block = 0; block < blocks; ++block)
            subject.processOneBlock();

        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    }

    double median (std::vector<double> values)
    {
        std::sort (values.begin(), values.end());
        // For an even count this takes the upper of the two middle values.
        return values[values.size() / 2];
    }

    int runBenchmark (int rounds, int framesPerRound)
    {
        struct Row { int blockSize; std::vector<double> medians; };
        std::vector<std::string> names;
        std::vector<Row> rows;

        for (const auto blockSize : blockSizes)
        {
            // The subjects are built per block size, and all of them must exist before any timing
            // starts.
            DirectProcessor direct (blockSize);
            LadspaPeer peer ("/usr/lib/ladspa/tap_autopan.so", "tap_autopan", blockSize);
            HostedBundle bundle (blockSize);

            if (! peer.isReady() || bundle.instance == nullptr)
            {
                std::fprintf (stderr, "TAP AutoPanner (Debian's tap-plugins) or the bundle is missing\n");
                return 1;
            }

            const std::vector<Subject> subjects {
                { "processBlock", [&] { direct.process(); } },
                { "TAP AutoPanner", [&] { peer.process(); } },
                { "bundle via VST3", [&] { bundle.process(); } },
            };

            std::vector<std::vector<double>> times (subjects.size());

            // Within a round the subjects alternate in short slices, so that a change in
            // the machine's load falls on all of them alike. One unrecorded round warms
            // caches, tables and clocks.
            constexpr int framesPerSlice = 1 << 14;
            // With the default 1 << 20 frames per round: block 64 gives 256 blocks per slice and
            // 64 slices; block 512 gives 32 blocks and again 64 slices, so both sizes process the
            // same 1,048,576 frames.
            const auto blocksPerSlice = std::max (1, framesPerSlice / blockSize);
            // Even when framesPerRound is smaller than one slice, for example 512 frames at block
            // 512, the outer max still gives one slice.
            const auto slices = std::max (1, framesPerRound / (blocksPerSlice * blockSize));

            // Round -1 is the unrecorded warm-up round.
            for (int round = -1; round < rounds; ++round)
            {
                std::vector<double> seconds (subjects.size());

                for (int slice = 0; slice < slices; ++slice)
                    for (size_t s = 0; s < subjects.size(); ++s)
                        seconds[s] += secondsFor (subjects[s], blocksPerSlice);

                // The total is divided by the frames processed, slices × blocks × block size, to
                // give nanoseconds per stereo frame.
                if (round >= 0)
                    for (size_t s = 0; s < subjects.size(); ++s)
                        times[s].push_back (seconds[s] * 1.0e9 / ((double) slices * blocksPerSlice * blockSize));
            }

            Row row { blockSize, {} };

            for (const auto& t : times)
                row.medians.push_back (median (t));

            rows.push_back (row);
            // Names are the same for every block size, so only the last set is kept for the
            // header.
            names.clear();

            for (const auto& subject : subjects)
                names.push_back (subject.name);
        }

        std::printf ("ns per stereo frame, 48 kHz, medians of %d interleaved rounds\n\n", rounds);
        std::printf ("| block | %s | %s | %s | processBlock / peer | bundle / processBlock |\n",
                     names[0].c_str(), names[1].c_str(), names[2].c_str());
        std::printf ("|---|---|---|---|---|---|\n");

        // A processBlock / peer value above 1 means slower than the peer; bundle / processBlock
        // shows what VST3 hosting adds to the direct call.
        for (const auto& row : rows)
            std::printf ("| %d | %.2f | %.2f | %.2f | %.2f | %.2f |\n", row.blockSize, row.medians[0], row.medians[1],
                         row.medians[2], row.medians[0] / row.medians[1], row.medians[2] / row.medians[0]);

        return 0;
    }
}

int main (int argc, char** argv)
{
    // The JUCE initialiser must outlive every subject, because the VST3 hosting needs JUCE's
    // message manager.
    juce::ScopedJuceInitialiser_GUI juce;

    // bench [rounds [frames per subject and round]]
    const auto rounds = argc > 1 ? std::max (1, std::atoi (argv[1])) : 9;
    // atoi gives 0 for non-numeric text, so the max calls lift bad arguments to 1 round and 512
    // frames; the default of 1 << 20 frames is about 21.8 s of audio at 48 kHz.
    const auto framesPerRound = argc > 2 ? std::max (512, std::atoi (argv[2])) : 1 << 20;

    return runBenchmark (rounds, framesPerRound);
}
