#!/usr/bin/env bash
# Clicks the free speed caption and at once switches to another top-level window, Ardour's
# main window, as a user switching windows would (the window manager activates it), while
# the pointer stays on the caption; a round counts when the focus stays where the user put
# it. Not part of the tests. Usage:
#   tools/ardour/caption-focus-away.sh [BUNDLE] [OUTPUT_DIR] [ROUNDS] [DELAY (s, after the click)]
set -euo pipefail

out_default=ardour-caption-focus-away
source "$(dirname "${BASH_SOURCE[0]}")/open-plugin-window.sh"
rounds="${3:-10}"
delay="${4:-0.05}"

# Free speed: Sync off.
click_in "$editor" 698 312

stayed=0
for round in $(seq "$rounds"); do
    # The plug-in's window takes the focus, and any field is closed.
    click_in "$editor" 400 250 1 1
    click_in "$editor" 695 285 1 "$delay"
    xdotool windowactivate "$main"
    sleep 1
    holder="$(xdotool getwindowfocus)"
    where=elsewhere
    [ "$holder" = "$main" ] && where="Ardour's main window" && stayed=$((stayed + 1))
    [ "$holder" = "$plugin" ] && where="the plug-in window"
    echo "round $round: the focus is in $where" >> "$out/rounds.log"
    xdotool windowactivate "$plugin"
    sleep 1
done

echo "a click on the caption, then Ardour's main window activated $delay s later, $rounds times:" \
     "the focus stayed there $stayed times" | tee "$out/result.txt"
