#include "KernelChoice.h"

KernelChoice::InstructionSet KernelChoice::choose (std::string_view requested, Machine machine) noexcept
{
    // A text that names no version limits nothing: a typo must never quietly leave every
    // instance on the slowest kernels.
    auto widestAllowed = InstructionSet::avx512;

    if (requested == "avx2")
        widestAllowed = InstructionSet::avx2;
    else if (requested == "baseline")
        widestAllowed = InstructionSet::baseline;

    if (widestAllowed == InstructionSet::avx512 && machine.hasAvx512)
        return InstructionSet::avx512;

    if (widestAllowed != InstructionSet::baseline && machine.hasAvx2)
        return InstructionSet::avx2;

    return InstructionSet::baseline;
}
