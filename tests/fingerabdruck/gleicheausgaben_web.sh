#!/usr/bin/env bash
# The WebAssembly runner writes what the native one writes: for each line
# of arguments below, both run in folders of their own, and stdout and every
# file (CSV, summary, series, chart, report, workbook; "@" in a line is the
# run's folder) must be equal byte for byte. Skipped (77) where
# scripts/web.sh has not built it. The last line has shares symmetric
# but for rounding, where the skewness-corrected bound once showed the last
# bits of the C library's cube root (glibc's or musl's).
#   gleicheausgaben_web.sh VELLMARK-LAUF VELLMARK-LAUF.MJS MAPPE
set -euo pipefail
nativ=$1
web=$2
mappe=$3
if [ ! -f "$web" ] || ! command -v node >/dev/null; then
  echo "Die WebAssembly-Fassung ist nicht gebaut (bash scripts/web.sh): übersprungen"
  exit 77
fi
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

zeilen=(
  "--stopp 60:00:00 --alle --laeufe 3 --seed 4 --synchron --tabelle @/mappe.xls"
  "--stopp 90:00:00 --strategie 2 --faul --schichtbeginn 05:00-09:00/120 --genauigkeit 30 --hoechstens 20 --seed 9 --csv-deutsch"
  "--stopp 40:00:00 --alle --einschwingen auto --laeufe 4 --seed 2"
  "--stopp 40:00:00 --alle --verkehr 80,120 --laeufe 12 --seed 2"
)
falsch=0
for zeile in "${zeilen[@]}"; do
  for art in nativ web; do
    read -r -a args <<<"${zeile//@/$tmp/$art}"
    mkdir -p "$tmp/$art"
    cp "$mappe" "$tmp/$art/mappe.xls"
    ausgaben=(--csv "$tmp/$art/f.csv" --zusammenfassung "$tmp/$art/z.csv" --reihen "$tmp/$art/r.csv"
      --grafik "$tmp/$art/g.svg" --bericht "$tmp/$art/b.html")
    programm=("$nativ")
    [ "$art" = web ] && programm=(node --no-experimental-fetch "$web")
    "${programm[@]}" "${args[@]}" "${ausgaben[@]}" >"$tmp/$art/aus.txt" 2>"$tmp/fehler" || {
      echo "gescheitert ($art): $zeile" >&2
      cat "$tmp/fehler" >&2
      exit 1
    }
  done
  for datei in aus.txt f.csv z.csv r.csv g.svg b.html mappe.xls; do
    if ! cmp -s "$tmp/nativ/$datei" "$tmp/web/$datei"; then
      echo "abweichend: $datei bei $zeile" >&2
      falsch=$((falsch + 1))
    fi
  done
  rm -rf "$tmp/nativ" "$tmp/web"
done
echo "${#zeilen[@]} Aufrufe verglichen, $falsch Dateien abweichend"

# Two names of one file (a hard link) are refused by both, before any run,
# with the same message, and the workbook stays as it was.
mkdir -p "$tmp/namen"
cp "$mappe" "$tmp/namen/mappe.xls"
ln "$tmp/namen/mappe.xls" "$tmp/namen/zweitname.xls"
for art in nativ web; do
  programm=("$nativ")
  [ "$art" = web ] && programm=(node --no-experimental-fetch "$web")
  status=0
  "${programm[@]}" --stopp 3:00:00 --laeufe 3 --seed 1 --csv "$tmp/namen/zweitname.xls" \
    --tabelle "$tmp/namen/mappe.xls" >/dev/null 2>"$tmp/namen/$art.txt" || status=$?
  if [ "$status" -ne 2 ] || ! cmp -s "$mappe" "$tmp/namen/mappe.xls"; then
    echo "zwei Namen einer Datei nicht abgelehnt ($art, Status $status)" >&2
    falsch=$((falsch + 1))
  fi
done
if ! cmp -s "$tmp/namen/nativ.txt" "$tmp/namen/web.txt"; then
  echo "andere Meldung für zwei Namen einer Datei" >&2
  falsch=$((falsch + 1))
fi
[ "$falsch" -eq 0 ]
