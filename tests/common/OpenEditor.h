#pragma once

#include "PluginProcessor.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>

// An editor opened and closed the way JUCE's plug-in wrappers do it: made the
// processor's active editor on opening, unregistered before it is deleted.
class OpenEditor
{
public:
    explicit OpenEditor (WendrelAudioProcessor& p)
        : processor (p), editor (p.createEditorIfNeeded())
    {
    }

    ~OpenEditor()
    {
        processor.editorBeingDeleted (editor.get());
    }

    juce::AudioProcessorEditor* get() const noexcept { return editor.get(); }

    // Paints the whole editor into an image, as a frame on screen would.
    juce::Image paint() const
    {
        return editor->createComponentSnapshot (editor->getLocalBounds());
    }

private:
    WendrelAudioProcessor& processor;
    std::unique_ptr<juce::AudioProcessorEditor> editor;

    JUCE_DECLARE_NON_COPYABLE (OpenEditor)
};
