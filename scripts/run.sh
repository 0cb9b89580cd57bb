#!/usr/bin/env bash
# Installs what is missing, builds and starts Brevaro.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DBREVARO_BENCH=OFF
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display found: start it under a virtual X server with  xvfb-run -a $root/build/brevaro" >&2
  exit 1
fi
exec "$root/build/brevaro"
