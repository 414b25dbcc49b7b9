#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine.
# Idempotent: quick when everything is already present.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
    build-essential cmake pkg-config ninja-build
    juce-modules-source
    libfreetype-dev libfontconfig1-dev libx11-dev libxrandr-dev libxinerama-dev libxcursor-dev libxext-dev
    libasound2-dev ladspa-sdk
    libflac-dev libvorbis-dev libogg-dev
    libgtest-dev
    ardour tap-plugins
    xvfb openbox xdotool imagemagick

)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=""
    [ "$(id -u)" -eq 0 ] || sudo_cmd="sudo"
    export DEBIAN_FRONTEND=noninteractive
    $sudo_cmd apt-get update -qq
    $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# npm fetches the fonts; the machine image may ship its own Node.js, so only add Debian's when none is there.
if ! command -v npm >/dev/null 2>&1; then
    $(command -v sudo >/dev/null && [ "$(id -u)" -ne 0 ] && echo sudo) apt-get install -y -qq --no-install-recommends npm
fi

"$here/scripts/fetch-fonts.sh"
