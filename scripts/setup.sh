#!/usr/bin/env bash
# Installs, with apt, whatever the build and the tests need and this machine lacks.
# Quiet when everything is present; loud, with the package name, when one cannot be had.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  nlohmann-json3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev
  fonts-dejavu-core
  clang libclang-rt-14-dev
  libvorbis-dev libogg-dev libpng-dev zlib1g-dev
  mono-mcs mono-runtime
  tiled
  jq bsdextrautils
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "setup: FAILED: not root and no sudo; missing packages: ${missing[*]}" >&2
    exit 1
  fi
  SUDO="sudo"
fi
source "$(dirname "$0")/apt-wait.sh"
echo "setup: installing ${missing[*]}" >&2
# The lock-timeout option does not cover the lists lock that update takes: wait for it here.
wait_for_apt_locks || exit 1
if ! $SUDO apt-get update -qq >/dev/null; then
  wait_for_apt_locks || exit 1
  if ! $SUDO apt-get update -qq >/dev/null; then
    echo "setup: FAILED: apt-get update; missing packages: ${missing[*]}" >&2
    exit 1
  fi
fi
for p in "${missing[@]}"; do
  wait_for_apt_locks || exit 1
  if ! DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends \
       -o DPkg::Lock::Timeout="$HF_APT_WAIT" "$p" >/dev/null; then
    echo "setup: FAILED to install package '$p'" >&2
    exit 1
  fi
done
