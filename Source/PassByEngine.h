#pragma once

#include "Parameters.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>

// A straight ramp of about 10 ms, used for the fade-in and fade-out of each pass.
struct FadeRamp
{
    void reset() noexcept;
    float next (float from, float to) noexcept;

    float sampleRate = 44100.0f;
    float seconds = 0.01f;
    int counter = 0;
    bool done = false;
};

// Shapes the wet copy of each block: a level swell, a stereo sweep and 10 ms fades,
// repeated pass after pass.
//
// The settings are written by the parameter listener on any thread and read here
// per sample, so each is a relaxed atomic: a whole value, never a lock. position
// and cycleLength are atomics too because the editor reads them while audio runs.
class PassByEngine
{
public:
    PassByEngine();

    // Sets the rate of the engine and of its fades, then restarts the pass.
    void prepare (float newSampleRate) noexcept;

    void reset() noexcept;
    void process (juce::AudioBuffer<float>& buffer, float hostBpm, bool isPlaying) noexcept;

    static constexpr auto relaxed = std::memory_order_relaxed;

    float sampleRate = 44100.0f;
    float bpm = 120.0f;

    std::atomic<float> angleDegrees { 45.0f };
    std::atomic<int> divisionIndex { Parameters::defaultDivisionIndex };
    std::atomic<float> freeCycleMs { 500.0f };
    std::atomic<bool> syncToTempo { true };
    std::atomic<float> volPercent { 50.0f };
    std::atomic<float> inputDb { 0.0f };
    std::atomic<float> mixPercent { 100.0f };
    std::atomic<float> outputDb { 0.0f };

    std::atomic<int> cycleLength { 44100 };
    std::atomic<int> position { 0 };

    FadeRamp fadeInLeft, fadeInRight, fadeOutLeft, fadeOutRight;

    std::array<float, Parameters::numDivisions> beatsPerDivision {};

private:
    int computeCycleLength() const noexcept;
    void startPass() noexcept;
    void resetRamps() noexcept;
};
