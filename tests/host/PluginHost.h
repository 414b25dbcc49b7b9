#pragma once

// Loads the built Wendrel.vst3 through JUCE's own VST3 hosting, as a DAW does, and
// drives it with a transport that the test controls. Everything here runs on the
// main thread, which is the message thread of the test programs.

#include "BusLayouts.h"
#include "TestPlayHead.h"
#include "TestSignals.h"

#include <gtest/gtest.h>
#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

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

        // One plug-in instance, created from the scanned description. When a play head is
        // given, it is attached and the instance prepared to play, as a host does before
        // the first block. Null, with the reason reported as a failure, when the bundle
        // holds no plug-in or the instance cannot be created.
        std::unique_ptr<juce::AudioPluginInstance> createInstance (double sampleRate, int blockSize,
                                                                   juce::AudioPlayHead* playHead = nullptr)
        {
            const auto found = scanBundle();

            if (found.isEmpty())
            {
                ADD_FAILURE() << "no plug-in found in " << bundlePath();
                return {};
            }

            juce::String error;
            auto instance = formats.createPluginInstance (*found.getFirst(), sampleRate, blockSize, error);

            if (instance == nullptr)
            {
                ADD_FAILURE() << error;
                return {};
            }

            if (playHead != nullptr)
            {
                instance->setPlayHead (playHead);
                instance->prepareToPlay (sampleRate, blockSize);
            }

            return instance;
        }

        juce::AudioPluginFormatManager formats;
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
            playHead.advance (length);
        }

        return output;
    }

    // A host's transport before the user presses play.
    inline TestPlayHead stoppedTransport()
    {
        TestPlayHead playHead;
        playHead.isPlaying = false;
        return playHead;
    }
}
