#!/usr/bin/env bash
# Runs the screen fit tests on a virtual X screen of the given size, with the scroll bars that size
# needs and an optional scale factor. Usage: screen_fits.sh PROGRAM WIDTHxHEIGHT none|vertical|both [SCALE]
set -euo pipefail
program=$1 size=$2 scroll_bars=$3 scale=${4:-1}
export BREVARO_EXPECTED_SCROLL_BARS=$scroll_bars QT_SCALE_FACTOR=$scale
unset QT_QPA_PLATFORM
exec "$(dirname "$0")/with_virtual_display.sh" "$size" "$program"
