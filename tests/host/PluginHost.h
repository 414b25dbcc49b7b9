#pragma once

// Loads the built Wendrel.vst3 through JUCE's own VST3 hosting, as a DAW does, and
// drives it with a transport that the test controls. Everything here runs on the
// main thread, which is the message thread of the test programs.

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <optional>

namespace WendrelHost
{
    inline juce::String bundlePath()
    {
        return WENDREL_VST3_BUNDLE_PATH;
    }

    // JUCE's plug-in format for VST3, registered with a format manager as a host does.
    struct Vst3Host
    {
        Vst3Host() { formats.addFormat (new juce::VST3PluginFormat()); }

        juce::VST3PluginFormat& format() { return *static_cast<juce::VST3PluginFormat*> (formats.getFormat (0)); }

        // What a host's plug-in scan finds in the bundle.
        juce::OwnedArray<juce::PluginDescription> scanBundle()
        {
            juce::OwnedArray<juce::PluginDescription> found;
            format().findAllTypesForFile (found, bundlePath());
            return found;
        }

        // One plug-in instance, created from the scanned description. Null when the
        // bundle holds no plug-in or the instance cannot be created; error says why.
        std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize, juce::String& error)
        {
            const auto found = scanBundle();

            if (found.isEmpty())
            {
                error = "no plug-in found in " + bundlePath();
                return {};
            }

            return formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error);
        }

        juce::AudioPluginFormatManager formats;
    };

    // A transport that the test starts, stops and sets the tempo of.
    class TestPlayHead : public juce::AudioPlayHead
    {
    public:
        juce::Optional<PositionInfo> getPosition() const override
        {
            PositionInfo info;
            info.setIsPlaying (playing);
            info.setTimeInSamples (samplePosition);

            if (bpm.has_value())
                info.setBpm (*bpm);

            return info;
        }

        bool playing = false;
        std::optional<double> bpm = 120.0;
        juce::int64 samplePosition = 0;
    };

    // Runs the input through the instance in blocks of at most blockSize samples,
    // advancing the transport while it plays, and returns the output.
    inline juce::AudioBuffer<float> render (juce::AudioPluginInstance& instance, TestPlayHead& playHead,
                                            const juce::AudioBuffer<float>& input, int blockSize)
    {
        juce::AudioBuffer<float> output (input);
        juce::MidiBuffer midi;

        for (int start = 0; start < output.getNumSamples(); start += blockSize)
        {
            const auto length = juce::jmin (blockSize, output.getNumSamples() - start);
            juce::AudioBuffer<float> block (output.getArrayOfWritePointers(), output.getNumChannels(), start, length);
            instance.processBlock (block, midi);

            if (playHead.playing)
                playHead.samplePosition += length;
        }

        return output;
    }

    inline juce::AudioBuffer<float> constantSignal (int numChannels, int numSamples, float value)
    {
        juce::AudioBuffer<float> buffer (numChannels, numSamples);

        for (int channel = 0; channel < numChannels; ++channel)
            juce::FloatVectorOperations::fill (buffer.getWritePointer (channel), value, numSamples);

        return buffer;
    }
}
