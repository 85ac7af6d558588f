#!/bin/sh
# Installs the built game into a scratch prefix and runs the installed copy headless: it must find
# the installed content (not the source tree's), and the menu entry and icon must be in place.
set -eu
build="$1"
prefix=$(mktemp -d "${TMPDIR:-/tmp}/ks_install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/korvane share/applications/korvane-soldier.desktop \
         share/icons/hicolor/128x128/apps/korvane-soldier.png share/korvane-soldier/assets/catalogue; do
    [ -e "$prefix/$f" ] || { echo "missing after install: $f"; exit 1; }
done
( cd / && "$prefix/bin/korvane" --headless --frames 30 --data-dir "$prefix/data" --report "$prefix/report.json" ) \
    >/dev/null 2>&1 || { echo "the installed game failed"; cat "$prefix/data/korvane.log"; exit 1; }
grep -q "content: checked $prefix/share/korvane-soldier/assets" "$prefix/data/korvane.log" || {
    echo "the installed game did not use its installed content:"; grep "content:" "$prefix/data/korvane.log"; exit 1; }
echo "installed game ran from $prefix"
