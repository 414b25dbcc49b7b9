#pragma once

// The processor's two gain stages around the engine, each ending in the cubic soft
// clipper. The processor reads its settings once per block; the stages themselves run
// inside the engine's pass over the samples (PassKernels), fused with its shaping.
namespace GainStages
{
    // x limited to [-1, 1], then 1.5 y - 0.5 y^3 in double precision, limited again.
    float softClip (float x) noexcept;

    // One block's settings: the input and output levels as gains, the mix as 0 to 1.
    struct Settings
    {
        float inputGain = 1.0f;
        float mix = 1.0f;
        float outputGain = 1.0f;
    };
}
