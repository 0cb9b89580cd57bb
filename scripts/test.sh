#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build with the benchmarks
# compiled, once more under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run
# of the template record decoder. Ends with one line counting the tests of both runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen
summaries=$(mktemp)
trap 'rm -f "$summaries"' EXIT

# Runs ctest in a build folder and keeps its closing count for the last line.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j2 | tee -a "$summaries"
}

echo "== build and test"
"$root/scripts/build.sh" "$root/build"
run_tests "$root/build"

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-asan" -DBREVARO_SANITIZE=ON -DBREVARO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
# Qt keeps font and platform caches until exit, which LeakSanitizer would report as leaks.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 run_tests "$root/build-asan"

echo "== fuzz the template record decoder"
"$root/scripts/build.sh" "$root/build-fuzz" -DBREVARO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
"$root/scripts/fuzz.sh" "$root/build-fuzz" 60

sed -n 's/.*tests passed, \([0-9]*\) tests failed out of \([0-9]*\).*/\1 \2/p' "$summaries" |
  awk '{ failed += $1; total += $2 } END { printf "tests: %d passed, %d failed\n", total - failed, failed }'
