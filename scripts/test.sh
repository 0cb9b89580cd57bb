#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the normal build with the benchmarks
# compiled, once more under AddressSanitizer and UndefinedBehaviorSanitizer, and a short fuzz run
# of the template record decoder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"

export QT_QPA_PLATFORM=offscreen

echo "== build and test"
"$root/scripts/build.sh" "$root/build"
ctest --test-dir "$root/build" --output-on-failure -j2

echo "== build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
"$root/scripts/build.sh" "$root/build-asan" -DBREVARO_SANITIZE=ON -DBREVARO_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build-asan" --output-on-failure -j2

echo "== fuzz the template record decoder"
"$root/scripts/build.sh" "$root/build-fuzz" -DBREVARO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
"$root/scripts/fuzz.sh" "$root/build-fuzz" 60
