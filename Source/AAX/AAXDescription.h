#pragma once

#include "Interface/AAX_Description.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>

namespace AAXDescription
{
    using ProcessorFactory = std::function<std::unique_ptr<juce::AudioProcessor>()>;

    // Describes the plug-in into the host's collection: one effect, with one component for
    // every pair of main input and output stem formats that the processor accepts. The one
    // processor it creates to learn about the plug-in is deleted before it returns.
    AAX_Result describeEffects (AAX_ICollection& collection, const ProcessorFactory& createProcessor);
}
