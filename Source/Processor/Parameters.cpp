/*
 * Finds a parameter's row in the shared table by its identifier.
 */
#include "Parameters.h"

#include <algorithm>

const Parameters::Info& Parameters::find (const juce::String& id)
{
    // A linear search in layout order; the first matching row is returned.
    const auto found = std::find_if (all.begin(), all.end(), [&id] (const Info& parameter) { return parameter.id == id; });
    jassert (found != all.end());
    return *found;
}
