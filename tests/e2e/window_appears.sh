#!/usr/bin/env bash
# Starts the real program under a virtual X server, in a program folder of its own, and waits for
# its main window titled "Brevaro" to appear. Usage: window_appears.sh PATH-TO-brevaro
set -euo pipefail
program=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$program" "$folder/brevaro"

"$(dirname "$0")/with_virtual_display.sh" 1280x1024 bash -c '
  unset QT_QPA_PLATFORM
  "$1/brevaro" & pid=$!
  for _ in $(seq 1 100); do
    if xwininfo -root -tree | grep -q "\"Brevaro\""; then
      kill $pid; wait $pid 2>/dev/null || true
      exit 0
    fi
    kill -0 $pid 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
    sleep 0.1
  done
  echo "no window titled Brevaro appeared within 10 seconds"; kill $pid; exit 1
' _ "$folder"

# Start-up created the empty template file beside the program.
[ -f "$folder/Nyomtatvanyok.dat" ] && [ ! -s "$folder/Nyomtatvanyok.dat" ] || {
  echo "the template file was not created empty beside the program"; exit 1; }
echo "the window appeared and the template file was created"
