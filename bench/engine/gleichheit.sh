#!/usr/bin/env bash
# Compares two builds of vellmark-lauf event for event: the --protokoll log
# and the 32 statistics of many seeded runs of all six configurations, with
# several shift begins and run lengths, and the statistics alone (no log,
# so the engine's unwatched path) on each of them too; then whole
# comparisons (--laeufe and others) with all their files.
#   bench/engine/gleichheit.sh NEU ALT [LAEUFE_JE_KONFIGURATION]
set -euo pipefail
neu=${1:?neuer vellmark-lauf}
alt=${2:?alter vellmark-lauf}
laeufe=${3:-40}
verglichen=0
abweichend=0
schichten=(06:00 00:00 07:30 23:45 12:00)
stopps=(1:12:00 30:00:00 365:06:15 1001:00:00 3000:23:59)
for strategie in 0 1 2; do
  for faul in "" --faul; do
    for ((i = 0; i < laeufe; i++)); do
      seed=$((i * 7919 + strategie * 104729 + ${#faul} * 15485863 + 1))
      schicht=${schichten[$((i % ${#schichten[@]}))]}
      stopp=${stopps[$(((i / ${#schichten[@]}) % ${#stopps[@]}))]}
      argumente=(--seed "$seed" --strategie "$strategie" $faul --schichtbeginn "$schicht" --stopp "$stopp")
      for protokoll in --protokoll ""; do
        if ! cmp -s <("$neu" "${argumente[@]}" $protokoll 2>&1) <("$alt" "${argumente[@]}" $protokoll 2>&1); then
          echo "abweichend: ${argumente[*]} $protokoll" >&2
          abweichend=$((abweichend + 1))
        fi
        verglichen=$((verglichen + 1))
      done
    done
  done
done
# Comparisons too: stdout and every written file of experiments that take
# the runner's path (an observer after each event, one simulation per
# thread used again from run to run), with a warm-up, daily queues for the
# report, the quantiles, synchronous draws and a long queue.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
versuche=(
  "--stopp 366:00:00 --laeufe 6 --alle --seed 11"
  "--stopp 200:12:00 --laeufe 5 --strategie 2 --faul --verkehr 80,200 --seed 5 --einschwingen 30"
  "--stopp 120:00:00 --laeufe 4 --alle --schichtbeginn 00:00,07:30 --synchron --seed 77 --einschwingen auto"
  "--stopp 400:00:00 --laeufe 8 --strategie 2 --faul --verkehr 200 --seed 3 --threads 1"
  "--stopp 90:00:00 --genauigkeit 20 --hoechstens 60 --strategie 1 --seed 9"
)
for versuch in "${versuche[@]}"; do
  for seite in neu alt; do
    mkdir -p "$tmp/$seite"
    programm=$neu
    [ "$seite" = alt ] && programm=$alt
    # shellcheck disable=SC2086
    "$programm" $versuch --csv "$tmp/$seite/l.csv" --zusammenfassung "$tmp/$seite/z.csv" \
      --bericht "$tmp/$seite/b.html" >"$tmp/$seite/aus" 2>&1 || true
  done
  if ! diff -r -q "$tmp/neu" "$tmp/alt" >/dev/null; then
    echo "abweichend: $versuch" >&2
    abweichend=$((abweichend + 1))
  fi
  verglichen=$((verglichen + 1))
  rm -rf "$tmp/neu" "$tmp/alt"
done
echo "$verglichen Läufe und Vergleiche verglichen, $abweichend abweichend"
[ "$abweichend" -eq 0 ]
