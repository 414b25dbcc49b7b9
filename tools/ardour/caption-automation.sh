#!/usr/bin/env bash
# Opens the free speed caption's field while Ardour plays automation on Speed Free, and
# keeps pictures of the speed knob and its caption over time: with the field untouched,
# with "750 ms" typed but not applied, after Escape, and after Return on an untouched field.
# Ardour's own view of the value, ten times a second, is in values.log (speed-watch-log.lua,
# a hook of Ardour's GUI), with what speed-watch.lua (a session script that Ardour runs every
# cycle) found: cycles in which the plug-in's value was not the one the automation played
# last, which only a write from the editor makes. timeline.txt sets the values beside the
# pictures; the session is saved at the end (saved.ardour) to hold its automation against
# what was made; result.txt sums it up.
# Not part of the tests. Usage: tools/ardour/caption-automation.sh [BUNDLE] [OUTPUT_DIR]
set -euo pipefail

out_default=ardour-caption-automation
session_option=automation

# Lua text for Ardour to keep, as a long string that keeps it as it is.
long_string() { printf '[==[%s]==]' "$(cat "$1")"; }

# The Speed Watch Box for make-session.lua to find, and the hook that writes values.log.
prepare_config() {
    mkdir -p "$1/scripts"
    cp "$here/tools/ardour/speed-watch-box.lua" "$1/scripts/"
    local hook
    hook="$(printf 's = { n = "speed watch log", s = "", f = %s, a = { log = %s } }' \
        "$(long_string "$here/tools/ardour/speed-watch-log.lua")" "[==[$out/values.log]==]" | base64 -w0)"
    # A bit for every signal: the hook picks its own.
    cat > "$1/ui_scripts" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<UIScripts>
  <ActionHooks>
    <LuaCallback lua="Lua 5.3" id="1606" name="speed watch log" signals="$(printf '1%.0s' $(seq 100))">$hook</LuaCallback>
  </ActionHooks>
</UIScripts>
XML
}

# Ardour keeps a session's scripts in its file as Lua in base64, and runs them when it
# loads the file.
prepare_session() {
    local scripts
    scripts="$(printf 'scripts = { ["speed-watch"] = { f = %s, a = {} } }' \
        "$(long_string "$here/tools/ardour/speed-watch.lua")" | base64 -w0)"
    sed -i "s|<Script lua=\"\([^\"]*\)\">[^<]*</Script>|<Script lua=\"\1\">$scripts</Script>|" "$1"
    grep -q "$scripts" "$1"
    cp "$1" "$out/made.ardour"
}

source "$(dirname "${BASH_SOURCE[0]}")/open-plugin-window.sh"

# The speed knob, its caption and the Sync toggle, with the time each picture was taken.
shot() {
    step=$((step + 1))
    local name
    name="$(printf '%02d' $step)-$1"
    import -window "$editor" -crop 130x170+630+160 +repage "$out/$name.png"
    echo "$(cut -d' ' -f1 /proc/uptime) $name" >> "$out/pictures.log"
}
# Pictures at intervals while nothing is done.
watch() { for i in $(seq "$2"); do sleep "$3"; shot "$1-$i"; done; }

# Play from the start: the space bar in the mixer, then back to the plug-in's window.
xdotool windowactivate --sync "$main"
xdotool key space
sleep 1
xdotool windowactivate --sync "$plugin"
sleep 1
picture playing
shot before-click

# A click on the editor's empty header first, as a user's hand would already be in the
# window: the first click into it comes with the focus passing through Ardour's window,
# which a build without the field's focus fix loses the field to.
click_in "$editor" 400 40 1 1
click_in "$editor" 695 285 1 0.2
shot clicked
focus "after clicking the speed caption"
watch untouched 10 0.6

xdotool type --delay 60 '750 ms'
focus "after typing"
watch typed 8 0.6

xdotool key Escape
sleep 0.3
shot escape
focus "after Escape"
watch after-escape 4 0.6
picture after-escape

click_in "$editor" 695 285 1 0.2
shot reopened
watch reopened 4 0.6
xdotool key Return
sleep 0.3
shot return
focus "after Return"
watch after-return 4 0.6
picture after-return

# Save (Ctrl+S in the mixer), so the file shows what the automation became.
xdotool windowactivate --sync "$main"
xdotool key ctrl+s
sleep 3
cp "$work/session/wendrel.ardour" "$out/saved.ardour"

# Ardour's values beside each picture: the hook's last line before it was taken.
grep ' t=' "$out/values.log" > "$out/ticks.log" || true
awk 'NR == FNR { at[++n] = $1; line[n] = $0; next }
     { seen = "(no value yet)"; for (i = 1; i <= n; ++i) if (at[i] <= $1) seen = line[i];
       printf "%-22s %s\n", $2, seen }' "$out/ticks.log" "$out/pictures.log" > "$out/timeline.txt"

# The automation as made and as saved, in the session's own units (Speed Free is the
# plug-in's third parameter).
events() { awk '/automation-id="parameter-2"/,/<\/events>/' "$1" | grep -o 'b[0-9]* [0-9.e-]*$'; }
if diff <(events "$out/made.ardour") <(events "$out/saved.ardour") > "$out/automation.diff"; then
    echo "automation unchanged by the run" | tee "$out/result.txt"
else
    echo "automation changed by the run: see automation.diff" | tee "$out/result.txt"
fi
{
    echo "at the end: $(tail -1 "$out/ticks.log" | grep -o 'strays=.*' || echo 'no values')"
    echo "$(grep -c 'dirty' "$out/values.log" || true) changes of the session's dirty state"
} | tee -a "$out/result.txt"
echo "pictures in $out"
