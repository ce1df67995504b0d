#!/usr/bin/env bash
# Sets everything up, builds and starts ZeltoBilling from its program folder.
set -euo pipefail
source "$(dirname "$0")/scripts/setup.sh"
zb_install_missing
zb_build
cd "$ZB_BUILD/ZeltoBilling"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: starting ZeltoBilling on a virtual X display (Xvfb)."
  exec xvfb-run -a ./ZeltoBilling
fi
exec ./ZeltoBilling
