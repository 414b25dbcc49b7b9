// Saved state and the editor, as a host meets them.

#include "PluginHost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
    // Instances as a host makes them, prepared on a transport that stands still.
    struct HostedInstances : ::testing::Test
    {
        std::unique_ptr<juce::AudioPluginInstance> create() { return host.createInstance (44100.0, 512, &transport); }

        // The output for a steady input. The block also hands the module the parameter
        // changes made since the last one, as the host does.
        juce::AudioBuffer<float> stoppedOutput (juce::AudioPluginInstance& instance, float in, int numSamples = 64)
        {
            return WendrelHost::render (instance, transport, constantBuffer (2, numSamples, in), numSamples);
        }

        WendrelHost::Vst3Host host;
        TestPlayHead transport = WendrelHost::stoppedTransport();
    };

    // JUCE's VST3 hosting keeps the component's own state as base64 text in its XML.
    juce::MemoryBlock componentState (const juce::MemoryBlock& hostState)
    {
        juce::MemoryBlock component;

        if (const auto xml = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
            if (const auto* child = xml->getChildByName ("IComponent"))
                component.fromBase64Encoding (child->getAllSubText());

        return component;
    }

    using HostState = HostedInstances;
    using HostEditor = HostedInstances;
}

TEST_F (HostState, SavedThroughTheHostAndRestoredIntoANewInstance)
{
    const auto original = create();
    ASSERT_NE (original, nullptr);

    // Normalised values away from every default, on each parameter's grid.
    const float values[] = { 0.75f, 3.0f / 21.0f, 1.0f, 0.0f, 0.2f, 0.9f, 0.1f, 0.75f, 0.3f, 0.25f };
    const auto& parameters = original->getParameters();

    for (size_t i = 0; i < std::size (values); ++i)
        parameters[(int) i]->setValueNotifyingHost (values[i]);

    stoppedOutput (*original, 0.0f, 32);

    juce::MemoryBlock saved;
    original->getStateInformation (saved);

    const auto restored = create();
    ASSERT_NE (restored, nullptr);
    restored->setStateInformation (saved.getData(), (int) saved.getSize());

    for (size_t i = 0; i < std::size (values); ++i)
        EXPECT_NEAR (restored->getParameters()[(int) i]->getValue(), values[i], 1.0e-6f)
            << restored->getParameters()[(int) i]->getName (100);

    // The restored settings reach the audio: input +6 dB, mix 30 %, output -6 dB.
    const auto expected = stoppedOutput (*original, 0.5f);
    const auto actual = stoppedOutput (*restored, 0.5f);
    EXPECT_NE (expected.getSample (0, 0), 0.8687744140625f);

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < actual.getNumSamples(); ++i)
            ASSERT_EQ (actual.getSample (channel, i), expected.getSample (channel, i));
}

// What a VST3 host stores: the plug-in's own blob, followed by the trailer in which
// JUCE's wrapper keeps the state of the Bypass parameter it added.
TEST_F (HostState, ComponentStateIsThePluginBlobAndJuceTrailer)
{
    const auto instance = create();
    ASSERT_NE (instance, nullptr);

    juce::MemoryBlock hostState;
    instance->getStateInformation (hostState);
    const auto component = componentState (hostState);
    ASSERT_GT (component.getSize(), 400u);

    const auto* bytes = static_cast<const char*> (component.getData());
    EXPECT_EQ (std::memcmp (bytes, "VC2!\x87\x01\0\0", 8), 0);

    const std::string text (bytes + 8, 391);
    EXPECT_EQ (text.rfind ("<?xml version=\"1.0\" encoding=\"UTF-8\"?> <PARAMETERS><PARAM id=\"angle\" value=\"45.0\"/>", 0), 0u);
    EXPECT_EQ (text.substr (text.size() - 43), "<PARAM id=\"vol\" value=\"50.0\"/></PARAMETERS>");
    EXPECT_EQ (bytes[399], 0);

    const std::string trailer (bytes + 400, component.getSize() - 400);
    EXPECT_EQ (trailer.substr (0, 8), std::string (8, '\0'));
    EXPECT_EQ (trailer.substr (trailer.size() - 15), "JUCEPrivateData");
}

TEST_F (HostEditor, CreatedAtItsSizeAndDeleted)
{
    const auto instance = create();
    ASSERT_NE (instance, nullptr);

    for (int round = 0; round < 2; ++round)
    {
        SCOPED_TRACE (round);
        std::unique_ptr<juce::AudioProcessorEditor> editor (instance->createEditorIfNeeded());
        ASSERT_NE (editor, nullptr);
        EXPECT_EQ (instance->getActiveEditor(), editor.get());
        EXPECT_EQ (editor->getWidth(), 800);
        EXPECT_EQ (editor->getHeight(), 500);

        editor.reset();
        EXPECT_EQ (instance->getActiveEditor(), nullptr);
    }

    // The plug-in still processes after its editor has gone.
    EXPECT_EQ (stoppedOutput (*instance, 0.5f).getSample (1, 63), 0.8687744140625f);
}
