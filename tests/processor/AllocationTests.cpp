/*
 * Counts heap allocations made on one chosen thread, so the real-time tests can demand a count of
 * zero from processBlock. malloc, calloc and realloc are replaced by wrappers that count and then
 * forward to glibc's own entry points. operator new and new[] go through std::malloc, so the same
 * wrapper counts them, and the deletes free without counting. AllocationWatch zeroes the shared
 * counter and sets a thread_local flag for its lifetime. The first test shows that the watch sees
 * each path before the others rely on a zero.
 */
#include "TestHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <thread>
#include <vector>

// Counts heap allocations made by the thread that is being watched. JUCE's
// HeapBlock calls malloc directly, so malloc is counted as well as operator new
// (glibc's own entry points do the work).
extern "C"
{
    // The wrappers below call these directly; calling malloc from inside the malloc wrapper would
    // recurse into itself.
    void* __libc_malloc (std::size_t);
    void* __libc_calloc (std::size_t, std::size_t);
    void* __libc_realloc (void*, std::size_t);
}

namespace
{
    // Per thread, so an allocation on another thread never counts, even while a watch is alive
    // here.
    thread_local bool watching = false;
    std::atomic<int> allocations { 0 };

    void countAllocation() noexcept
    {
        if (watching)
            ++allocations;
    }

    // A size of zero asks for one byte, since operator new must return a usable non-null pointer,
    // while malloc of zero may give null and would then throw.
    void* allocate (std::size_t size)
    {
        if (auto* p = std::malloc (size == 0 ? 1 : size))
            return p;

        throw std::bad_alloc();
    }

    // Constructing a watch discards any earlier count; the count then covers only this watch's
    // lifetime on its own thread.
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
// Memory from operator new came from malloc, so each delete form hands it back to free.
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

// The watch itself: allocations made on purpose inside it, through each path a
// processBlock could take to the heap, must all be seen. Otherwise a zero from the
// tests below would prove nothing.
TEST (RealTimeSafety, TheWatchReportsEveryWayOfAllocating)
{
    // Keeps the compiler from leaving out an allocation whose memory nobody reads.
    const auto keep = [] (void* p) { asm volatile ("" : : "g" (p) : "memory"); };
    WendrelAudioProcessor processor;

    const struct
    {
        const char* name;
        std::function<void()> allocate;
    } cases[] {
        { "operator new", [&] { auto p = std::make_unique<double> (1.0); keep (p.get()); } },
        { "operator new[]", [&] { auto p = std::make_unique<float[]> (512); keep (p.get()); } },
        { "a growing std::vector", [&] { std::vector<float> v; v.push_back (1.0f); keep (v.data()); } },
        { "malloc", [&] { auto* p = std::malloc (64); keep (p); std::free (p); } },
        { "calloc", [&] { auto* p = std::calloc (16, 4); keep (p); std::free (p); } },
        { "realloc", [&] { auto* p = std::realloc (nullptr, 64); keep (p); std::free (p); } },
        { "an AudioBuffer made on the audio thread", [&] { juce::AudioBuffer<float> b (2, 512); keep (b.getWritePointer (0)); } },
        { "a String built on the audio thread", [&] { juce::String s ("block "); s << 12345678 << " of " << 87654321; keep (&s); } },
        { "the processor writing its state", [&] { juce::MemoryBlock b; processor.getStateInformation (b); keep (b.getData()); } },
    };

    // A new watch for each case zeroes the count, so one path's allocations cannot hide another
    // path's miss.
    for (const auto& c : cases)
    {
        AllocationWatch watch;
        c.allocate();
        EXPECT_GT (watch.count(), 0) << c.name << " went unseen";
    }

    // Only the watching thread counts: another thread's allocation is not the audio thread's.
    std::atomic<bool> go { false }, done { false };
    // The other thread waits for go, so its vector is allocated while this thread's watch is
    // alive.
    std::thread other ([&]
                       {
                           while (! go.load())
                               std::this_thread::yield();

                           std::vector<float> v (512);
                           keep (v.data());
                           done = true;
                       });
    {
        AllocationWatch watch;
        go = true;

        while (! done.load())
            std::this_thread::yield();

        EXPECT_EQ (watch.count(), 0) << "another thread's allocation was counted";
    }
    other.join();
}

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

    // Three sizes each round: the prepared 512, an odd 37 and zero. Every seventh block, starting
    // with the first, has the transport stopped, and the tempo rises by one bpm each round.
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
    // Prepared for 64 samples but given 4096, so any buffer sized at prepare time would have to
    // grow inside processBlock.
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
