#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR and checks that it holds exactly the program, its modules and
# its desktop files, and that those pass their validators. Usage: install_contents.sh BUILD-FOLDER
set -euo pipefail
build=$1
destdir=$(mktemp -d)
trap 'rm -rf "$destdir"' EXIT

DESTDIR=$destdir cmake --install "$build" --prefix /usr >/dev/null
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:PATH=//p' "$build/CMakeCache.txt")

expected=(
  usr/bin/brevaro
  "usr/$libdir/brevaro/libbrevaro-pdf.so"
  "usr/$libdir/brevaro/libbrevaro-underlay.so"
  "usr/$libdir/brevaro/libbrevaro-zip.so"
  usr/share/applications/org.brevaro.Brevaro.desktop
  usr/share/doc/brevaro/changelog.gz
  usr/share/doc/brevaro/copyright
  usr/share/doc/brevaro/felhasznaloi-utmutato.html
  usr/share/doc/brevaro/kitoltes-tablazatbol.md
  usr/share/doc/brevaro/mezobeallitasok.md
  usr/share/doc/brevaro/utmutato-foablak.png
  usr/share/doc/brevaro/utmutato-nyomtatasi-kep.png
  usr/share/doc/brevaro/utmutato-papir.png
  usr/share/icons/hicolor/128x128/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/16x16/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/22x22/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/24x24/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/256x256/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/32x32/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/48x48/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/64x64/apps/org.brevaro.Brevaro.png
  usr/share/icons/hicolor/scalable/apps/org.brevaro.Brevaro.svg
  usr/share/man/man1/brevaro.1.gz
  usr/share/metainfo/org.brevaro.Brevaro.metainfo.xml
)
installed=$(cd "$destdir" && find . ! -type d | sed 's|^\./||' | LC_ALL=C sort)
if [ "$installed" != "$(printf '%s\n' "${expected[@]}" | LC_ALL=C sort)" ]; then
  echo "the install differs from the expected files:"
  diff <(printf '%s\n' "${expected[@]}" | LC_ALL=C sort) <(echo "$installed") || true
  exit 1
fi

# Each icon has the size of its folder.
for png in "$destdir"/usr/share/icons/hicolor/*x*/apps/org.brevaro.Brevaro.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  file "$png" | grep -q "PNG image data, ${size/x/ x }," || { echo "$png is not ${size}: $(file -b "$png")"; exit 1; }
done

desktop-file-validate "$destdir/usr/share/applications/org.brevaro.Brevaro.desktop"
appstreamcli validate --no-net "$destdir/usr/share/metainfo/org.brevaro.Brevaro.metainfo.xml"
# The manual page is formatted without a complaint.
complaints=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$destdir/usr/share/man/man1/brevaro.1.gz" 2>&1 >/dev/null)
[ -z "$complaints" ] || { echo "the manual page has faults: $complaints"; exit 1; }
[ -x "$destdir/usr/bin/brevaro" ] || { echo "the program is not executable"; exit 1; }
echo "the install holds exactly the expected files, and they are valid"
