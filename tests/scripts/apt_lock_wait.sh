#!/usr/bin/env bash
# The set-up's wait for another apt: against a scratch lock, never the machine's own.
set -u
here=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d); trap 'for j in $(jobs -p); do pkill -P "$j"; kill "$j"; done 2>/dev/null; rm -rf "$tmp"' EXIT
export HF_APT_LOCKS="$tmp/lock-frontend $tmp/lock"
touch "$tmp/lock-frontend" "$tmp/lock"
source "$here/scripts/apt-wait.sh"
fail=0
check() { if eval "$2"; then echo "ok: $1"; else echo "FAILED: $1"; fail=1; fi; }
hold() {  # holds the second lock for $1 seconds, returns once it is held
  flock -x "$tmp/lock" sleep "$1" >/dev/null 2>&1 & holder=$!
  for _ in $(seq 50); do [ -n "$(apt_lock_holder "$tmp/lock")" ] && break; sleep 0.1; done
}

HF_APT_WAIT=5 wait_for_apt_locks 2>"$tmp/out"; rc=$?
check "no holder: goes on at once, silently" '[ $rc -eq 0 ] && [ ! -s "$tmp/out" ]'

hold 2
start=$SECONDS
HF_APT_WAIT=30 wait_for_apt_locks 2>"$tmp/out"; rc=$?
check "a holder that finishes: waits, says so, goes on" '[ $rc -eq 0 ] && [ $((SECONDS - start)) -ge 1 ] && grep -q "waiting up to 30s" "$tmp/out"'

hold 30
HF_APT_WAIT=2 wait_for_apt_locks 2>"$tmp/out"; rc=$?
sleeper=$(pgrep -P "$holder" sleep || echo "$holder")
check "a holder that stays: fails loudly, naming it" '[ $rc -ne 0 ] && grep -q "FAILED: .*lock is still held after 2s by process" "$tmp/out" && grep -Eq "process ($holder|$sleeper) " "$tmp/out"'
exit $fail
