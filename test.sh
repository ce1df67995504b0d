#!/usr/bin/env bash
# Sets everything up, builds and runs the whole test suite on the offscreen platform.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
zb_install_missing
zb_build
export QT_QPA_PLATFORM=offscreen
cd "$ZB_BUILD"
ctest --output-on-failure -j "$(nproc)" "$@"
