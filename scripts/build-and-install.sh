#!/usr/bin/env bash
# Installs the dependencies, builds Wendrel in Release and installs Wendrel.vst3
# into the per-user VST3 folder (~/.vst3).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build"

"$here/scripts/setup.sh"

cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target Wendrel_VST3 -j "$(nproc)"

bundle="$build/Wendrel_artefacts/Release/VST3/Wendrel.vst3"
destination="$HOME/.vst3"
mkdir -p "$destination"
rm -rf "$destination/Wendrel.vst3"
cp -R "$bundle" "$destination/"
echo "Installed Wendrel.vst3 into $destination/Wendrel.vst3"
