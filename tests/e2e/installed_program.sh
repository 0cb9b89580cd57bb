#!/usr/bin/env bash
# The installed program and the place of its template file. Installs the build into a temporary
# DESTDIR whose bin folder is then made read-only, and runs the program with a fresh HOME:
# --help and --version answer in English and in Hungarian without a display; the window opens on
# a virtual X server and keeps its templates in ~/.local/share/brevaro/, never beside the program;
# a writable copy with Nyomtatvanyok.dat beside it uses that one; --templates wins over both; the program
# finds its modules where they are installed.
# Usage: installed_program.sh BUILD-FOLDER VERSION
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
trap 'chmod -R u+w "$root"; rm -rf "$root"' EXIT
DESTDIR=$root/install cmake --install "$build" --prefix /usr >/dev/null
bin=$root/install/usr/bin
chmod a-w "$bin"
home=$root/home
mkdir "$home"
data_file=$home/.local/share/brevaro/Nyomtatvanyok.dat

fail() { echo "$*"; exit 1; }
# The program with the fresh HOME and the given language, whatever the caller's settings.
as_new_user() { env -u XDG_DATA_HOME -u LANGUAGE -u LC_ALL -u LC_MESSAGES HOME="$home" "$@"; }
in_english() { as_new_user LANG=C.UTF-8 "$@"; }
in_hungarian() { as_new_user LANG=hu_HU.UTF-8 "$@"; }
first_line() { "$@" | head -n 1; }
last_line() { "$@" | tail -n 1; }
# Starts the program's window under a virtual X server and waits until it is shown.
window_opens() {
  in_english env -u QT_QPA_PLATFORM "$(dirname "$0")/with_virtual_display.sh" 1280x1024 bash -c '
    "$@" & pid=$!
    for _ in $(seq 1 100); do
      if xwininfo -root -tree | grep -q "\"Brevaro\""; then kill $pid; wait $pid 2>/dev/null || true; exit 0; fi
      kill -0 $pid 2>/dev/null || { echo "the program ended before its window appeared"; exit 1; }
      sleep 0.1
    done
    echo "no window titled Brevaro appeared"; kill $pid; exit 1' _ "$@"
}

# Fails unless the command prints the expected text.
expect() {
  local expected=$1 actual
  shift
  actual=$("$@") || fail "$* failed"
  [ "$actual" = "$expected" ] || fail "$*: printed '$actual', expected '$expected'"
}

# --version and --help without a display, in either language.
expect "Brevaro, version $version" in_english "$bin/brevaro" --version
expect "Brevaro, verzió: $version" in_hungarian "$bin/brevaro" --version
expect "Usage: brevaro [--templates FILE]" first_line in_english "$bin/brevaro" --help
expect "Használat: brevaro [--templates FÁJL]" first_line in_hungarian "$bin/brevaro" --help
if in_english "$bin/brevaro" --templates 2>"$root/error"; then fail "--templates without a file was accepted"; fi
grep -q "needs a file name" "$root/error" || fail "--templates without a file: $(cat "$root/error")"

# Installed in a folder it may not write: the user's data folder, created at the first start.
expect "Template file in use: $data_file (in the user's data folder)" last_line in_english "$bin/brevaro" --help
expect "A használt nyomtatványfájl: $data_file (a felhasználó adatmappájában)" \
  last_line in_hungarian "$bin/brevaro" --help
[ ! -e "$home/.local" ] || fail "--help created files in HOME"
window_opens "$bin/brevaro"
[ -f "$data_file" ] && [ ! -s "$data_file" ] || fail "the template file was not created empty in the data folder"
[ ! -e "$bin/Nyomtatvanyok.dat" ] || fail "the installed program wrote beside itself"
# A later start works on the same file and leaves the templates in it as they are.
cp "$(dirname "$0")/../data/Nyomtatvanyok-sample.dat" "$data_file"
window_opens "$bin/brevaro"
cmp -s "$data_file" "$(dirname "$0")/../data/Nyomtatvanyok-sample.dat" || fail "a start changed the template file"

# The installed program loads its modules from its private library folder: a PDF is read (and refused
# for having no fields), not failed for a module not found.
printf '%s\n' '%PDF-1.4' '1 0 obj <</Type /Catalog /Pages 2 0 R>> endobj' \
  '2 0 obj <</Type /Pages /Kids [3 0 R] /Count 1>> endobj' \
  '3 0 obj <</Type /Page /Parent 2 0 R /MediaBox [0 0 595 842]>> endobj' 'trailer <</Root 1 0 R>>' '%%EOF' \
  >"$root/ures.pdf"
if in_hungarian "$bin/brevaro" --templates "$root/import.dat" --import-pdf "$root/ures.pdf" --name Ures 2>"$root/error"; then
  fail "a PDF without fields was imported"
fi
grep -q "nincs kitölthető szövegmező" "$root/error" || fail "the installed program did not read a PDF: $(cat "$root/error")"

# A writable copy with a template file beside it uses that one.
copy=$root/copy
mkdir "$copy"
cp "$bin/brevaro" "$copy/"
: >"$copy/Nyomtatvanyok.dat"
expect "Template file in use: $copy/Nyomtatvanyok.dat (beside the program)" last_line in_english "$copy/brevaro" --help

# --templates wins over both, made absolute against the current folder.
shared=$root/iroda/kozos.dat
mkdir "$root/iroda"
for program in "$bin/brevaro" "$copy/brevaro"; do
  [ "$(cd "$root" && last_line in_english "$program" --templates iroda/kozos.dat --help)" = \
    "Template file in use: $shared (named by --templates)" ] || fail "--templates with $program"
done
window_opens "$copy/brevaro" --templates "$shared"
[ -f "$shared" ] || fail "the window did not work on the file named by --templates"
[ ! -s "$copy/Nyomtatvanyok.dat" ] || fail "the file beside the copy was written"
echo "the installed program keeps its templates where it should"
