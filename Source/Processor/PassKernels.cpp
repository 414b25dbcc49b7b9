#include "PassKernels.h"
#include "KernelChoice.h"

#include <cstdlib>
#include <type_traits>
#include <utility>

// One source, compiled for several instruction sets; the widest the machine has is
// chosen once, when the module loads. -ffp-contract=off holds for every version, so no
// multiply and add are ever fused.
#if defined (__GNUC__) && ! defined (__clang__) && (defined (__x86_64__) || defined (__i386__))
 #define WENDREL_X86_VERSIONS 1
#else
 #define WENDREL_X86_VERSIONS 0
#endif

#define WENDREL_INLINE [[gnu::always_inline]] inline

// Vectors wider than the baseline instruction set live only inside the versions built
// for them; no function with them in its signature is ever called.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace
{
    using PassKernels::Fade;

    // L samples at a time, in the compiler's vector types: one register of floats and
    // two of doubles for each instruction set (SSE2: 4, AVX2: 8, AVX-512: 16), or one
    // sample for the end of a run.
    template <int L> struct Lanes;

    template <> struct Lanes<1>
    {
        using Floats = float;
        using Doubles = double;
        using Ints = int;
    };

    template <> struct Lanes<4>
    {
        using Floats = float __attribute__ ((vector_size (16)));
        using Doubles = double __attribute__ ((vector_size (32)));
        using Ints = int __attribute__ ((vector_size (16)));
    };

    template <> struct Lanes<8>
    {
        using Floats = float __attribute__ ((vector_size (32)));
        using Doubles = double __attribute__ ((vector_size (64)));
        using Ints = int __attribute__ ((vector_size (32)));
    };

    template <> struct Lanes<16>
    {
        using Floats = float __attribute__ ((vector_size (64)));
        using Doubles = double __attribute__ ((vector_size (128)));
        using Ints = int __attribute__ ((vector_size (64)));
    };

    // Each lane converted as a cast converts one value.
    template <typename To, typename From>
    WENDREL_INLINE To convert (From x) noexcept
    {
        if constexpr (std::is_arithmetic_v<From>)
            return (To) x;
        else
            return __builtin_convertvector (x, To);
    }

    template <int L>
    WENDREL_INLINE typename Lanes<L>::Floats load (const float* p) noexcept
    {
        typename Lanes<L>::Floats x;
        __builtin_memcpy (&x, p, sizeof (x));
        return x;
    }

    template <int L>
    WENDREL_INLINE void store (float* p, typename Lanes<L>::Floats x) noexcept
    {
        __builtin_memcpy (p, &x, sizeof (x));
    }

    // 0, 1, ... L - 1
    template <int L>
    WENDREL_INLINE typename Lanes<L>::Ints laneIndices() noexcept
    {
        typename Lanes<L>::Ints lane {};

        if constexpr (L > 1)
            for (int l = 0; l < L; ++l)
                lane[l] = l;

        return lane;
    }

    // juce::jlimit (-1, 1, x) as two selects, each of which passes a NaN through as
    // jlimit does.
    template <typename F>
    WENDREL_INLINE F limit (F x) noexcept
    {
        const F low = x < -1.0f ? -1.0f : x;
        return 1.0f < low ? 1.0f : low;
    }

    // GainStages::softClip without its second limit: over [-1, 1] the cubic, rounded as
    // it is, never leaves [-1, 1] (checked for every float there), and a NaN passes the
    // limit unchanged, so that limit changes no bit and would cost a sixth of the work.
    template <int L>
    WENDREL_INLINE typename Lanes<L>::Floats softClip (typename Lanes<L>::Floats x) noexcept
    {
        const auto y = convert<typename Lanes<L>::Doubles> (limit (x));
        return convert<typename Lanes<L>::Floats> (1.5 * y - ((0.5 * y) * y) * y);
    }

    // A run's values copied out of memory that the samples might alias, so that the
    // compiler keeps them in registers through the loop.
    struct Constants
    {
        float fadeLength;
        GainStages::Settings stages;
    };

    // L samples of one channel, with their level gains, sweep factors and fade steps.
    template <int L, bool withStages, Fade fade, bool swept>
    WENDREL_INLINE typename Lanes<L>::Floats shapeSamples (typename Lanes<L>::Floats x,
                                                           typename Lanes<L>::Floats gain,
                                                           typename Lanes<L>::Floats sweep,
                                                           typename Lanes<L>::Ints fadeStep,
                                                           const Constants& run) noexcept
    {
        using F = typename Lanes<L>::Floats;
        const auto& stages = run.stages;

        const F dry = withStages ? softClip<L> (stages.inputGain * x) : x;
        F y = gain * dry;

        if constexpr (fade == Fade::in)
        {
            const F t = convert<F> (fadeStep) / run.fadeLength;
            y = (1.0f - t) * 0.0f + t * y;
        }
        else if constexpr (fade == Fade::out)
        {
            const F t = convert<F> (fadeStep) / run.fadeLength;
            y = (1.0f - t) * y + t * 0.0f;
        }
        else if constexpr (fade == Fade::silenced)
        {
            y = F {};
        }

        if constexpr (swept)
            y *= sweep;

        return withStages ? softClip<L> (stages.outputGain * ((1.0f - stages.mix) * dry + stages.mix * y)) : y;
    }

    // Both sides of a run in one loop, L samples at a time from i on while L remain:
    // they share the level gains and the fade steps. Returns where it stopped.
    template <int L, bool withStages, Fade fade, bool hasSwept, bool hasSteady>
    WENDREL_INLINE int shapeLanes (const PassKernels::Run& run, const Constants& constants, int i) noexcept
    {
        auto* const swept = run.sweptSamples;
        auto* const steady = run.steadySamples;
        const auto* const gains = run.levelGains;
        const auto* const sweeps = run.sweeps;
        const auto n = run.numSamples;
        const auto fadeStep = run.fadeStep;
        const auto fadeStride = run.fadeStride;
        const auto lane = laneIndices<L>();

        for (; i + L <= n; i += L)
        {
            const auto gain = load<L> (gains + i);
            const auto fadeSteps = fadeStep + (i + lane) * fadeStride;

            if constexpr (hasSwept)
                store<L> (swept + i, shapeSamples<L, withStages, fade, true> (load<L> (swept + i), gain,
                                                                              load<L> (sweeps + i), fadeSteps, constants));

            if constexpr (hasSteady)
                store<L> (steady + i, shapeSamples<L, withStages, fade, false> (load<L> (steady + i), gain,
                                                                                gain, fadeSteps, constants));
        }

        return i;
    }

    template <int L, bool withStages, Fade fade, bool hasSwept, bool hasSteady>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        const Constants constants { run.fadeLength, stages };
        const auto i = shapeLanes<L, withStages, fade, hasSwept, hasSteady> (run, constants, 0);
        shapeLanes<1, withStages, fade, hasSwept, hasSteady> (run, constants, i);
    }

    template <int L, bool withStages, Fade fade>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        if (run.sweptSamples != nullptr && run.steadySamples != nullptr)
            shapeRun<L, withStages, fade, true, true> (run, stages);
        else if (run.sweptSamples != nullptr)
            shapeRun<L, withStages, fade, true, false> (run, stages);
        else if (run.steadySamples != nullptr)
            shapeRun<L, withStages, fade, false, true> (run, stages);
    }

    template <int L, bool withStages>
    WENDREL_INLINE void shapeRun (const PassKernels::Run& run, const GainStages::Settings& stages) noexcept
    {
        switch (run.fade)
        {
            case Fade::none:     shapeRun<L, withStages, Fade::none> (run, stages); break;
            case Fade::in:       shapeRun<L, withStages, Fade::in> (run, stages); break;
            case Fade::out:      shapeRun<L, withStages, Fade::out> (run, stages); break;
            case Fade::silenced: shapeRun<L, withStages, Fade::silenced> (run, stages); break;
        }
    }

    template <int L>
    WENDREL_INLINE void shape (const PassKernels::Run& run, const GainStages::Settings* stages) noexcept
    {
        if (stages != nullptr)
            shapeRun<L, true> (run, *stages);
        else
            shapeRun<L, false> (run, {});
    }

    template <int L>
    WENDREL_INLINE int applyStagesLanes (float* samples, int numSamples, const GainStages::Settings& stages, int i) noexcept
    {
        for (; i + L <= numSamples; i += L)
        {
            const auto dry = softClip<L> (stages.inputGain * load<L> (samples + i));
            store<L> (samples + i, softClip<L> (stages.outputGain * ((1.0f - stages.mix) * dry + stages.mix * dry)));
        }

        return i;
    }

    template <int L>
    WENDREL_INLINE void applyStages (float* samples, int numSamples, const GainStages::Settings& stages) noexcept
    {
        const auto settings = stages;
        const auto i = applyStagesLanes<L> (samples, numSamples, settings, 0);
        applyStagesLanes<1> (samples, numSamples, settings, i);
    }

    //==============================================================================
    struct Kernels
    {
        void (*shape) (const PassKernels::Run&, const GainStages::Settings*) noexcept;
        void (*applyStages) (float*, int, const GainStages::Settings&) noexcept;
        const char* instructionSet;
    };

    void shapeBaseline (const PassKernels::Run& run, const GainStages::Settings* stages) noexcept { shape<4> (run, stages); }
    void applyStagesBaseline (float* s, int n, const GainStages::Settings& stages) noexcept { applyStages<4> (s, n, stages); }

   #if WENDREL_X86_VERSIONS
    __attribute__ ((target ("avx2")))
    void shapeAvx2 (const PassKernels::Run& run, const GainStages::Settings* stages) noexcept { shape<8> (run, stages); }

    __attribute__ ((target ("avx2")))
    void applyStagesAvx2 (float* s, int n, const GainStages::Settings& stages) noexcept { applyStages<8> (s, n, stages); }

    __attribute__ ((target ("avx512f")))
    void shapeAvx512 (const PassKernels::Run& run, const GainStages::Settings* stages) noexcept { shape<16> (run, stages); }

    __attribute__ ((target ("avx512f")))
    void applyStagesAvx512 (float* s, int n, const GainStages::Settings& stages) noexcept { applyStages<16> (s, n, stages); }
   #endif

    // The widest version the machine runs. The tests set WENDREL_KERNELS to "avx2" or
    // "baseline" to run the narrower versions too, which this machine would not choose.
    Kernels widestKernels() noexcept
    {
        KernelChoice::Machine machine;

       #if WENDREL_X86_VERSIONS
        __builtin_cpu_init();
        machine.hasAvx2 = __builtin_cpu_supports ("avx2");
        machine.hasAvx512 = __builtin_cpu_supports ("avx512f");
       #endif

        const auto* requested = std::getenv ("WENDREL_KERNELS");
        [[maybe_unused]] const auto chosen = KernelChoice::choose (requested != nullptr ? requested : "", machine);

       #if WENDREL_X86_VERSIONS
        if (chosen == KernelChoice::InstructionSet::avx512)
            return { shapeAvx512, applyStagesAvx512, "avx512" };

        if (chosen == KernelChoice::InstructionSet::avx2)
            return { shapeAvx2, applyStagesAvx2, "avx2" };
       #endif

        return { shapeBaseline, applyStagesBaseline, "baseline" };
    }

    // Chosen while the module loads, so the audio thread never waits for the choice.
    const Kernels kernels = widestKernels();
}

void PassKernels::shape (const Run& run, const GainStages::Settings* stages) noexcept
{
    kernels.shape (run, stages);
}

void PassKernels::applyStages (float* samples, int numSamples, const GainStages::Settings& stages) noexcept
{
    kernels.applyStages (samples, numSamples, stages);
}

void PassKernels::warmUp() noexcept
{
    // Enough samples for two steps of the widest vectors and a scalar tail.
    constexpr int length = 2 * 16 + 3;
    float swept[length] {}, steady[length] {}, gains[length] {}, sweeps[length] {};
    const GainStages::Settings stages;
    const GainStages::Settings* const withAndWithoutStages[] { &stages, nullptr };
    const std::pair<float*, float*> sides[] { { swept, steady }, { swept, nullptr }, { nullptr, steady } };

    for (auto fade : { Fade::none, Fade::in, Fade::out, Fade::silenced })
    {
        for (const auto* withStages : withAndWithoutStages)
        {
            for (const auto& [sweptSamples, steadySamples] : sides)
            {
                Run run;
                run.sweptSamples = sweptSamples;
                run.steadySamples = steadySamples;
                run.numSamples = length;
                run.levelGains = gains;
                run.sweeps = sweeps;
                run.fade = fade;
                run.fadeLength = (float) length;
                shape (run, withStages);
            }
        }
    }

    applyStages (swept, length, stages);
}

const char* PassKernels::instructionSet() noexcept
{
    return kernels.instructionSet;
}
