#pragma once

// The processor's two gain stages, each ending in the cubic soft clipper, over a run
// of samples. The settings come in per sample, as arrays, so that the arithmetic can
// run four samples at a time (SSE2) with the very operations, in the very order, of
// one sample at a time: the output has the same bits either way.
namespace GainStages
{
    // x limited to [-1, 1], then 1.5 y - 0.5 y^3 in double precision, limited again.
    float softClip (float x) noexcept;

    // samples[i] = softClip (gains[i] * samples[i])
    void gainAndClip (float* samples, const float* gains, int numSamples) noexcept;

    // a = mixPercents[i] / 100, then
    // samples[i] = softClip (gains[i] * ((1 - a) * samples[i] + a * wet[i]))
    void mixGainAndClip (float* samples, const float* wet, const float* mixPercents,
                         const float* gains, int numSamples) noexcept;
}
