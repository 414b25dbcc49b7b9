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

# A display of its own, on a number Xvfb finds free: two runs on one display click each
# other's windows.
"$here/tests/common/run-on-xvfb.sh" "$tool" "$bundle" "$rounds" ${4:+"$4"}
