#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test of one configuration (HF_CONFIG).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(bash scripts/build.sh | tail -n 1)
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
ctest --test-dir "$dir" -j "${HF_JOBS:-$(nproc)}" --output-on-failure --timeout 600
