#!/usr/bin/env bash
# Configures (once) and builds one configuration incrementally.
#   HF_CONFIG=release (default) -> build/      HF_CONFIG=asan -> build-asan/
#   HF_JOBS: build parallelism (default: the core count)
# Line tables only (-g1): enough for sanitizer reports and backtraces, a fraction of the disk.
# The sanitizer build runs at -O1: its tests take a third of the time at -O0.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh >&2
config="${HF_CONFIG:-release}"
case "$config" in
  release) dir=build; flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG") ;;
  asan)    dir=build-asan; flags=(-DCMAKE_BUILD_TYPE=Debug -DHF_SANITIZE=ON "-DCMAKE_CXX_FLAGS_DEBUG=-O1 -g1") ;;
  *) echo "unknown HF_CONFIG '$config'" >&2; exit 2 ;;
esac
# HF_CMAKE_ARGS: extra cache settings (e.g. -DHF_AI_HARNESS_SEEDS=20), applied to an existing build too.
read -r -a extra <<< "${HF_CMAKE_ARGS:-}"
if [ ! -f "$dir/build.ninja" ] || [ ${#extra[@]} -gt 0 ]; then
  cmake -S . -B "$dir" -G Ninja "${flags[@]}" "${extra[@]}" >&2
fi
cmake --build "$dir" -j "${HF_JOBS:-$(nproc)}" >&2
echo "$dir"
