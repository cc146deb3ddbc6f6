#!/usr/bin/env bash
# Builds the release configuration in build-bench/, runs every benchmark program it holds and prints
# one table. Work a frame must fit (an AI decision, a map change, a frame, a save or a load) is held
# against the 16 ms budget of a 60 fps frame, or against its own aim where one is set (start-up and
# memory among them, some held by a counter of the benchmark). Then the
# playthrough runs with frame timing on, for the median, p99 and count of its frames over 16.7 ms.
#   bash scripts/bench.sh [FILTER]   FILTER: a --benchmark_filter regex (default: all, and the
#                                    playthrough's frames; with a filter, those only if it matches "playthrough")
#   HF_JOBS: build parallelism (default: the core count)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
dir=build-bench
if [ ! -f "$dir/build.ninja" ]; then
  launcher=()
  command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # -O2: GCC 12 at -O3 warns falsely (-Wrestrict) inside std::string, and warnings are errors.
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" "${launcher[@]}" >&2
fi
# Every bench/*.cpp is its own program named after the file.
progs=()
for src in bench/*.cpp; do progs+=("$(basename "$src" .cpp)"); done
cmake --build "$dir" -j "${HF_JOBS:-$(nproc)}" --target assets test_playthrough "${progs[@]}" >&2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
failed=0
for p in "${progs[@]}"; do
  echo "bench: $p" >&2
  if ! "$dir/$p" --benchmark_format=json --benchmark_filter="${1:-.}" >"$work/$p.json" 2>"$work/$p.err"; then
    echo "bench: $p failed:" >&2; cat "$work/$p.err" >&2; failed=1
  fi
done

# The playthrough with every frame timed: each line "ms disk" (disk 1: the frame read or wrote a file).
frames="$work/frames.txt"
if [ -z "${1:-}" ] || [[ playthrough =~ ${1} ]]; then
  echo "bench: the playthrough, frames timed" >&2
  if ! (cd "$work" && HF_FRAME_TIMES="$frames" "$OLDPWD/$dir/tests/playthrough/test_playthrough" >"$work/playthrough.log" 2>&1); then
    echo "bench: the playthrough failed:" >&2; tail -n 30 "$work/playthrough.log" >&2; failed=1
  fi
fi

# In-frame work, by benchmark name.
frame_re='Frame|GetBestMove|Decision|MapChange|MapUpdate|ReadMapWithItsTileset|SaveSlot|SaveWindow|NewGame$|WriteNewGame|ReadNewGame'
# Aims in place of the frame's budget, by benchmark name (a regex): the figure in ms, or a counter
# ("key"), held at or under "limit" ("unit": ms unless given). The played slot's stream each way, and
# the slot window's save with its file written but before the sync (the disk row adds the sync); the
# drawn frames of a battle, the map, busy sprites, the windows over the map and aiming; a spell's
# tinted frames within the playthrough's p99 aim (they are 2 % of its frames); a battle
# start's and a map change's frame within a 60 fps frame; an AI decision, typical and on fields of
# every size up to the worst, and a whole AI-against-AI battle in half its first version's 26 ms;
# start-up, from the game's exec and to the main menu; the memory 20 music tracks add and the
# playthrough's largest resident set.
aims='[
  {"re": "^BM_SaveSlotWrite/playthrough$", "limit": 1.0}, {"re": "^BM_SaveSlotRead/playthrough$", "limit": 0.8},
  {"re": "^BM_SaveWindowSave/memory$", "limit": 2},
  {"re": "^BM_GetBestMoveTypical$", "limit": 0.25}, {"re": "^BM_GetBestMoveWorst/iterations:3$", "limit": 5},
  {"re": "^BM_GetBestMoveFieldSize/units:[0-9]+$", "limit": 5}, {"re": "^BM_HarnessBattle$", "limit": 13},
  {"re": "^BM_BattleFrameMovePhaseDrawn$", "limit": 4}, {"re": "^BM_BattleFramePlayingAnEventDrawn$", "limit": 4},
  {"re": "^BM_MapFrameDrawn$", "limit": 2}, {"re": "^BM_Frame1000Sprites200WorldTexts/100$", "limit": 2},
  {"re": "^BM_WindowFrameOverTheMapDrawn/[012]$", "limit": 6}, {"re": "^BM_BattleFrameAimingDrawn$", "limit": 6},
  {"re": "^BM_BattleFrameTintedFadingHexesDrawn$", "limit": 8},
  {"re": "^BM_BattleStartFrame$", "limit": 16.7}, {"re": "^BM_MapChangeFrame$", "limit": 16.7},
  {"re": "^BM_GameExecToFirstFrame/", "key": "median_ms", "limit": 100},
  {"re": "^BM_StartupToMainMenu/decode:1$", "limit": 70}, {"re": "^BM_StartupToMainMenu/decode:0$", "limit": 50},
  {"re": "^BM_ResidentMemoryAfterEveryMusicSourcePlayedOnce", "key": "added_MB", "limit": 4, "unit": "MB added"},
  {"re": "^BM_PlaythroughMaxResident/audio:1/", "key": "resident_MB", "limit": 48, "unit": "MB"}
]'
{
jq -rs --arg re "$frame_re" --argjson aims "$aims" '
  def ms: if .time_unit == "ns" then .real_time / 1e6 elif .time_unit == "us" then .real_time / 1e3
          elif .time_unit == "s" then .real_time * 1e3 else .real_time end;
  def aim: . as $b | first($aims[] | select(. as $a | $b.name | test($a.re)))
           // (if (.name | test($re)) then {limit: 16} else null end);
  def value($a): if ($a.key // "ms") == "ms" then ms else .[$a.key] end;
  def fig: if .time_unit == "ns" and .real_time < 1e3 then "\(.real_time * 10 | round / 10) ns"
           elif ms < 1 then "\(ms * 1000 * 10 | round / 10) us" else "\(ms * 100 | round / 100) ms" end;
  def extra: [to_entries[] | select(.key | test("^(bytes|tracks|decoded_MB|resident_MB|added_MB|median_ms|mean_ms|max_ms|decoders)$"))
              | "\(.key)=\(.value * 10 | round / 10)"] | join(" ");
  ["benchmark", "figure", "budget", "fits", "notes"],
  (.[] | .benchmarks[] | select(.run_type != "aggregate") | .name |= sub("/manual_time$"; "") | aim as $a |
    [.name, fig,
     (if $a then "\($a.limit) \($a.unit // "ms")" else "-" end),
     (if $a then (value($a) as $v | if $v == null then "-" elif $v <= $a.limit then "yes" else "NO" end) else "-" end),
     ((extra + " " + (.label // "")) | ltrimstr(" "))])
  | @tsv' "$work"/*.json
if [ -s "$frames" ]; then
  sort -g "$frames" | awk '
    { ms[NR] = $1; if ($1 > 16.7) { over++; if ($2 == 1) overDisk++ } }
    END {
      n = NR; k = int(n * 0.99 + 0.5); if (k < 1) k = 1
      printf "playthrough frame, median\t%.2f ms\t-\t-\t%d frames\n", ms[int((n + 1) / 2)], n
      printf "playthrough frame, p99\t%.2f ms\t8 ms\t%s\tthe longest %.2f ms\n", ms[k], ms[k] <= 8 ? "yes" : "NO", ms[n]
      printf "playthrough frames over 16.7 ms\t%d (%.1f %%)\tnone outside a load\t%s\t%d of them read or wrote a file\n",
             over, 100.0 * over / n, over - overDisk == 0 ? "yes" : "NO", overDisk
    }'
fi
} | column -t -s $'\t'
exit $failed
