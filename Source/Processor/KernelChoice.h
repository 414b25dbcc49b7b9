#pragma once

#include <string_view>

// Which version of the signal-path kernels runs (PassKernels): the widest the machine
// supports, unless WENDREL_KERNELS names a narrower one.
namespace KernelChoice
{
    enum class InstructionSet { baseline, avx2, avx512 };

    struct Machine
    {
        bool hasAvx2 = false;
        bool hasAvx512 = false;
    };

    // "avx2" allows AVX2 and SSE2, "baseline" SSE2 alone, "avx512" or nothing every
    // version; any other text is ignored.
    InstructionSet choose (std::string_view requested, Machine machine) noexcept;
}
