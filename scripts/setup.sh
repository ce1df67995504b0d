#!/usr/bin/env bash
# Installs what the build and the tests need (Debian 12 packages), then configures and builds.
# Sourced by run.sh and test.sh; installs nothing when everything is there.
set -euo pipefail

ZB_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ZB_BUILD="${ZB_BUILD:-$ZB_ROOT/build}"

ZB_PACKAGES=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev libgl-dev
  libsqlite3-dev sqlite3
  fonts-liberation2 fonts-dejavu-core
  xvfb xauth openbox xdotool x11-xkb-utils trayer libxcb1-dev
  zbar-tools zint giflib-tools python3 python3-num2words
  libbenchmark-dev libgif-dev
)

zb_install_missing() {
  local missing=()
  for p in "${ZB_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

zb_build() {
  cmake -S "$ZB_ROOT" -B "$ZB_BUILD" -G Ninja -DCMAKE_BUILD_TYPE="${ZB_BUILD_TYPE:-RelWithDebInfo}" "$@"
  cmake --build "$ZB_BUILD"
}
