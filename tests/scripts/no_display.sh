#!/usr/bin/env bash
# The game started with no display and no driver asked for must stop with its advice to the
# player, not run unseen, and not send a player to the test's dummy driver.
set -u
bin=$1
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
cd "$tmp"
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_DATA_HOME="$tmp/data" HOME="$tmp" \
  SDL_AUDIODRIVER=dummy timeout 60 "$bin" >"$tmp/out" 2>&1
rc=$?
if [ $rc -eq 0 ] || [ $rc -eq 124 ]; then
  echo "FAILED: exit code $rc (0 or a time-out means it ran with no window)"; cat "$tmp/out"; exit 1
fi
advice="no display was found; start the game from a graphical desktop (DISPLAY and WAYLAND_DISPLAY are unset)"
if ! grep -qF "$advice" "$tmp/out"; then
  echo "FAILED: no advice on the console"; cat "$tmp/out"; exit 1
fi
if grep -q "SDL_VIDEODRIVER" "$tmp/out"; then
  echo "FAILED: the player is sent to the test driver"; cat "$tmp/out"; exit 1
fi
if ! grep -qF "$advice" "$tmp/data/HexFrontier/HexFrontier.log" 2>/dev/null; then
  echo "FAILED: the message is not in the log file"; exit 1
fi
echo "ok: exit $rc with the advice on the console and in the log"
