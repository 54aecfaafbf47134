#!/usr/bin/env bash
# The figure check of scripts/anleitungszahlen.py on a small source tree:
# a model number changed in the engine's table leaves the guide stale, which
# --pruefen must report (naming the figure) and --schreiben must mend; a
# marker the script does not know is refused.
#   anleitungszahlen_test.sh QUELLE
set -euo pipefail
quelle=${1:?Quellordner}
skript="$quelle/scripts/anleitungszahlen.py"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/engine" "$tmp/gemeinsam" "$tmp/doc"
cp "$quelle/gemeinsam/hafengroessen.h" "$tmp/gemeinsam/"
sed 's/mittlererabstandminuten = 576\.0;/mittlererabstandminuten = 600.0;/' \
  "$quelle/engine/modellkonstanten.h" >"$tmp/engine/modellkonstanten.h"
grep -q 'mittlererabstandminuten = 600.0;' "$tmp/engine/modellkonstanten.h"
printf '# Kopie\n\nIm Mittel alle <!-- zahl:modell_abstand -->576 Minuten (9:36 h)<!-- /zahl -->;\n%s\n' \
  'Schichten zu <!-- zahl:modell_schicht -->8 Stunden<!-- /zahl -->.' >"$tmp/doc/anleitung.md"
: >"$tmp/README.md"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# Stale: exit 1, the figure named with what stands and what is due.
set +e
/usr/bin/python3 "$skript" --pruefen --wurzel "$tmp" 2>"$tmp/meldung"
code=$?
set -e
[ "$code" -eq 1 ] || fehler "veraltete Zahl nicht erkannt (Rückgabe $code)"
grep -q 'modell_abstand' "$tmp/meldung" || fehler "Meldung nennt modell_abstand nicht"
grep -q '600 Minuten (10:00 h)' "$tmp/meldung" || fehler "Meldung nennt den neuen Wert nicht"
grep -q 'modell_schicht' "$tmp/meldung" && fehler "eine stimmende Zahl als veraltet gemeldet"

# Mended by --schreiben, the rest of the text untouched; then the check passes.
/usr/bin/python3 "$skript" --schreiben --wurzel "$tmp" >/dev/null
grep -q 'alle <!-- zahl:modell_abstand -->600 Minuten (10:00 h)<!-- /zahl -->;' "$tmp/doc/anleitung.md" ||
  fehler "--schreiben hat die Zahl nicht eingetragen"
grep -q '^# Kopie$' "$tmp/doc/anleitung.md" || fehler "--schreiben hat anderen Text verändert"
/usr/bin/python3 "$skript" --pruefen --wurzel "$tmp" || fehler "nach --schreiben noch veraltet"

# A marker of no known figure: refused, nothing written.
echo 'Neu: <!-- zahl:modell_gibtesnicht -->1<!-- /zahl -->' >>"$tmp/doc/anleitung.md"
cp "$tmp/doc/anleitung.md" "$tmp/vorher.md"
set +e
/usr/bin/python3 "$skript" --schreiben --wurzel "$tmp" 2>"$tmp/meldung"
code=$?
set -e
[ "$code" -eq 2 ] || fehler "unbekannte Marke nicht abgelehnt (Rückgabe $code)"
grep -q modell_gibtesnicht "$tmp/meldung" || fehler "Meldung nennt die unbekannte Marke nicht"
cmp -s "$tmp/doc/anleitung.md" "$tmp/vorher.md" || fehler "trotz unbekannter Marke geschrieben"
echo "anleitungszahlen: Prüfung erkennt veraltete und unbekannte Zahlen"
