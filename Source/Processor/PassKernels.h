#pragma once

#include "GainStages.h"

// The arithmetic of the signal path over a run of samples in which every sample lies
// in the same part of a pass (first half, second half before the fade-out, fade-out)
// and the settings hold still. Each sample gets the very operations,
// in the very order, of the signal path taken one sample at a time, so the output has
// the same bits; without per-sample branching the compiler can vectorise the runs.
namespace PassKernels
{
    // A run's fade: none, a ramp in or out, or a fade-out whose ramp has finished and
    // gives its target, silence, as FadeRamp::next does.
    enum class Fade { none, in, out, silenced };

    struct Run
    {
        float* sweptSamples = nullptr;     // a channel of the side the stereo sweep scales
        float* steadySamples = nullptr;    // a channel of the other side; either may be null
        int numSamples = 0;
        const float* levelGains = nullptr; // the level gain of each sample of the run
        const float* sweeps = nullptr;     // the factor of the stereo sweep of each sample
        Fade fade = Fade::none;
        int fadeStep = 0;                  // the fade ramp's counter at the first sample
        int fadeStride = 1;                // ramp steps from one sample to the next
                                           // (both channels share step and stride)
        float fadeLength = 1.0f;           // the ramp's length in samples
    };

    // The engine's shaping of the run, in place. With stages, the input stage before it
    // and the dry/wet mix and output stage after it, so the whole path is one pass.
    void shape (const Run& run, const GainStages::Settings* stages) noexcept;

    // The gain stages with the engine leaving its copy unchanged (transport stopped).
    void applyStages (float* samples, int numSamples, const GainStages::Settings& stages) noexcept;

    // Runs every variant of the version in use once, on scratch samples. Code is mapped
    // into the process when it first runs, a page fault for whichever thread runs it, and
    // some variants first run only at the end of a pass: this keeps them off the audio thread.
    void warmUp() noexcept;

    // The version in use: "avx512", "avx2" or "baseline" (SSE2, or plain on other machines).
    const char* instructionSet() noexcept;
}
