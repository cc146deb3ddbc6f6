#!/usr/bin/env bash
# The save slot stream against the platform's own serializer under mono, on the same states: a new
# game, a small played one and the slot the whole-game playthrough saves. Ours and mono's run in
# turn, batch after batch, so that both see the same load of the machine; each figure is the
# median over the batches, and the ratio says how many times faster ours is.
#   scripts/bench_save.sh [BUILD_DIR] (default build)
#   BATCHES (default 5), ROUNDS: mono's rounds per batch (default 60), CPU: a core to pin both to
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
batches=${BATCHES:-5}
rounds=${ROUNDS:-60}
for p in mcs mono; do
  command -v "$p" >/dev/null || { echo "bench_save: '$p' is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done
pin=()
[ -n "${CPU:-}" ] && pin=(taskset -c "$CPU")
cmake --build "$build" -j "${HF_JOBS:-5}" --target bench_save_slot game_files_interop >&2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mcs -nologo -out:"$work/HexFrontier.exe" tests/interop/gamefiles/GameFiles.cs
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
"$build/tests/interop/gamefiles/game_files_interop" write-seeds "$work"
cp tests/fixtures/slots/playthrough.sav "$work/playthrough_game.sav"

# One line per figure and batch: game way side ms
for ((b = 1; b <= batches; b++)); do
  echo "bench_save: batch $b of $batches" >&2
  "${pin[@]}" "$build/bench_save_slot" --benchmark_filter='BM_SaveSlot(Read|Write)/' --benchmark_format=csv 2>/dev/null |
    awk -F, '$1 ~ /^"BM_SaveSlot/ { split($1, n, "[/\"]"); way = n[2] == "BM_SaveSlotRead" ? "read" : "write";
                                      print n[3], way, "ours", $3 }' >>"$work/figures"
  for game in new played playthrough; do
    "${pin[@]}" mono "$work/HexFrontier.exe" bench "$work/${game}_game.sav" "$rounds" |
      awk -v g="$game" '{ sub(/_ms$/, "", $1); print g, $1, "mono", $2 }' >>"$work/figures"
  done
done

# The played slot's aims: 50 times mono's speed each way, and the write within 1.0 ms, the read 0.8 ms.
printf '%-12s %-6s %10s %10s %8s  %-14s %s\n' game way ours_ms mono_ms ratio aim meets
for game in new played playthrough; do
  for way in write read; do
    median() {  # side -> the median of its batches
      awk -v g="$game" -v w="$way" -v s="$1" '$1 == g && $2 == w && $3 == s { print $4 }' "$work/figures" | sort -g |
        awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
    }
    limit=$([ "$way" = write ] && echo 1.0 || echo 0.8)
    awk -v g="$game" -v w="$way" -v o="$(median ours)" -v m="$(median mono)" -v l="$limit" 'BEGIN {
      aim = "-"; meets = "-"
      if (g == "playthrough") { aim = sprintf("50x, %s ms", l); meets = (m / o >= 50 && o < l) ? "yes" : "NO" }
      printf "%-12s %-6s %10.3f %10.3f %7.1fx  %-14s %s\n", g, w, o, m, m / o, aim, meets }'
  done
done
