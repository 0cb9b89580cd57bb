#!/usr/bin/env bash
# Builds the Debian package brevaro_<version>_<architecture>.deb with CPack and checks it with
# lintian. Usage: scripts/package.sh [build-folder]   (default: build-package)
# Install it with   sudo apt install ./brevaro_<version>_<architecture>.deb   (or dpkg -i).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
"$root/scripts/install-deps.sh"

# Only the program and its installed files are built: the tests and benchmarks are not packaged.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr -DBREVARO_TESTS=OFF -DBREVARO_BENCH=OFF \
  -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$build" -j2 --target brevaro brevaro_documents
rm -f "$build"/brevaro_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
package=$(ls "$build"/brevaro_*.deb)
lintian --fail-on error "$package"
echo "$package"
