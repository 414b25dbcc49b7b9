# Shared by the scripts in this folder; sourced, not run. Starts Ardour 7 on a private
# Xvfb display with openbox, with a private configuration and a session with Wendrel on a
# stereo track, and opens the plug-in's window. Leaves in: $here, $out, $plugin (the
# plug-in window), $editor (the editor's own X window), and the helpers below.
# Expects: the bundle as $1 and the output folder as $2, both optional, and $out_default.
# May set: $session_option (passed on to make-session.lua), and functions prepare_config
# (called with Ardour's private configuration folder) and prepare_session (called with the
# session file before Ardour opens it).
# Clicks are placed for Ardour 7.3's dialogs as openbox places them on a 1600x1000 screen.

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
bundle="$(realpath "${1:-$here/build/Wendrel_artefacts/Release/VST3/Wendrel.vst3}")"
out="$(realpath -m "${2:-$here/build/$out_default}")"
work="$(mktemp -d)"

rm -rf "$out"
mkdir -p "$out" "$work/config/ardour7" "$work/cache" "$work/home" "$work/vst3"
cp -r "$bundle" "$work/vst3/"

# No first-run wizard, the Dummy backend listed, and the private VST3 path.
touch "$work/config/ardour7/.a7"
cat > "$work/config/ardour7/config" <<XML
<?xml version="1.0" encoding="UTF-8"?>
<Ardour>
  <Config>
    <Option name="hide-dummy-backend" value="0"/>
    <Option name="plugin-path-vst3" value="$work/vst3"/>
  </Config>
</Ardour>
XML
if declare -F prepare_config >/dev/null; then prepare_config "$work/config/ardour7"; fi

private=(env HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache")

# Ardour lists only plug-ins its scanner has cached, and a headless session only those it
# has met in a scan of its plug-in path before: a first pass records the bundle.
"${private[@]}" ardour7-lua "$here/tools/ardour/make-session.lua" "$work/first-pass" wendrel > "$out/first-pass.log" 2>&1 || true
"${private[@]}" LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst3-scanner --force "$work/vst3/Wendrel.vst3" \
    > "$out/scan.log" 2>&1
"${private[@]}" ardour7-lua "$here/tools/ardour/make-session.lua" "$work/session" wendrel ${session_option:-} \
    > "$out/session.log" 2>&1
if declare -F prepare_session >/dev/null; then prepare_session "$work/session/wendrel.ardour"; fi

# On a number Xvfb finds free: two runs on one display click each other's windows.
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n1 "$work/display")"
ardour_pid=""
trap 'kill $ardour_pid "$wm" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
sleep 1

"${private[@]}" ardour -n -a "$work/session/wendrel.ardour" > "$out/ardour.log" 2>&1 &
ardour_pid=$!

step=0
picture() { step=$((step + 1)); import -window root "$out/$(printf '%02d' $step)-$1.png"; }
focus() { echo "$1: X input focus on $(xdotool getwindowfocus -f) ($(xdotool getwindowfocus -f getwindowname 2>/dev/null || echo 'no name'))" | tee -a "$out/focus.log"; }
# A window by name, once it is mapped and stays so long enough to be asked about.
window() {
    for _ in $(seq 60); do
        for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            if xdotool getwindowgeometry "$id" >/dev/null 2>&1; then echo "$id"; return; fi
        done
        sleep 1
    done
    echo "no window named $1" >&2
    return 1
}
# Clicks at a point inside a window, given relative to its top-left corner.
click_in() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove $((X + $2)) $((Y + $3)) click "${4:-1}"
    sleep "${5:-1.5}"
}

# "The engine's device has changed" notice, then the audio set-up: None (Dummy), Start.
sleep 12
xdotool key Return
setup="$(window 'Audio/MIDI Setup')"
sleep 2
click_in "$setup" 283 29
click_in "$setup" 267 74
click_in "$setup" 497 332 1 10
picture session

# The mixer, then the plug-in's window from the track's processor box.
main="$(window ' - Ardour')"
click_in "$main" 1325 53 1 3
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove $((X + 328)) $((Y + 187)) click --repeat 2 --delay 80 1
sleep 5
plugin="$(window 'Wendrel \(by')"
picture editor-open

# The editor itself is the plug-in window's deepest child of its size.
editor="$(xwininfo -tree -id "$plugin" | awk '/800x500\+0\+0/ { print $1 }' | head -1)"
echo "plug-in window $plugin, editor window $editor" | tee "$out/focus.log"
