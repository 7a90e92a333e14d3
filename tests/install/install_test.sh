#!/usr/bin/env bash
# Installs the built program into a temporary prefix (with a blank in its
# path) as "cmake --install build --prefix …" does, checks what lands where,
# validates the desktop entry, and starts the installed program once in a
# new user's home: it must find its templates and open the "Ist" window.
#
#   tests/install/install_test.sh <build folder>
#
# Exit 77 (skipped) when desktop-file-validate is missing.
set -euo pipefail
build=$1

if ! command -v desktop-file-validate >/dev/null; then
    echo "desktop-file-validate is missing (Debian package desktop-file-utils): skipped"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/Präfix mit Leerzeichen"
fail() { echo "FAILED: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; fail "cmake --install"; }

entry="$prefix/share/applications/orvik-zenrech-350.desktop"
icon="$prefix/share/icons/hicolor/256x256/apps/orvik-zenrech-350.png"
for f in "bin/orvik-zenrech-350" "share/orvik-zenrech-350/KundenkarteiInstall.sqlite" \
         "share/orvik-zenrech-350/LagerlisteInstall.sqlite" "share/orvik-zenrech-350/Briefkopf Transparent.png" \
         "share/applications/orvik-zenrech-350.desktop" "share/icons/hicolor/256x256/apps/orvik-zenrech-350.png"; do
    [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/bin/orvik-zenrech-350" ] || fail "the program is not executable"
cmp -s "$build/KundenkarteiInstall.sqlite" "$prefix/share/orvik-zenrech-350/KundenkarteiInstall.sqlite" \
    || fail "the customer template differs from the build's"

# The icon is a PNG of the size its folder names.
[ "$(head -c 8 "$icon" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "the icon is no PNG"
[ "$(od -An -tu1 -j16 -N8 "$icon" | tr -s ' ' | sed 's/^ //;s/ $//')" = "0 0 1 0 0 0 1 0" ] || fail "the icon is not 256 x 256"

desktop-file-validate "$entry" || fail "desktop-file-validate"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Name)" = "Orvik Zenrech 350 leicht" ] || fail "Name is '$(key Name)'"
[ "$(key Categories)" = "Office;Finance;" ] || fail "Categories is '$(key Categories)'"
[ "$(key Icon)" = "orvik-zenrech-350" ] || fail "Icon is '$(key Icon)'"
key Comment | grep -q "Schränke" || fail "Comment is '$(key Comment)'"
[ "$(key Exec)" = "\"$prefix/bin/orvik-zenrech-350\"" ] || fail "Exec is '$(key Exec)'"

# The first start of a new user, from the installation.
home="$work/home"
mkdir -p "$home/.runtime" && chmod 700 "$home/.runtime"
# It ends by itself once the window is shown, with status 0: any other status
# (a crash on the way out, or a sanitizer's report in the sanitizer build)
# fails the test.
status=0
shown=$(env -i PATH="$PATH" HOME="$home" XDG_RUNTIME_DIR="$home/.runtime" QT_QPA_PLATFORM=offscreen \
            ZENRECH_STARTUP_PROBE=1 timeout 60 "$prefix/bin/orvik-zenrech-350" 2>"$work/start.log") || status=$?
grep -q "^ist-window-shown " <<<"$shown" || { cat "$work/start.log"; fail "the installed program did not open its Ist window"; }
[ "$status" -eq 0 ] || { cat "$work/start.log"; fail "the installed program ended with status $status"; }
documents="$home/Documents/Orvik Zenrech"
for f in KundenkarteiInstall.sqlite LagerlisteInstall.sqlite Kundenkartei.sqlite Lagerliste.sqlite \
         "Briefkopf Transparent.png" "Briefkopf/Briefkopf Transparent.png"; do
    [ -f "$documents/$f" ] || fail "not in the documents folder after the first start: $f"
done
[ -d "$documents/Dateien" ] || fail "no folder Dateien after the first start"
echo "installed and started from $prefix"
