#!/usr/bin/env bash
# Runs a command on a virtual X server of its own. The server picks a free display number itself
# (-displayfd) and tells it only once it takes connections: two servers started at once never share a
# number, and the command never starts before its display answers.
# Usage: with_virtual_display.sh WIDTHxHEIGHT COMMAND [ARGUMENTS...]
set -euo pipefail
size=$1
shift
folder=$(mktemp -d)
mkfifo "$folder/display"
Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$folder/display" 2>"$folder/log" &
server=$!
trap 'kill $server 2>/dev/null || true; wait $server 2>/dev/null || true; rm -rf "$folder"' EXIT
if ! read -r -t 30 number <"$folder/display"; then
  echo "the virtual X server did not start: $(cat "$folder/log")"
  exit 1
fi
DISPLAY=:$number "$@"
