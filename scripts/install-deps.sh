#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Brevaro needs, and only those
# that are missing. Uses sudo when not run as root.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6printsupport6 qt6-translations-l10n qt6-qpa-plugins
  libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang
  libjpeg-dev
  libquazip1-qt6-dev
  libpoppler-qt6-dev libqpdf-dev
  fonts-liberation fonts-dejavu-core
  xvfb xauth x11-utils
  cups cups-client cups-filters printer-driver-cups-pdf libcups2-dev
  poppler-utils
  desktop-file-utils appstream lintian file man-db
)

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
updated=0

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$updated" -eq 0 ]; then
    "${as_root[@]}" apt-get update -qq
    updated=1
  fi
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${packages[@]}"
# The fuzzer's runtime comes with the clang it belongs to, whose version the release decides.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-${clang_major}-dev"
