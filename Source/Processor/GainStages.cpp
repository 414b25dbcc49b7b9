/*
 * Soft clips one sample: limits x to [-1, 1], applies the cubic in double precision, then limits
 * again, so x = 2 gives 1.
 */
#include "GainStages.h"

#include <juce_core/juce_core.h>

float GainStages::softClip (float x) noexcept
{
    const auto y = juce::jlimit (-1.0f, 1.0f, x);
    const auto yd = (double) y;
    const auto z = (float) (1.5 * yd - ((0.5 * yd) * yd) * yd);
    return juce::jlimit (-1.0f, 1.0f, z);
}
