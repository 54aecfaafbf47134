#!/usr/bin/env bash
# The build's rule for the workbook beside the programs, in a small project
# of its own that uses the same rule (cmake/arbeitsmappe.cmake):
#   arbeitsmappenregel_test.sh SOURCE_FOLDER ZEILENSCHREIBER GENERATOR
# A row exported there survives a rebuild after the shipped file changed.
set -euo pipefail
quelle="$1"
zeilenschreiber="$2"
generator="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

mkdir "$tmp/projekt"
cp "$quelle/data/vellmark_auswertung.xls" "$tmp/projekt/mitgeliefert.xls"
cat >"$tmp/projekt/CMakeLists.txt" <<PROJEKT
cmake_minimum_required(VERSION 3.22)
project(mappenregel NONE)
include("$quelle/cmake/arbeitsmappe.cmake")
arbeitsmappedaneben(arbeitsmappe \${CMAKE_CURRENT_SOURCE_DIR}/mitgeliefert.xls \${CMAKE_BINARY_DIR}/bin)
PROJEKT
bauen() { cmake --build "$tmp/bau" >>"$tmp/bau.log" 2>&1 || { cat "$tmp/bau.log" >&2; fehler "Bau scheiterte"; }; }
cmake -S "$tmp/projekt" -B "$tmp/bau" -G "$generator" >"$tmp/bau.log"
mappe="$tmp/bau/bin/vellmark_auswertung.xls"

bauen
cmp "$tmp/projekt/mitgeliefert.xls" "$mappe" || fehler "der erste Bau legt die mitgelieferte Mappe nicht hin"

# An export, then the shipped file changes and is newer than the export.
"$zeilenschreiber" "$mappe" FIFO_fleissig 3 1 2 3 4 5 6 7 8 9 10 11 12 13
cp "$mappe" "$tmp/exportiert.xls"
cmp -s "$tmp/projekt/mitgeliefert.xls" "$mappe" && fehler "der Export hat nichts geschrieben"
cp "$quelle/tests/export/vorlagen/xlwt_klein.xls" "$tmp/projekt/mitgeliefert.xls"
touch -d '+1 hour' "$tmp/projekt/mitgeliefert.xls"
bauen
bauen
cmp "$tmp/exportiert.xls" "$mappe" || fehler "der Bau hat die exportierte Zeile überschrieben"

# A link there counts as a workbook too.
mv "$mappe" "$tmp/woanders.xls"
ln -s "$tmp/woanders.xls" "$mappe"
bauen
[ -L "$mappe" ] && cmp "$tmp/exportiert.xls" "$mappe" || fehler "der Bau hat eine Verknüpfung ersetzt"

# Without a workbook, the next build puts the shipped one there again.
rm "$mappe"
bauen
cmp "$tmp/projekt/mitgeliefert.xls" "$mappe" || fehler "ohne Mappe legt der Bau keine neue hin"
[ -z "$(find "$tmp/bau/bin" -name '*.kopie')" ] || fehler "Zwischendatei liegengeblieben"
echo "Arbeitsmappenregel in Ordnung"
