#!/usr/bin/env bash
# Runs the editor cost tool on a private Xvfb display with openbox as its window manager
# (tests/common/run-on-xvfb.sh).
# Usage: bench/run-editor-cost.sh [BUILD_DIR] [BUNDLE] [seconds per run] [rounds]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
bundle="${2:-$build/Wendrel_artefacts/Release/VST3/Wendrel.vst3}"
seconds="${3:-5}"
rounds="${4:-3}"
tool="$build/editor_cost_artefacts/Release/editor_cost"

# A display of its own, on a number Xvfb finds free.
"$here/tests/common/run-on-xvfb.sh" "$tool" "$bundle" "$seconds" "$rounds"
