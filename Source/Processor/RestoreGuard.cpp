#include "RestoreGuard.h"

RestoreGuard::RestoreGuard (juce::AudioProcessor& processor)
    : watched ((size_t) processor.getParameters().size())
{
    for (auto* parameter : processor.getParameters())
    {
        if (auto* ranged = dynamic_cast<juce::RangedAudioParameter*> (parameter))
        {
            // One bit per parameter in unnamedMask.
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

    constexpr auto relaxed = std::memory_order_relaxed;
    const auto undo = restoringThread.load (relaxed) == std::this_thread::get_id()
                   && ((unnamedMask.load (relaxed) >> parameterIndex) & 1u) != 0;

    if (! undo)
        w.latestValue.store (newValue, relaxed);

    w.parameter->setValue (w.latestValue.load (relaxed));
}

RestoreGuard::ScopedRestore::ScopedRestore (RestoreGuard& g, const std::vector<int>& unnamed)
    : guard (g), oneAtATime (g.restoreMutex)
{
    std::uint64_t mask = 0;

    for (const auto index : unnamed)
        if (juce::isPositiveAndBelow (index, 64))
            mask |= std::uint64_t { 1 } << index;

    guard.unnamedMask.store (mask, std::memory_order_relaxed);
    guard.restoringThread.store (std::this_thread::get_id(), std::memory_order_relaxed);
}

RestoreGuard::ScopedRestore::~ScopedRestore()
{
    guard.restoringThread.store ({}, std::memory_order_relaxed);
    guard.unnamedMask.store (0, std::memory_order_relaxed);
}
