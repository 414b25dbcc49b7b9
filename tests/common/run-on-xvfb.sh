#!/usr/bin/env bash
# Runs a command on a private Xvfb display, on a free number Xvfb picks itself, with
# openbox as its window manager (JUCE's windows need one), and stops both after it.
# Usage: run-on-xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail

numbers="$(mktemp)"
trap 'kill "${wm:-}" "${xvfb:-}" 2>/dev/null || true; rm -f "$numbers"' EXIT

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
xvfb=$!

for _ in $(seq 100); do
    [ -s "$numbers" ] && break
    sleep 0.05
done

[ -s "$numbers" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$numbers")"

openbox >/dev/null 2>&1 &
wm=$!
sleep 1

"$@"
