#!/usr/bin/env bash
# Builds the release configuration in build-bench/, runs every benchmark program it holds and prints
# one table. Work a frame must fit (an AI decision, a map change, a frame, a save or a load) is held
# against the 16 ms budget of a 60 fps frame, or against a tighter aim where one is set.
#   bash scripts/bench.sh [FILTER]   FILTER: a --benchmark_filter regex (default: all)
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
cmake --build "$dir" -j "${HF_JOBS:-$(nproc)}" --target assets "${progs[@]}" >&2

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

# In-frame work, by benchmark name.
frame_re='Frame|GetBestMove|Decision|MapChange|MapUpdate|ReadMapWithItsTileset|SaveSlot|SaveWindow|NewGame$|WriteNewGame|ReadNewGame'
# Aims tighter than the frame, in ms, by benchmark name: the played slot's stream each way, and the
# slot window's save with its file written but before the sync (the disk row adds the sync).
aims='{"BM_SaveSlotWrite/playthrough": 1.0, "BM_SaveSlotRead/playthrough": 0.8, "BM_SaveWindowSave/memory": 2}'
jq -rs --arg re "$frame_re" --argjson aims "$aims" '
  def ms: if .time_unit == "ns" then .real_time / 1e6 elif .time_unit == "us" then .real_time / 1e3
          elif .time_unit == "s" then .real_time * 1e3 else .real_time end;
  def limit: $aims[.name] // (if (.name | test($re)) then 16 else null end);
  def fig: if .time_unit == "ns" and .real_time < 1e3 then "\(.real_time * 10 | round / 10) ns"
           elif ms < 1 then "\(ms * 1000 * 10 | round / 10) us" else "\(ms * 100 | round / 100) ms" end;
  def extra: [to_entries[] | select(.key | test("^(bytes|tracks|decoded_MB|resident_MB|added_MB)$"))
              | "\(.key)=\(.value * 10 | round / 10)"] | join(" ");
  ["benchmark", "figure", "budget", "fits", "notes"],
  (.[] | .benchmarks[] | select(.run_type != "aggregate") |
    [.name, fig,
     (if limit then "\(limit) ms" else "-" end),
     (if limit then (if ms <= limit then "yes" else "NO" end) else "-" end),
     ((extra + " " + (.label // "")) | ltrimstr(" "))])
  | @tsv' "$work"/*.json | column -t -s $'\t'
exit $failed
