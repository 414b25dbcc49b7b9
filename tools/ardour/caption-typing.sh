#!/usr/bin/env bash
# Types into a caption of Wendrel's editor inside Ardour 7, as a user would, and keeps
# pictures of each step. Not part of the tests: it drives Ardour's GUI on a private Xvfb
# display with openbox, with a private Ardour configuration and a session made here.
# Usage: tools/ardour/caption-typing.sh [BUNDLE] [OUTPUT_DIR]
set -euo pipefail

out_default=ardour-caption
source "$(dirname "${BASH_SOURCE[0]}")/open-plugin-window.sh"

# Free speed: Sync off, so the caption reads in seconds.
click_in "$editor" 698 312
focus "after clicking Sync"

click_in "$editor" 695 285
focus "after clicking the speed caption"
picture caption-clicked
xdotool type --delay 60 '750 ms'
picture typed
xdotool key Return
sleep 1
focus "after Return"
picture after-return

click_in "$editor" 695 285
xdotool type --delay 60 '2 s'
picture typed-again
xdotool key Escape
sleep 1
focus "after Escape"
picture after-escape

echo "pictures in $out"
