#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game.
# The game runs in its data folder, so saves and settings outlive a rebuild of the build folder;
# it finds its assets beside the executable.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=$(bash scripts/build.sh | tail -n 1)
exe="$(pwd)/$dir/hexfrontier"
case "${XDG_DATA_HOME:-}" in
  /*) data="$XDG_DATA_HOME/HexFrontier" ;;
  *) data="$HOME/.local/share/HexFrontier" ;;
esac
mkdir -p "$data"
cd "$data" && exec "$exe"
