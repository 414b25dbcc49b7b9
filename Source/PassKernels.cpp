#include "PassKernels.h"

// One source, several instruction sets: the loader picks the widest the machine has.
// -ffp-contract=off holds for every clone, so no multiply and add are ever fused.
#if defined (__GNUC__) && ! defined (__clang__) && (defined (__x86_64__) || defined (__i386__))
 #define WENDREL_VECTOR_CLONES __attribute__ ((target_clones ("avx2", "default")))
#else
 #define WENDREL_VECTOR_CLONES
#endif

#define WENDREL_INLINE [[gnu::always_inline]] inline

namespace
{
    using PassKernels::Fade;

    // juce::jlimit (-1, 1, x) written as the two comparisons that MAXPS and MINPS make,
    // so a NaN passes through exactly as it does through jlimit.
    WENDREL_INLINE float limit (float x) noexcept
    {
        const auto low = x < -1.0f ? -1.0f : x;
        return 1.0f < low ? 1.0f : low;
    }

    WENDREL_INLINE float softClip (float x) noexcept
    {
        const auto y = (double) limit (x);
        return limit ((float) (1.5 * y - ((0.5 * y) * y) * y));
    }

    template <bool withStages, bool firstHalf, Fade fade, bool swept>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        auto* const samples = run.samples;
        const auto* const gains = run.levelGains;
        const auto n = run.numSamples;
        const auto position = run.position;
        const auto half = run.half;
        const auto fadeStep = run.fadeStep;
        const auto fadeStride = run.fadeStride;
        const auto fadeLength = run.fadeLength;
        const auto inputGain = stages.inputGain;
        const auto mix = stages.mix;
        const auto outputGain = stages.outputGain;

        for (int i = 0; i < n; ++i)
        {
            const auto dry = withStages ? softClip (inputGain * samples[i]) : samples[i];
            auto y = gains[i] * dry;

            if constexpr (fade == Fade::in)
            {
                const auto t = (float) (fadeStep + i * fadeStride) / fadeLength;
                y = (1.0f - t) * 0.0f + t * y;
            }
            else if constexpr (fade == Fade::out)
            {
                const auto t = (float) (fadeStep + i * fadeStride) / fadeLength;
                y = (1.0f - t) * y + t * 0.0f;
            }

            if constexpr (swept)
            {
                const auto p = (float) (position + i);
                y *= firstHalf ? p / half : 1.0f - (p - half) / half;
            }

            samples[i] = withStages ? softClip (outputGain * ((1.0f - mix) * dry + mix * y)) : y;
        }
    }

    template <bool withStages, bool firstHalf, Fade fade>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        if (run.swept)
            shapeRun<withStages, firstHalf, fade, true> (run, stages);
        else
            shapeRun<withStages, firstHalf, fade, false> (run, stages);
    }

    template <bool withStages>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        if (run.firstHalf)
        {
            if (run.fade == Fade::in)
                shapeRun<withStages, true, Fade::in> (run, stages);
            else
                shapeRun<withStages, true, Fade::none> (run, stages);
        }
        else
        {
            if (run.fade == Fade::out)
                shapeRun<withStages, false, Fade::out> (run, stages);
            else
                shapeRun<withStages, false, Fade::none> (run, stages);
        }
    }
}

WENDREL_VECTOR_CLONES
void PassKernels::shape (const Run& run, const GainStages::Settings* stages) noexcept
{
    if (stages != nullptr)
        shapeRun<true> (run, *stages);
    else
        shapeRun<false> (run, {});
}

WENDREL_VECTOR_CLONES
void PassKernels::applyStages (float* samples, int numSamples, const GainStages::Settings& stages) noexcept
{
    const auto inputGain = stages.inputGain;
    const auto mix = stages.mix;
    const auto outputGain = stages.outputGain;

    for (int i = 0; i < numSamples; ++i)
    {
        const auto dry = softClip (inputGain * samples[i]);
        samples[i] = softClip (outputGain * ((1.0f - mix) * dry + mix * dry));
    }
}
