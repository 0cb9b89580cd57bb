#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build with the benchmarks
# compiled, once more under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run
# of the template record decoder. Ends with the tests that did not run, each with its reason, and
# one line counting the passed, failed and skipped tests of both runs.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen

# Runs ctest in a build folder; its JUnit file keeps every test's outcome for the closing lines.
run_tests() {
  ctest --test-dir "$1" --output-on-failure -j2 --output-junit "$1/junit.xml"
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

"$root/scripts/test-summary.sh" "$root/build/junit.xml" "$root/build-asan/junit.xml"
