#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Keeps a restore from putting back an older value of a parameter that its document
// does not name.
//
// JUCE's replaceState binds every parameter to a child of the new tree and, where the
// child's value differs from the cached one, stores it with setValueNotifyingHost.
// A value set concurrently on another thread, between the moment the restore reads
// the value into its child and the moment JUCE compares, is then replaced by the
// older one. The value-tree state's lock does not help: setValueNotifyingHost never
// takes it.
//
// Every change of a parameter reaches this listener under the parameter's own
// listener lock, before the value-tree state's adapter caches the value, so:
// - a change that the restoring thread makes to a parameter its document does not
//   name is undone, back to the latest value that any other change notified;
// - every other change stores its own value once more and becomes that latest
//   value, so that a value a restore wrote between the change's store and its
//   notification is replaced by it.
// Listeners added after this one (an editor's attachments) have heard the undone value
// by then, so when the restore ends every parameter it undid is notified again with the
// value it holds. Without a restore these stores change nothing. Nothing waits but one
// restore for another, so the audio thread may run the listener.
class RestoreGuard : private juce::AudioProcessorParameter::Listener
{
public:
    // Construct after the value-tree state: the last listener added runs first.
    explicit RestoreGuard (juce::AudioProcessor& processor);
    ~RestoreGuard() override;

    // One restore at a time: held from before the restore reads anything shared until
    // its listeners have heard the values that stand.
    class ScopedRestore
    {
    public:
        explicit ScopedRestore (RestoreGuard& guard);
        ~ScopedRestore();

        // From here on, the calling thread restores a document that names none of the
        // parameters in `unnamed` (indices as in getParameters()).
        void guardUnnamed (const std::vector<int>& unnamed);

    private:
        RestoreGuard& guard;
        std::lock_guard<std::mutex> oneAtATime;

        JUCE_DECLARE_NON_COPYABLE (ScopedRestore)
    };

private:
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int, bool) override {}

    // Tells every listener of the parameter the latest value, again until no other
    // change has come in between.
    void notifyLatestValue (int parameterIndex);

    struct Watched
    {
        juce::RangedAudioParameter* parameter = nullptr;
        std::atomic<float> latestValue { 0.0f }; // normalised
    };

    std::vector<Watched> watched; // by parameter index, sized once
    std::mutex restoreMutex;
    std::atomic<std::thread::id> restoringThread {}, notifyingThread {};
    std::atomic<std::uint64_t> unnamedMask { 0 }, undoneMask { 0 };

    JUCE_DECLARE_NON_COPYABLE (RestoreGuard)
};
