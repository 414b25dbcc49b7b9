#pragma once

#include "GainStages.h"
#include "Parameters.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

// A straight ramp of about 10 ms, used for the fade-in and fade-out of each pass.
struct FadeRamp
{
    void reset() noexcept;
    float next (float from, float to) noexcept;

    // (int) (seconds * sampleRate): the number of steps before the ramp is done, held at
    // the largest int. A ramp shorter than one step is done at once.
    int length() const noexcept;

    float sampleRate = 44100.0f;
    float seconds = 0.01f;
    int counter = 0;
    bool done = false;
};

// Shapes the wet copy of each block: a level swell, a stereo sweep and 10 ms fades,
// repeated pass after pass.
//
// The settings are written by the parameter listener on any thread and read here once
// per block, so each is a relaxed atomic: a whole value, never a lock. Hosts deliver
// automation between blocks, and every result of a once-per-block reading is one that
// reading per sample gives for some timing of the writing thread. position and
// cycleLength are atomics too because the editor reads them while audio runs.
class PassByEngine
{
public:
    PassByEngine();

    // Sets the rate of the engine and of its fades and restarts the pass. The first call
    // also reserves the tables of level gains and sweep factors, so that processing
    // never allocates. Every call leaves the audio path's memory and code in place, so
    // that processing takes no page fault either.
    void prepare (double newSampleRate);

    void reset() noexcept;

    // Shapes the buffer in place: the engine alone, on the processor's wet copy.
    void process (juce::AudioBuffer<float>& buffer, float hostBpm, bool isPlaying) noexcept;

    // The processor's whole signal path in one pass over the samples: the input stage,
    // the engine's shaping, the dry/wet mix and the output stage, on the first
    // numChannels channels.
    void process (float* const* channels, int numChannels, int numSamples,
                  float hostBpm, bool isPlaying, const GainStages::Settings& stages) noexcept;

    static constexpr auto relaxed = std::memory_order_relaxed;

    // Passes longer than this many samples compute the level and sweep of their later
    // samples directly. The two tables take 4 MiB together, written once when they are
    // reserved and filled with values as passes play.
    static constexpr int passTableSize = 1 << 19;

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
    // The settings as one block reads them.
    struct BlockSettings
    {
        bool syncToTempo;
        int divisionIndex;
        float freeCycleMs;
        float depth;       // dB at the edges of a pass
        bool leftToRight;
    };

    // What the current pass length fixes for the whole pass.
    struct PassShape
    {
        int length = 0;
        float half = 0.0f;
        int firstHalfEnd = 0;   // positions below are in the first half
        int fadeOutStart = 0;   // positions from here on fade out
    };

    // The rate prepare sets for a requested one, given the rate the engine has.
    static float supportedRate (double requested, float current) noexcept;
    // Sets the rate of the engine and of its four fades.
    void setRate (float newRate) noexcept;
    void warmUpCode() noexcept;

    BlockSettings readSettings() const noexcept;
    int computeCycleLength (const BlockSettings&) const noexcept;
    void setCycleLength (int length) noexcept;
    void startPass (const BlockSettings&) noexcept;
    void resetRamps() noexcept;

    void run (float* const* channels, int numChannels, int numSamples, float hostBpm, bool isPlaying,
              const GainStages::Settings* stages) noexcept;
    int shapeRun (float* const* channels, int numChannels, int offset, int maxSamples, int pos,
                  const BlockSettings&, const GainStages::Settings* stages) noexcept;
    void advanceRamp (FadeRamp&, int count, int stride) noexcept;
    // The level gains and sweep factors of a run's positions, from the tables or, for
    // positions beyond them, computed into the run's own arrays.
    struct PassValues { const float* levelGains; const float* sweeps; };
    PassValues passValues (int pos, int numSamples, float depth) noexcept;
    float levelGain (int pos, float depth) const noexcept;
    float sweep (int pos) const noexcept;

    static constexpr int maxRunLength = 256;

    PassShape pass;
    std::unique_ptr<float[]> levelTable, sweepTable;
    int tableLength = -1;           // the pass length and depth the tables hold values for,
    std::uint32_t tableDepthBits = 0;
    int tableBegin = 0, tableEnd = 0; // over these positions
    std::array<float, maxRunLength> directGains {}, directSweeps {};
};
