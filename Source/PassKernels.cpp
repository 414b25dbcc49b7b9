#include "PassKernels.h"

// One source, several instruction sets: the loader picks the widest the machine has.
// -ffp-contract=off holds for every clone, so no multiply and add are ever fused.
#if defined (__GNUC__) && ! defined (__clang__) && (defined (__x86_64__) || defined (__i386__))
 #define WENDREL_VECTOR_CLONES __attribute__ ((target_clones ("avx512f", "avx2", "default")))
#else
 #define WENDREL_VECTOR_CLONES
#endif

#define WENDREL_INLINE [[gnu::always_inline]] inline

// Vectors wider than the default instruction set are passed between inlined helpers
// only; no function with them in its signature is ever called.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
    using PassKernels::Fade;

    // Sixteen samples at a time, written with the compiler's vector types: each clone
    // maps them onto its own registers (one AVX-512 register, two AVX2, four SSE2).
    constexpr int lanes = 16;
    using Floats = float __attribute__ ((vector_size (lanes * sizeof (float))));
    using Doubles = double __attribute__ ((vector_size (lanes * sizeof (double))));
    using Ints = int __attribute__ ((vector_size (lanes * sizeof (int))));

    WENDREL_INLINE double toDouble (float x) noexcept { return (double) x; }
    WENDREL_INLINE float toFloat (double x) noexcept { return (float) x; }
    WENDREL_INLINE float toFloat (int x) noexcept { return (float) x; }
    WENDREL_INLINE Doubles toDouble (Floats x) noexcept { return __builtin_convertvector (x, Doubles); }
    WENDREL_INLINE Floats toFloat (Doubles x) noexcept { return __builtin_convertvector (x, Floats); }
    WENDREL_INLINE Floats toFloat (Ints x) noexcept { return __builtin_convertvector (x, Floats); }

    WENDREL_INLINE float load (const float* p) noexcept { return *p; }
    WENDREL_INLINE void store (float* p, float x) noexcept { *p = x; }

    WENDREL_INLINE Floats loadLanes (const float* p) noexcept
    {
        Floats x;
        __builtin_memcpy (&x, p, sizeof (x));
        return x;
    }

    WENDREL_INLINE void storeLanes (float* p, Floats x) noexcept { __builtin_memcpy (p, &x, sizeof (x)); }

    // juce::jlimit (-1, 1, x) as two selects, each of which passes a NaN through as
    // jlimit does.
    template <typename F>
    WENDREL_INLINE F limit (F x) noexcept
    {
        const F low = x < -1.0f ? -1.0f : x;
        return 1.0f < low ? 1.0f : low;
    }

    template <typename F>
    WENDREL_INLINE F softClip (F x) noexcept
    {
        const auto y = toDouble (limit (x));
        return limit (toFloat (1.5 * y - ((0.5 * y) * y) * y));
    }

    // A run's values copied out of memory that the samples might alias, so that the
    // compiler keeps them in registers through the loop.
    struct Constants
    {
        float half, fadeLength;
        GainStages::Settings stages;
    };

    // One sample, or sixteen: F is float or Floats, I is int or Ints. position and
    // fadeStep are those of the samples in hand.
    template <bool withStages, bool firstHalf, Fade fade, bool swept, typename F, typename I>
    WENDREL_INLINE F shapeSamples (F x, F gain, I position, I fadeStep, const Constants& run) noexcept
    {
        const auto& stages = run.stages;

        const F dry = withStages ? softClip (stages.inputGain * x) : x;
        F y = gain * dry;

        if constexpr (fade == Fade::in)
        {
            const F t = toFloat (fadeStep) / run.fadeLength;
            y = (1.0f - t) * 0.0f + t * y;
        }
        else if constexpr (fade == Fade::out)
        {
            const F t = toFloat (fadeStep) / run.fadeLength;
            y = (1.0f - t) * y + t * 0.0f;
        }
        else if constexpr (fade == Fade::silenced)
        {
            y = F {};
        }

        if constexpr (swept)
        {
            const F p = toFloat (position);
            y *= firstHalf ? p / run.half : 1.0f - (p - run.half) / run.half;
        }

        return withStages ? softClip (stages.outputGain * ((1.0f - stages.mix) * dry + stages.mix * y)) : y;
    }

    // Both sides of a run in one loop: they share the level gains, the positions and the
    // fade steps, and the loop's set-up is paid once.
    template <bool withStages, bool firstHalf, Fade fade, bool hasSwept, bool hasSteady>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        auto* const swept = run.sweptSamples;
        auto* const steady = run.steadySamples;
        const auto* const gains = run.levelGains;
        const auto n = run.numSamples;
        const auto position = run.position;
        const auto fadeStep = run.fadeStep;
        const auto fadeStride = run.fadeStride;
        const Constants constants { run.half, run.fadeLength, stages };
        int i = 0;

        Ints lane {};

        for (int l = 0; l < lanes; ++l)
            lane[l] = l;

        for (; i + lanes <= n; i += lanes)
        {
            const auto gain = loadLanes (gains + i);
            const auto positions = position + (i + lane);
            const auto fadeSteps = fadeStep + (i + lane) * fadeStride;

            if constexpr (hasSwept)
                storeLanes (swept + i, shapeSamples<withStages, firstHalf, fade, true> (
                                           loadLanes (swept + i), gain, positions, fadeSteps, constants));

            if constexpr (hasSteady)
                storeLanes (steady + i, shapeSamples<withStages, firstHalf, fade, false> (
                                            loadLanes (steady + i), gain, positions, fadeSteps, constants));
        }

        for (; i < n; ++i)
        {
            if constexpr (hasSwept)
                swept[i] = shapeSamples<withStages, firstHalf, fade, true> (
                    swept[i], gains[i], position + i, fadeStep + i * fadeStride, constants);

            if constexpr (hasSteady)
                steady[i] = shapeSamples<withStages, firstHalf, fade, false> (
                    steady[i], gains[i], position + i, fadeStep + i * fadeStride, constants);
        }
    }

    template <typename F>
    WENDREL_INLINE F stagesAround (F x, const GainStages::Settings& stages) noexcept
    {
        const F dry = softClip (stages.inputGain * x);
        return softClip (stages.outputGain * ((1.0f - stages.mix) * dry + stages.mix * dry));
    }

    template <bool withStages, bool firstHalf, Fade fade>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        if (run.sweptSamples != nullptr && run.steadySamples != nullptr)
            shapeRun<withStages, firstHalf, fade, true, true> (run, stages);
        else if (run.sweptSamples != nullptr)
            shapeRun<withStages, firstHalf, fade, true, false> (run, stages);
        else if (run.steadySamples != nullptr)
            shapeRun<withStages, firstHalf, fade, false, true> (run, stages);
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
            else if (run.fade == Fade::silenced)
                shapeRun<withStages, false, Fade::silenced> (run, stages);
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
    const auto settings = stages;
    int i = 0;

    for (; i + lanes <= numSamples; i += lanes)
        storeLanes (samples + i, stagesAround (loadLanes (samples + i), settings));

    for (; i < numSamples; ++i)
        samples[i] = stagesAround (samples[i], settings);
}
