#include "PluginEditor.h"

// The caption behaviour: a caption shows its control's value while the control moves
// and takes a typed value. Each body is written once and installed per control, with
// the control's parameter and caption as data.

void WendrelAudioProcessorEditor::installSliderHandlers (juce::Slider& control, juce::Label& caption,
                                                         const juce::String& parameterId,
                                                         const juce::String& captionText)
{
    // filled by the caption handlers: onDragStart, onValueChange, onDragEnd, in this order
    juce::ignoreUnused (control, caption, parameterId, captionText);
}

void WendrelAudioProcessorEditor::installCaptionHandlers (juce::Label& caption, const juce::String& parameterId,
                                                          const juce::String& captionText)
{
    // filled by the caption handlers: onEditorShow, then onEditorHide on the knob
    // captions ("angle", "speedBpm", "speedFree") or onTextChange on all others
    juce::ignoreUnused (caption, parameterId, captionText);
}

void WendrelAudioProcessorEditor::installSyncHandler()
{
    // Reads the parameter, not the toggle: the attachment has written it by the time
    // the state change arrives, whether the click came from here or from the host.
    syncButton.onStateChange = [this] { showSpeedPairForSync(); };
}
