#!/usr/bin/env bash
# Fetches DM Sans (SIL Open Font Licence) from the npm registry into Resources/.
# The font files are not committed; this runs at set-up time.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
resources="$here/Resources"
version="0.4.2"

if [ -s "$resources/DMSans-Regular.ttf" ] && [ -s "$resources/DMSans-Bold.ttf" ]; then
    exit 0
fi

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
(cd "$work" && npm pack --silent "@expo-google-fonts/dm-sans@$version" >/dev/null)
tar -xzf "$work"/expo-google-fonts-dm-sans-"$version".tgz -C "$work"
mkdir -p "$resources"
cp "$work/package/400Regular/DMSans_400Regular.ttf" "$resources/DMSans-Regular.ttf"
cp "$work/package/700Bold/DMSans_700Bold.ttf" "$resources/DMSans-Bold.ttf"
