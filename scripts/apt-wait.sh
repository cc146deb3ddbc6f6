#!/usr/bin/env bash
# Waiting for another apt or dpkg to finish, sourced by setup.sh.
# HF_APT_LOCKS (lock files, space separated) and HF_APT_WAIT (seconds) can be set, for tests.

HF_APT_LOCKS=${HF_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/lib/apt/lists/lock /var/cache/apt/archives/lock}
HF_APT_WAIT=${HF_APT_WAIT:-600}

# Prints "pid name" of the process holding a lock on the file, or nothing. Reads /proc only:
# the base image has neither lsof nor fuser.
apt_lock_holder() {
  local file=$1 inode pid
  [ -e "$file" ] || return 0
  inode=$(stat -L -c %i "$file" 2>/dev/null) || return 0
  pid=$(awk -v ino="$inode" '$2 != "->" { n = split($6, f, ":"); if (f[n] == ino) { print $5; exit } }' /proc/locks 2>/dev/null)
  [ -n "$pid" ] || return 0
  echo "$pid $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null || cat /proc/"$pid"/comm 2>/dev/null)"
}

# Returns once no lock is held; fails, naming the holder, after HF_APT_WAIT seconds.
wait_for_apt_locks() {
  local start=$SECONDS said="" lock holder
  while :; do
    holder=""
    for lock in $HF_APT_LOCKS; do
      holder=$(apt_lock_holder "$lock")
      [ -n "$holder" ] && break
    done
    [ -z "$holder" ] && return 0
    if [ $((SECONDS - start)) -ge "$HF_APT_WAIT" ]; then
      echo "setup: FAILED: $lock is still held after ${HF_APT_WAIT}s by process ${holder}" >&2
      return 1
    fi
    if [ -z "$said" ]; then
      echo "setup: waiting up to ${HF_APT_WAIT}s for process ${holder} to release $lock" >&2
      said=1
    fi
    sleep 1
  done
}
