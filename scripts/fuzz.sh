#!/usr/bin/env bash
# Fuzzes the save-stream reader, the map reader and the save slot and settings readers, each for a bounded time over a seed corpus
# of valid inputs.
#   FUZZ_SECONDS (default 60). Exits non-zero when the fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DHF_FUZZ=ON >&2
fi
cmake --build "$dir" --target nrbf_fuzz map_fuzz save_fuzz >&2
corpus="$dir/fuzz-corpus"
mkdir -p "$corpus"
cp tests/fixtures/nrbf/*.bin "$corpus"/
# Map seeds: every tileset of a map folder (the fixtures, the generated ones in a build's assets),
# a NUL byte, then that folder's map (or the game's map of the same name).
maps="$dir/map-corpus"
mkdir -p "$maps"
for folder in tests/fixtures/maps/Maps/*/ build/assets/Maps/*/ "$dir"/assets/Maps/*/; do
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
# Slot and settings seeds: a new and a played game's saves, a settings file.
saves="$dir/save-corpus"
mkdir -p "$saves"
cp tests/fixtures/saves/* "$saves"/
cd "$dir"
./fuzz/nrbf_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 fuzz-corpus
./fuzz/map_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 map-corpus
./fuzz/save_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 save-corpus
