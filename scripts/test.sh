#!/usr/bin/env bash
# Builds everything and runs the whole test suite through CTest, three times:
# the Release build, then the same tests under AddressSanitizer with
# UndefinedBehaviorSanitizer, then under ThreadSanitizer. Each build has its own
# folder (build, build-asan, build-tsan); nothing rebuilds when nothing changed.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="$(nproc)"

"$here/scripts/setup.sh"

# folder, then its CMake options
run_suite() {
    local build="$here/$1"
    shift
    echo "== $(basename "$build")"
    cmake -S "$here" -B "$build" -G Ninja "$@" >/dev/null
    cmake --build "$build" -j "$jobs"
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
}

run_suite build -DCMAKE_BUILD_TYPE=Release

# The sanitizer builds are lean: -O1 with debug information (cmake/Sanitizers.cmake),
# and only the default targets, which leave out the skin renderer and the benchmark.
run_suite build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDREL_SANITIZER=address
run_suite build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWENDREL_SANITIZER=thread
