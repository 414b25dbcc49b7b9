#include "KernelChoice.h"

#include <gtest/gtest.h>

// WENDREL_KERNELS may narrow the choice to a version the machine has; any text that is
// not exactly the name of a version is ignored, as if the variable were not set.
TEST (KernelChoice, RequestedTextOnEachMachine)
{
    using enum KernelChoice::InstructionSet;

    const KernelChoice::Machine machines[] { {}, { true, false }, { true, true } };

    struct Case
    {
        const char* requested;
        KernelChoice::InstructionSet chosen[std::size (machines)]; // on each machine above
    };

    const Case cases[] {
        { "", { baseline, avx2, avx512 } },
        { "avx512", { baseline, avx2, avx512 } },
        { "avx2", { baseline, avx2, avx2 } },
        { "baseline", { baseline, baseline, baseline } },
        { "AVX2", { baseline, avx2, avx512 } },
        { "Baseline", { baseline, avx2, avx512 } },
        { "sse2", { baseline, avx2, avx512 } },
        { "avx", { baseline, avx2, avx512 } },
        { "avx2 ", { baseline, avx2, avx512 } },
        { "basline", { baseline, avx2, avx512 } },
        { "avx512f", { baseline, avx2, avx512 } },
    };

    for (const auto& c : cases)
        for (size_t m = 0; m < std::size (machines); ++m)
            EXPECT_EQ (KernelChoice::choose (c.requested, machines[m]), c.chosen[m])
                << "\"" << c.requested << "\" on machine " << m;
}
