#!/usr/bin/env bash
# The game program started as a player starts it (the dummy video driver stands in for a display):
# the terminal shows warnings and errors only while the log file keeps every line, HF_VERBOSE
# brings every line back, and a second copy says the game is already running and leaves alone
# the first copy's log, settings and saves. A copy that dies leaves nothing that stops the next.
set -u
bin=$1
tmp=$(mktemp -d)
pids=()
cleanup() { for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done; rm -rf "$tmp"; }
trap cleanup EXIT
mkdir -p "$tmp/work"
cd "$tmp/work"
export XDG_DATA_HOME="$tmp/data" HOME="$tmp" SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY HF_VERBOSE
log="$tmp/data/HexFrontier/HexFrontier.log"
fail() { echo "FAILED: $*"; exit 1; }
started() {  # waits until the copy has written its start-up lines
  for _ in $(seq 1 200); do grep -q -- "- SaveVersion = " "$log" 2>/dev/null && return 0; sleep 0.1; done
  return 1
}

"$bin" >"$tmp/first.out" 2>&1 &
pids+=($!)
first=$!
started || fail "the first copy did not start"
grep -q -- "-----Starting the game engine----" "$log" || fail "the log file lacks the start-up lines"
grep -q -- "-----Starting the game engine----" "$tmp/first.out" && fail "the terminal shows the start-up lines"
grep -q "FillParty" "$tmp/first.out" && fail "the terminal shows debug lines"
before=$(md5sum "$log")

timeout 30 "$bin" >"$tmp/second.out" 2>&1
rc=$?
[ $rc -eq 3 ] || fail "the second copy's exit code is $rc, not 3"
grep -q "Hex Frontier is already running." "$tmp/second.out" || fail "the second copy says nothing"
[ -e "$tmp/data/HexFrontier/HexFrontier-prev.log" ] && fail "the second copy rotated the log"
[ "$(md5sum "$log")" = "$before" ] || fail "the second copy wrote to the log"
[ -e Settings.cfg ] && fail "the second copy wrote the settings"
[ -e Saves ] && fail "the second copy touched the saves"
kill -0 "$first" 2>/dev/null || fail "the first copy stopped"

kill -9 "$first"
wait "$first" 2>/dev/null
HF_VERBOSE=1 "$bin" >"$tmp/third.out" 2>&1 &
pids+=($!)
third=$!
sleep 0.2
for _ in $(seq 1 200); do grep -q -- "- SaveVersion = " "$tmp/third.out" && break; sleep 0.1; done
grep -q -- "-----Starting the game engine----" "$tmp/third.out" || fail "after a crash the next copy does not start, or HF_VERBOSE does not echo every line"
kill -TERM "$third"
wait "$third"
echo "ok: quiet terminal, full log, one copy at a time (exit 3), HF_VERBOSE echoes all, the lock dies with its copy"
