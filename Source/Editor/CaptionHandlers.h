#pragma once

#include "CaptionLabel.h"
#include "Parameters.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The caption behaviour: a caption shows its control's value while the control moves
// and takes a typed value. Each body is written once and installed per control, with
// the control's parameter row and caption as data.
namespace CaptionHandlers
{
    // The control's drag and value handlers, which show its value in the caption.
    void installSliderHandlers (juce::Slider& control, CaptionLabel& caption,
                                juce::AudioProcessorValueTreeState& state, const Parameters::Info& parameter);

    // The caption's own handlers: its inline editor offers the edit text, and a typed
    // value reaches the parameter as the row's caption editing says.
    void installCaptionHandlers (CaptionLabel& caption, juce::AudioProcessorValueTreeState& state,
                                 const Parameters::Info& parameter);

    // The parameter's own value, not the value-tree state's copy of it: JUCE tells a
    // parameter's listeners newest first, so a change made on this thread (a host's own
    // controls, a restored state, a typed value) reaches the control's attachment, and
    // with it the control's handlers, before the value-tree state has copied it.
    float getPlainValue (const juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
}
