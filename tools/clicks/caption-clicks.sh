#!/usr/bin/env bash
# Clicks the free speed caption of a freshly opened editor, round after round, on a private
# Xvfb display with openbox, and counts the clicks that opened its field with the keyboard
# in it (tools/clicks/CaptionClickHost.cpp). Not part of the tests.
# Usage: tools/clicks/caption-clicks.sh [BUILD_DIR] [BUNDLE] [ROUNDS] [--still]
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${1:-$here/build}"
bundle="${2:-$build/Wendrel_artefacts/Release/VST3/Wendrel.vst3}"
rounds="${3:-20}"
tool="$build/caption_clicks_artefacts/Release/caption_clicks"

display=":$((140 + RANDOM % 100))"
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$wm" "$xvfb" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$display" openbox >/dev/null 2>&1 &
wm=$!
sleep 1

DISPLAY="$display" "$tool" "$bundle" "$rounds" "${4:-}"
