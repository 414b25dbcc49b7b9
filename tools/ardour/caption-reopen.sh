#!/usr/bin/env bash
# Closes the free speed caption's field with a key and clicks the caption again where the
# pointer is, without moving it, round after round; a round counts when the click opened
# the field and a typed 7 reached it (a field drawn open can be without the keyboard).
# Each is seen in a picture of the caption. Not part of the tests. Usage:
#   tools/ardour/caption-reopen.sh [BUNDLE] [OUTPUT_DIR] [KEY (Escape or Return)] [ROUNDS]
set -euo pipefail

out_default=ardour-caption-reopen
source "$(dirname "${BASH_SOURCE[0]}")/open-plugin-window.sh"
key="${3:-Escape}"
rounds="${4:-20}"

caption() { import -window "$editor" -crop 100x20+645+275 +repage "$out/$1.png"; }
# Pixels that differ; a blinking caret alone makes a few dozen.
difference() { compare -metric AE -fuzz 10% "$out/$1.png" "$out/$2.png" null: 2>&1 | cut -d' ' -f1; }

# Free speed: Sync off. The first click moves the pointer onto the caption; what the
# field shows with 7 typed is the picture each round is held against.
click_in "$editor" 698 312
click_in "$editor" 695 285
xdotool type 7
sleep 1
caption typed-0

opened=0
typed=0
for round in $(seq "$rounds"); do
    xdotool key "$key"
    sleep 1
    caption "closed-$round"
    xdotool click 1
    sleep 1
    caption "clicked-$round"
    xdotool type 7
    sleep 1
    caption "typed-$round"

    shown=no
    took=no
    [ "$(difference "clicked-$round" "closed-$round")" -gt 100 ] && shown=yes && opened=$((opened + 1))
    [ "$(difference "typed-$round" typed-0)" -lt 100 ] && took=yes && typed=$((typed + 1))
    echo "round $round: field drawn open $shown, typing reached it $took" >> "$out/rounds.log"
done

echo "$key, then a click in place, $rounds times: the field opened $opened times and took the typing $typed times" \
    | tee "$out/result.txt"
