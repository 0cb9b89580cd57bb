#!/usr/bin/env bash
# Runs the command once the X display in DISPLAY answers. Under load xvfb-run can hand over before
# its new virtual X server takes connections, and a program started then cannot open its window.
# Usage: when_display_answers.sh COMMAND [ARGUMENTS...]
set -euo pipefail
for _ in $(seq 1 100); do
  if xdpyinfo >/dev/null 2>&1; then
    exec "$@"
  fi
  sleep 0.1
done
echo "the virtual X server on $DISPLAY did not answer within 10 seconds"
exit 1
