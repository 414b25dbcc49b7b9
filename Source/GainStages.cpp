/*
 * Applies the gain stages in place over a run of samples. gainAndClip scales each sample by its
 * own gain. mixGainAndClip first blends the dry sample with wet by a per-sample percentage. Both
 * then pass the result through the cubic soft clipper. With SSE, blocks of four go through
 * softClipFour, and the scalar loop finishes what is left.
 */
#include "GainStages.h"

#include <juce_audio_basics/juce_audio_basics.h>

#if JUCE_USE_SSE_INTRINSICS
 #include <emmintrin.h>
#endif

namespace
{
    float mixAndGain (float dry, float wet, float mixPercent, float gain) noexcept
    {
        // A percentage of 100 keeps only the wet signal and 0 only the dry. For 25, a is 0.25,
        // giving gain times (0.75 dry + 0.25 wet).
        const auto a = mixPercent / 100.0f;
        return gain * ((1.0f - a) * dry + a * wet);
    }

   #if JUCE_USE_SSE_INTRINSICS
    // juce::jlimit (-1, 1, x) on four lanes. MAXPS and MINPS return their second
    // operand when the comparison fails, so a NaN passes through as jlimit lets it.
    __m128 limit (__m128 x) noexcept
    {
        return _mm_min_ps (_mm_set1_ps (1.0f), _mm_max_ps (_mm_set1_ps (-1.0f), x));
    }

    __m128d cubic (__m128d y) noexcept
    {
        const auto half = _mm_set1_pd (0.5);
        const auto oneAndAHalf = _mm_set1_pd (1.5);
        return _mm_sub_pd (_mm_mul_pd (oneAndAHalf, y), _mm_mul_pd (_mm_mul_pd (_mm_mul_pd (half, y), y), y));
    }

    __m128 softClipFour (__m128 x) noexcept
    {
        const auto y = limit (x);
        // A double register holds two lanes, so the low pair and the high pair (moved down by
        // movehl) are widened, shaped and narrowed separately; movelh then joins them again.
        const auto low = _mm_cvtpd_ps (cubic (_mm_cvtps_pd (y)));
        const auto high = _mm_cvtpd_ps (cubic (_mm_cvtps_pd (_mm_movehl_ps (y, y))));
        return limit (_mm_movelh_ps (low, high));
    }
   #endif
}

float GainStages::softClip (float x) noexcept
{
    const auto y = juce::jlimit (-1.0f, 1.0f, x);
    const auto yd = (double) y;
    const auto z = (float) (1.5 * yd - ((0.5 * yd) * yd) * yd);
    return juce::jlimit (-1.0f, 1.0f, z);
}

void GainStages::gainAndClip (float* samples, const float* gains, int numSamples) noexcept
{
    int i = 0;

   #if JUCE_USE_SSE_INTRINSICS
    // Stops once fewer than four samples remain. The scalar loop below takes those, or every
    // sample when SSE is off, and it does nothing for a count of zero or less.
    for (; i + 4 <= numSamples; i += 4)
        _mm_storeu_ps (samples + i, softClipFour (_mm_mul_ps (_mm_loadu_ps (gains + i), _mm_loadu_ps (samples + i))));
   #endif

    for (; i < numSamples; ++i)
        samples[i] = softClip (gains[i] * samples[i]);
}

void GainStages::mixGainAndClip (float* samples, const float* wet, const float* mixPercents,
                                 const float* gains, int numSamples) noexcept
{
    int i = 0;

   #if JUCE_USE_SSE_INTRINSICS
    const auto one = _mm_set1_ps (1.0f);
    const auto hundred = _mm_set1_ps (100.0f);

    for (; i + 4 <= numSamples; i += 4)
    {
        const auto a = _mm_div_ps (_mm_loadu_ps (mixPercents + i), hundred);
        const auto blended = _mm_add_ps (_mm_mul_ps (_mm_sub_ps (one, a), _mm_loadu_ps (samples + i)),
                                         _mm_mul_ps (a, _mm_loadu_ps (wet + i)));
        _mm_storeu_ps (samples + i, softClipFour (_mm_mul_ps (_mm_loadu_ps (gains + i), blended)));
    }
   #endif

    for (; i < numSamples; ++i)
        samples[i] = softClip (mixAndGain (samples[i], wet[i], mixPercents[i], gains[i]));
}
