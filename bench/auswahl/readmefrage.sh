#!/usr/bin/env bash
# The shift-begin question of the README against its brute-force truth:
#   vellmark-lauf --stopp 366:00:00 --alle --schichtbeginn 00:00-23:00/60
#                 --genauigkeit 10 --bester 60 --synchron --seed S
# for seeds S = 1, 1000001, 2000001, ... (seeds far apart, so that no two
# experiments share runs). Per seed: whether it ended with its guarantee
# (one point, or a subset each within D of the best), the runs computed,
# and whether every point it names is within D of the best by the truth:
# WAHR synchronised runs of every point (seeds from 900000001 on) with
# their mean waiting time.
#   bash bench/auswahl/readmefrage.sh [VELLMARK-LAUF] [SEEDS=20] [WAHR=2000] [ERSTER=0]
# ERSTER skips the first seeds (to continue a measurement).
# Costs about 15 s of two cores per seed and 80 s per 1000 truth runs per
# point (run it under nice).
set -euo pipefail
lauf="${1:-build/bin/vellmark-lauf}"
seeds="${2:-20}"
wahr="${3:-2000}"
erster="${4:-0}"
abstand=60
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT
frage=(--stopp 366:00:00 --alle --schichtbeginn 00:00-23:00/60 --synchron)

# Column of a field in a summary's header.
spalte() { head -1 "$1" | tr -d '\r' | tr ',' '\n' | grep -nx "$2" | cut -d: -f1; }

"$lauf" "${frage[@]}" --laeufe "$wahr" --seed 900000001 --zusammenfassung "$ordner/wahr.csv" >/dev/null 2>&1
m=$(spalte "$ordner/wahr.csv" mwzall)
# point name -> true mean (minutes); the best's mean.
awk -F, -v m="$m" 'NR > 1 { print $1 " " $2, $m }' "$ordner/wahr.csv" >"$ordner/wahr.txt"
bester=$(awk '{ print $NF }' "$ordner/wahr.txt" | sort -g | head -1)
echo "Wahrheit aus $wahr Läufen je Punkt: bestes Mittel $bester min;" \
  "Punkte innerhalb von $abstand min: $(awk -v b="$bester" -v d="$abstand" '$NF <= b + d' "$ordner/wahr.txt" | wc -l)"

mitgarantie=0
richtig=0
for ((j = erster; j < seeds; ++j)); do
  seed=$((1 + j * 1000000))
  "$lauf" "${frage[@]}" --genauigkeit 10 --bester "$abstand" --seed "$seed" \
    --zusammenfassung "$ordner/z.csv" >"$ordner/aus.txt" 2>/dev/null
  gerechnet=$(sed -n 's/.*(gerechnet: \([0-9]*\)).*/\1/p' "$ordner/aus.txt")
  garantie=nein
  grep -q '^Gewählt' "$ordner/aus.txt" && garantie=ja && mitgarantie=$((mitgarantie + 1))
  a=$(spalte "$ordner/z.csv" Auswahl)
  # The named points: the selected one (with or without guarantee) and the subset's.
  awk -F, -v a="$a" '{ sub(/\r$/, "") } NR > 1 && ($a == "gewaehlt" || $a == "gruppe" || $a ~ /^bester Kandidat/) {
    print $1 " " $2 }' "$ordner/z.csv" \
    >"$ordner/genannt.txt"
  schlechtester=$({ grep -Ff "$ordner/genannt.txt" "$ordner/wahr.txt" || true; } | awk -v b="$bester" \
    'BEGIN { s = 0 } { if ($NF - b > s) s = $NF - b } END { printf "%.1f", s }')
  innerhalb=$(awk -v s="$schlechtester" -v d="$abstand" 'BEGIN { print (s <= d) ? "ja" : "nein" }')
  [ "$innerhalb" = ja ] && richtig=$((richtig + 1))
  echo "Seed $seed: Garantie $garantie, genannt $(wc -l <"$ordner/genannt.txt") Punkt(e)," \
    "gerechnet $gerechnet, schlechtester genannter $schlechtester min über dem besten, innerhalb D: $innerhalb"
done
echo "Mit Garantie: $mitgarantie von $((seeds - erster)); alle Genannten innerhalb D: $richtig von $((seeds - erster))"
