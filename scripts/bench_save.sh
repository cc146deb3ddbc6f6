#!/usr/bin/env bash
# The save slot stream against the platform's own serializer under mono, on the same files: the
# median of many rounds each way, and how many times faster ours is.
#   scripts/bench_save.sh [BUILD_DIR] (default build), ROUNDS (default 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
rounds=${ROUNDS:-60}
for p in mcs mono; do
  command -v "$p" >/dev/null || { echo "bench_save: '$p' is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
cmake --build "$build" -j5 --target bench_save_slot game_files_interop >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/HexFrontier.exe" tests/interop/gamefiles/GameFiles.cs
SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy "$build/tests/interop/gamefiles/game_files_interop" write-seeds "$work"
ours=$("$build/bench_save_slot" --benchmark_filter='BM_SaveSlot(Read|Write)' --benchmark_format=csv 2>/dev/null)
ms() {  # benchmark name -> real time in ms
  echo "$ours" | awk -F, -v n="\"$1\"" '$1 == n { print $3 }'
}
printf '%-8s %-6s %12s %12s %8s\n' game way ours_ms mono_ms ratio
for game in new played; do
  arg=$([ "$game" = played ] && echo 1 || echo 0)
  read -r _ mread < <(mono "$work/HexFrontier.exe" bench "$work/${game}_game.sav" "$rounds" | grep read_ms)
  read -r _ mwrite < <(mono "$work/HexFrontier.exe" bench "$work/${game}_game.sav" "$rounds" | grep write_ms)
  for way in read write; do
    o=$(ms "BM_SaveSlot${way^}/played:$arg")
    m=$([ "$way" = read ] && echo "$mread" || echo "$mwrite")
    awk -v g="$game" -v w="$way" -v o="$o" -v m="$m" 'BEGIN { printf "%-8s %-6s %12.3f %12.3f %8.1f\n", g, w, o, m, m / o }'
  done
done
