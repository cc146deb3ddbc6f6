#!/usr/bin/env bash
# Each game map opens in the map editor: exported to TMX headless, the export names a tileset that
# exists and keeps the map's layers. A copy whose tileset is missing must fail the same check.
# Usage: tiled_export.sh <asset Maps folder> <scratch folder>
set -u
maps="$1"
work="$2"
here="$(cd "$(dirname "$0")" && pwd)"
if ! command -v tiled >/dev/null; then
    echo "maps_open_in_tiled: FAILED: the map editor 'tiled' is not installed (scripts/setup.sh installs it)"
    exit 1
fi
rm -rf "$work"
mkdir -p "$work/home"
export HOME="$work/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/home"

# export <map json> <tmx>: 0 when the editor exported it and the export checks out
export_and_check() {
    if ! tiled --export-map "$1" "$2" >"$work/tiled.log" 2>&1; then
        echo "$(basename "$1"): the editor refused it:"
        cat "$work/tiled.log"
        return 1
    fi
    python3 "$here/check_tiled_export.py" "$1" "$2"
}

status=0
for name in MountainTown Tavern Sheriff Lake; do
    src="$maps/$name/$name.json"
    if [ ! -f "$src" ]; then
        echo "$name: no map at $src"
        status=1
        continue
    fi
    mkdir -p "$work/out/$name"
    export_and_check "$src" "$work/out/$name/$name.tmx" || status=1
done

# The check must see a missing tileset, which the editor itself exports without complaint.
mkdir -p "$work/lonely"
cp "$maps/Lake/Lake.json" "$work/lonely/Lake.json"
if export_and_check "$work/lonely/Lake.json" "$work/lonely/Lake.tmx" >/dev/null; then
    echo "a map whose tileset is missing passed the check"
    status=1
fi
[ $status -eq 0 ] && echo "maps_open_in_tiled: all maps export"
exit $status
