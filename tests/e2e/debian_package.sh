#!/usr/bin/env bash
# Builds the Debian package from the build folder with CPack and checks it with lintian; as root it
# then installs the package with dpkg -i, runs brevaro --version and removes it with dpkg -r.
# Without root the installing part is skipped (exit code 77), saying so.
# Usage: debian_package.sh BUILD-FOLDER VERSION
set -euo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "$*"; exit 1; }

if grep -q "^BREVARO_SANITIZE:BOOL=ON" "$build/CMakeCache.txt"; then
  echo "skipped: a build under the sanitizers is not packaged"
  exit 77
fi

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
package=$out/brevaro_${version}_$(dpkg --print-architecture).deb
[ -f "$package" ] || fail "no $(basename "$package"); CPack made: $(ls "$out")"

lintian --fail-on error "$package"
[ "$(dpkg-deb -f "$package" Section)" = misc ] || fail "Section: $(dpkg-deb -f "$package" Section)"
dpkg-deb -f "$package" Depends | grep -q "libqt6widgets6" || fail "Depends lacks Qt: $(dpkg-deb -f "$package" Depends)"
dpkg-deb -f "$package" Description | head -n 1 | grep -q "pre-printed paper forms" || fail "Description"

if [ "$(id -u)" -ne 0 ]; then
  echo "skipped installing with dpkg -i and removing with dpkg -r: that needs root"
  exit 77
fi
if dpkg-query -W -f='${Status}' brevaro 2>/dev/null | grep -q "ok installed"; then
  echo "skipped installing with dpkg -i: a brevaro package is already installed on this machine"
  exit 77
fi
# Another package operation may hold dpkg's lock for a while.
dpkg_retrying() {
  for _ in $(seq 1 30); do
    if dpkg "$@" >"$out/dpkg.log" 2>&1; then return 0; fi
    grep -q "lock" "$out/dpkg.log" || { cat "$out/dpkg.log"; return 1; }
    sleep 2
  done
  cat "$out/dpkg.log"; return 1
}
dpkg_retrying -i "$package"
trap 'dpkg -r brevaro >/dev/null 2>&1 || true; rm -rf "$out"' EXIT
installed_version=$(env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 PATH=/usr/bin:/bin brevaro --version)
[ "$installed_version" = "Brevaro, version $version" ] || fail "installed brevaro --version: $installed_version"
[ -f /usr/share/applications/org.brevaro.Brevaro.desktop ] || fail "the desktop entry was not installed"
dpkg_retrying -r brevaro
[ ! -e /usr/bin/brevaro ] || fail "dpkg -r left /usr/bin/brevaro"
[ ! -e /usr/share/applications/org.brevaro.Brevaro.desktop ] || fail "dpkg -r left the desktop entry"
if dpkg-query -W -f='${Status}' brevaro 2>/dev/null | grep -q "installed"; then
  fail "dpkg -r left the package $(dpkg-query -W -f='${Status}' brevaro)"
fi
echo "the package passes lintian, installs, runs and is removed cleanly"
