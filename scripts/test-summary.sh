#!/usr/bin/env bash
# Prints the tests that did not run, each with the reason it gave, and one closing line counting the
# tests of every run: "tests: N passed, M failed, K skipped". Reads the JUnit files ctest wrote.
# Usage: scripts/test-summary.sh JUNIT-FILE...
set -euo pipefail

awk '
  # The counts of each test suite, one attribute a line.
  /^[ \t]*tests="[0-9]+"/ { gsub(/[^0-9]/, ""); total += $0; next }
  /^[ \t]*failures="[0-9]+"/ { gsub(/[^0-9]/, ""); failed += $0; next }
  /<testcase / {
    match($0, /name="[^"]*"/)
    name = substr($0, RSTART + 6, RLENGTH - 7)
    skipped = $0 ~ /status="notrun"/
    reason = ""; next_is_reason = 0
    next
  }
  skipped && next_is_reason { reason = $0; next_is_reason = 0 }
  # GoogleTest prints its reason on the line after "file:line: Skipped"; a script, as its last line.
  skipped && /: Skipped$/ { next_is_reason = 1; next }
  skipped && reason == "" {
    line = $0
    sub(/^[ \t]*<system-out>/, "", line)
    sub(/^[ \t]+/, "", line)
    if (line != "" && line !~ /^[[<]/) last = line
  }
  /<\/testcase>/ && skipped {
    ++skips
    if (skips == 1) print "skipped:"
    print "  " name ": " (reason != "" ? reason : last)
    skipped = 0; last = ""
  }
  END { printf "tests: %d passed, %d failed, %d skipped\n", total - failed - skips, failed, skips }
' "$@"
