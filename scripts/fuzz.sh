#!/usr/bin/env bash
# Fuzzes the save-stream reader, the map reader and the save slot and settings readers, each for a
# bounded time over a seed corpus; the map and slot fuzzers also over small seeds (which run many
# times faster than whole files) and with a dictionary of their format's tokens.
#   FUZZ_SECONDS (default 60). Prints one result line per target and one verdict line; each
#   target's whole output is kept in build-fuzz/<target>.log, and its end shown when it fails.
#   Exits non-zero when a fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
dir=build-fuzz
# The build's output is kept in build-fuzz/build.log and shown without its step lines.
mkdir -p "$dir"
buildlog="$dir/build.log"
if ! { if [ ! -f "$dir/build.ninja" ]; then
         CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DHF_FUZZ=ON
       fi
       cmake --build "$dir" -j "${HF_JOBS:-$(nproc)}" --target nrbf_fuzz map_fuzz save_fuzz
     } >"$buildlog" 2>&1; then
  grep -v '^\[[0-9]*/[0-9]*\] ' "$buildlog" >&2 || true
  echo "fuzz.sh: FAIL: the build failed (log: $buildlog)"
  exit 1
fi
grep -v '^\[[0-9]*/[0-9]*\] ' "$buildlog" >&2 || true
corpus="$dir/fuzz-corpus"
mkdir -p "$corpus"
cp tests/fixtures/nrbf/*.bin "$corpus"/
# Map seeds: every tileset of a map folder (the fixtures, the small seeds, the generated ones in a
# build's assets), a NUL byte, then that folder's map (or the game's map of the same name).
maps="$dir/map-corpus"
mkdir -p "$maps"
for folder in tests/fixtures/maps/Maps/*/ fuzz/seeds/Maps/*/ build/assets/Maps/*/ "$dir"/assets/Maps/*/; do
  [ -d "$folder" ] || continue
  name=$(basename "$folder")
  map="$folder$name.json"
  [ -f "$map" ] || map="assets/Maps/$name/$name.json"
  [ -f "$map" ] || continue
  for tiles in "$folder"*.json; do
    [ "$(basename "$tiles")" = "$name.json" ] && continue
    { cat "$tiles"; printf '\0'; cat "$map"; } > "$maps/$name-$(basename "$tiles" .json)"
  done
done
# Slot and settings seeds: a new and a played game's saves, the smallest slot the reader takes, a
# header alone, a settings file, and the stream of one map's state and of one party.
saves="$dir/save-corpus"
mkdir -p "$saves"
cp tests/fixtures/saves/* fuzz/seeds/saves/* "$saves"/
root=$(pwd)
cd "$dir"
failed=()
run() {  # target corpus [dictionary]
  local target=$1 log="$1.log" last runs rate
  local args=(-max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1)
  [ $# -ge 3 ] && args+=(-dict="$root/fuzz/$3")
  if ./fuzz/"$target" "${args[@]}" "$2" >"$log" 2>&1; then
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1)
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    echo "$target: no crash in ${runs:-?} inputs, ${rate:-?}/s;" \
      "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' <<<"$last" || echo 'no coverage line')"
  else
    echo "$target: FAILED; from $dir/$log:"
    # The report from its first line (a sanitizer's or libFuzzer's error), else the log's end.
    { grep -q -E '==[0-9]+==|ERROR:|deadly signal' "$log" && sed -n -E '/==[0-9]+==|ERROR:|deadly signal/,$p' "$log" ||
      tail -n 40 "$log"; } | head -n 80 | sed "s/^/$target: /"
    failed+=("$target")
  fi
}
run nrbf_fuzz fuzz-corpus
run map_fuzz map-corpus map.dict
run save_fuzz save-corpus save.dict
if [ ${#failed[@]} -eq 0 ]; then
  echo "fuzz.sh: PASS: nrbf_fuzz, map_fuzz and save_fuzz ran ${FUZZ_SECONDS:-60} s each without a crash"
else
  echo "fuzz.sh: FAIL: ${failed[*]} found a fault (the inputs and logs are in $dir/)"
  exit 1
fi
