#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts heap allocations made by the thread that is being watched. JUCE's
// HeapBlock calls malloc directly, so malloc is counted as well as operator new
// (glibc's own entry points do the work).
extern "C"
{
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
}

namespace
{
    thread_local bool watching = false;
    std::atomic<int> allocations { 0 };

    void countAllocation() noexcept
    {
        if (watching)
            ++allocations;
    }

    void* allocate (std::size_t size)
    {
        if (auto* p = std::malloc (size == 0 ? 1 : size))
            return p;

        throw std::bad_alloc();
    }

    struct AllocationWatch
    {
        AllocationWatch()  { allocations = 0; watching = true; }
        ~AllocationWatch() { watching = false; }
        int count() const  { return allocations.load(); }
    };
}

extern "C" void* malloc (std::size_t size)
{
    countAllocation();
    return __libc_malloc (size);
}

extern "C" void* calloc (std::size_t count, std::size_t size)
{
    countAllocation();
    return __libc_calloc (count, size);
}

extern "C" void* realloc (void* p, std::size_t size)
{
    countAllocation();
    return __libc_realloc (p, size);
}

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

TEST (RealTimeSafety, ProcessBlockDoesNotAllocateOncePrepared)
{
    WendrelAudioProcessor processor;
    TestPlayHead playHead;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (48000.0, 512);

    auto full = constantBuffer (2, 512, 0.5f);
    auto odd = constantBuffer (2, 37, 0.5f);
    juce::AudioBuffer<float> empty (2, 0);
    juce::MidiBuffer midi;

    AllocationWatch watch;

    for (int block = 0; block < 200; ++block)
    {
        playHead.isPlaying = (block % 7) != 0;
        playHead.bpm = 100.0 + block;
        processor.processBlock (full, midi);
        processor.processBlock (odd, midi);
        processor.processBlock (empty, midi);
    }

    EXPECT_EQ (watch.count(), 0);
}

TEST (RealTimeSafety, BlocksLargerThanPreparedDoNotAllocate)
{
    WendrelAudioProcessor processor;
    processor.prepareToPlay (44100.0, 64);

    auto large = constantBuffer (2, 4096, 0.5f);
    auto small = constantBuffer (2, 64, 0.5f);
    juce::MidiBuffer midi;

    AllocationWatch watch;
    processor.processBlock (large, midi);
    processor.processBlock (large, midi);
    processor.processBlock (small, midi);
    EXPECT_EQ (watch.count(), 0);
}
