#!/usr/bin/env bash
# Fuzzes the save-stream reader for a bounded time over the seed corpus of valid streams.
#   FUZZ_SECONDS (default 60). Exits non-zero when the fuzzer finds a crash.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
dir=build-fuzz
if [ ! -f "$dir/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHF_FUZZ=ON >&2
fi
cmake --build "$dir" --target nrbf_fuzz >&2
corpus="$dir/fuzz-corpus"
mkdir -p "$corpus"
cp tests/fixtures/nrbf/*.bin "$corpus"/
cd "$dir"
./fuzz/nrbf_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 -rss_limit_mb=2048 \
  -print_final_stats=1 fuzz-corpus
