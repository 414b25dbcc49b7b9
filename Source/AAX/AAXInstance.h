/*
 * Declares the instance and view objects that the host creates through their static Create
 * procedures. JuceAAX_Processor owns one JUCE processor, answers its play-head queries from the
 * host context, and runs it from the static processNative. processNative reaches the right object
 * through the instance pointer stored in each context. JuceAAX_GUI is connected to one such
 * processor and owns the editor that processor makes.
 */
#pragma once

#include "Interface/AAX_Instance.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <memory>

namespace AAXClasses
{
    // createPluginFilter, run as JUCE's AAX wrapper runs it.
    std::unique_ptr<juce::AudioProcessor> createPluginInstance();

    // One plug-in instance: the processor that JUCE's wrappers would own, prepared and played
    // with what the host tells it.
    class JuceAAX_Processor final : public AAX_IPlugInInstance,
                                    private juce::AudioPlayHead
    {
    public:
        JuceAAX_Processor();
        ~JuceAAX_Processor() override;

        static void* Create();
        static void processNative (const AAX_ProcessingContext* contexts, int32_t numContexts);

        AAX_Result Initialize (AAX_IHostContext* context) override;
        AAX_Result InitializePrivateData (AAX_CFieldIndex field, void* data, uint32_t sizeInBytes) override;
        AAX_Result GetStateSize (uint32_t* sizeInBytes) override;
        AAX_Result GetState (void* data, uint32_t sizeInBytes) override;
        AAX_Result SetState (const void* data, uint32_t sizeInBytes) override;

        juce::AudioProcessor& getPluginInstance() noexcept { return *pluginInstance; }

    private:
        juce::Optional<PositionInfo> getPosition() const override;
        void process (const float* const* inputs, float* const* outputs, int numSamples, bool bypassed) noexcept;

        // Declared first, so JUCE is initialised before the processor is created and shut down
        // only after it is destroyed.
        const juce::ScopedJuceInitialiser_GUI juceGui;
        std::unique_ptr<juce::AudioProcessor> pluginInstance;
        // Written by Initialize and read by getPosition.
        std::atomic<AAX_IHostContext*> hostContext { nullptr };
        bool prepared = false;
        // The longest block that process hands the processor at once, the same size given to
        // prepareToPlay.
        int maxBlockSize = 0;
        juce::MidiBuffer midiBuffer;

        JUCE_DECLARE_NON_COPYABLE (JuceAAX_Processor)
    };

    // The view of one instance: the processor's editor, created and deleted through the processor.
    class JuceAAX_GUI final : public AAX_IPlugInView
    {
    public:
        JuceAAX_GUI() = default;
        ~JuceAAX_GUI() override;

        static void* Create();

        AAX_Result Connect (AAX_IPlugInInstance* instance) override;
        AAX_Result CreateViewContents (int32_t* width, int32_t* height) override;
        AAX_Result DeleteViewContents() override;

    private:
        const juce::ScopedJuceInitialiser_GUI juceGui;
        // Not owned. DeleteViewContents still calls through it, so the instance must outlive any
        // editor this view holds.
        JuceAAX_Processor* processor = nullptr;
        std::unique_ptr<juce::AudioProcessorEditor> editor;

        JUCE_DECLARE_NON_COPYABLE (JuceAAX_GUI)
    };
}
