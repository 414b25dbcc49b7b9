#!/usr/bin/env bash
# Runs the editor cost tool on a private Xvfb display with openbox as its window manager.
# Usage: bench/run-editor-cost.sh [BUILD_DIR] [BUNDLE] [seconds per run] [rounds]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
bundle="${2:-$build/Wendrel_artefacts/Release/VST3/Wendrel.vst3}"
seconds="${3:-5}"
rounds="${4:-3}"
tool="$build/editor_cost_artefacts/Release/editor_cost"

display=":$((90 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

DISPLAY="$display" "$tool" "$bundle" "$seconds" "$rounds"
