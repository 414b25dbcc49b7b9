#include "RestoreGuard.h"

namespace
{
    constexpr auto relaxed = std::memory_order_relaxed;

    bool hasBit (std::uint64_t mask, int index) { return ((mask >> index) & 1u) != 0; }
}

RestoreGuard::RestoreGuard (juce::AudioProcessor& processor)
    : watched ((size_t) processor.getParameters().size())
{
    for (auto* parameter : processor.getParameters())
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            // One bit per parameter in the masks.
            jassert (ranged->getParameterIndex() < 64);

            auto& w = watched[(size_t) ranged->getParameterIndex()];
            w.parameter = ranged;
            w.latestValue = ranged->getValue();
            ranged->addListener (this);
        }
    }
}

RestoreGuard::~RestoreGuard()
{
    for (const auto& w : watched)
        if (w.parameter != nullptr)
            w.parameter->removeListener (this);
}

void RestoreGuard::parameterValueChanged (int parameterIndex, float newValue)
{
    auto& w = watched[(size_t) parameterIndex];

    if (w.parameter == nullptr)
        return;

    const auto thisThread = std::this_thread::get_id();
    const auto undo = restoringThread.load (relaxed) == thisThread && hasBit (unnamedMask.load (relaxed), parameterIndex);

    if (undo)
        undoneMask.fetch_or (std::uint64_t { 1 } << parameterIndex, relaxed);

    // The guard's own second notice only repeats the latest value; it is no new change.
    if (! undo && notifyingThread.load (relaxed) != thisThread)
        w.latestValue.store (newValue, relaxed);

    w.parameter->setValue (w.latestValue.load (relaxed));
}

void RestoreGuard::notifyLatestValue (int parameterIndex)
{
    auto& w = watched[(size_t) parameterIndex];

    // A change on another thread may land between the reading and the notice, with its
    // own notice first; then the listeners last heard an older value, and hear again.
    // Bounded, so that automation arriving without pause cannot hold the restore.
    for (int round = 0; round < 8; ++round)
    {
        const auto latest = w.latestValue.load (relaxed);
        w.parameter->sendValueChangedMessageToListeners (latest);

        if (w.latestValue.load (relaxed) == latest)
            break;
    }
}

RestoreGuard::ScopedRestore::ScopedRestore (RestoreGuard& g)
    : guard (g), oneAtATime (g.restoreMutex)
{
}

void RestoreGuard::ScopedRestore::guardUnnamed (const std::vector<int>& unnamed)
{
    std::uint64_t mask = 0;

    for (const auto index : unnamed)
        if (juce::isPositiveAndBelow (index, 64))
            mask |= std::uint64_t { 1 } << index;

    guard.unnamedMask.store (mask, relaxed);
    guard.restoringThread.store (std::this_thread::get_id(), relaxed);
}

RestoreGuard::ScopedRestore::~ScopedRestore()
{
    guard.restoringThread.store ({}, relaxed);
    guard.unnamedMask.store (0, relaxed);

    const auto undone = guard.undoneMask.exchange (0, relaxed);

    if (undone == 0)
        return;

    guard.notifyingThread.store (std::this_thread::get_id(), relaxed);

    for (int index = 0; index < (int) guard.watched.size(); ++index)
        if (hasBit (undone, index) && guard.watched[(size_t) index].parameter != nullptr)
            guard.notifyLatestValue (index);

    guard.notifyingThread.store ({}, relaxed);
}
