#!/usr/bin/env bash
# Compares every output of two builds of vellmark-lauf byte for byte over a
# set of comparisons: the table, --csv, --csv-deutsch, --zusammenfassung,
# --reihen, --bericht and --grafik.
#   bash bench/kosten/gleicheausgaben.sh NEU ALT
set -euo pipefail
neu="$1"
alt="$2"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
befehle=(
  "--laeufe 3 --stopp 200:00:00 --alle --seed 7"
  "--laeufe 12 --stopp 120:00:00 --alle --schichtbeginn 00:00-03:00/60 --synchron --seed 3"
  "--laeufe 4 --stopp 366:00:00 --alle --einschwingen auto --synchron --seed 11 --verkehr 90,130"
  "--stopp 91:00:00 --alle --genauigkeit 20 --bester 60 --hoechstens 60 --seed 5 --synchron"
  "--laeufe 5 --stopp 150:12:30 --strategie 2 --faul --einschwingen 20 --seed 2"
  "--laeufe 10 --stopp 200:00:00 --alle --verkehr 250 --seed 4 --synchron"
)
fehler=0
for b in "${befehle[@]}"; do
  for form in "" "--csv-deutsch"; do
    for seite in neu alt; do
      prog="$neu"
      [ "$seite" = alt ] && prog="$alt"
      d="$ordner/$seite"
      rm -rf "$d" && mkdir -p "$d"
      # shellcheck disable=SC2086
      "$prog" $b $form --threads 2 --csv "$d/a.csv" --zusammenfassung "$d/z.csv" --reihen "$d/r.csv" \
        --bericht "$d/b.html" --grafik "$d/g.svg" > "$d/tabelle.txt" 2> /dev/null
    done
    for f in tabelle.txt a.csv z.csv r.csv b.html g.svg; do
      if ! cmp -s "$ordner/neu/$f" "$ordner/alt/$f"; then
        echo "VERSCHIEDEN: $f bei: $b $form"
        fehler=1
      fi
    done
    echo "gleich geprüft: $b $form"
  done
done
exit $fehler
