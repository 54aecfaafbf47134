#!/usr/bin/env bash
# What the runner's outputs and measures cost beside the runs themselves,
# in instructions (callgrind: independent of the machine's load) and in
# memory (maximum resident set):
#   - an experiment's one-year runs against the same days in one run (the
#     observer that follows the daily queue for the Welch plot);
#   - --csv (the quantiles of single tankers' times) against the same
#     comparison without it;
#   - --reihen against the same comparison without it;
#   - the memory of a comparison at growing run lengths.
#   bash bench/kosten/kosten.sh [VELLMARK-LAUF] [--lang]
# --lang adds the 200 000-day comparison's memory (about a CPU-hour).
set -euo pipefail
lauf="${1:-build/bin/vellmark-lauf}"
lang="${2:-}"
ordner="$(mktemp -d)"
trap 'rm -rf "$ordner"' EXIT

befehle() {
  valgrind --tool=callgrind --callgrind-out-file="$ordner/cg.out" "$lauf" "$@" 2>&1 >/dev/null |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}
verhaeltnis() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

if command -v valgrind >/dev/null; then
  # 60 one-year runs, one thread, against one run over the same 21 900 days.
  einzeln=$(befehle --stopp 21901:00:00 --seed 1)
  versuch=$(befehle --laeufe 60 --stopp 366:00:00 --strategie 0 --seed 1 --threads 1)
  echo "Versuch 60 x 1 Jahr: $versuch Instruktionen; ein Lauf über 21900 Tage: $einzeln;" \
    "Verhältnis $(verhaeltnis "$versuch" "$einzeln")"

  grund=(--laeufe 10 --stopp 366:00:00 --alle --seed 1 --threads 1)
  ohne=$(befehle "${grund[@]}")
  mit=$(befehle "${grund[@]}" --csv "$ordner/a.csv")
  echo "--csv: $mit Instruktionen, ohne: $ohne; Verhältnis $(verhaeltnis "$mit" "$ohne")"

  grund=(--laeufe 20 --stopp 3651:00:00 --strategie 0 --seed 1 --threads 1)
  ohne=$(befehle "${grund[@]}")
  mit=$(befehle "${grund[@]}" --reihen "$ordner/r.csv")
  echo "--reihen (20 Läufe x 10 Jahre): $mit Instruktionen, ohne: $ohne; Verhältnis $(verhaeltnis "$mit" "$ohne")"
else
  echo "valgrind fehlt: keine Instruktionszahlen"
fi

speicher() {
  /usr/bin/time -v "$lauf" "$@" 2>&1 >/dev/null | sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p'
}
for tage in 1000 10000 $([ "$lang" = --lang ] && echo 200000); do
  kb=$(speicher --laeufe 10 --stopp "$((tage + 1)):00:00" --alle --schichtbeginn 00:00-03:00/60 --synchron --seed 1)
  echo "Speicher --laeufe 10 --stopp $((tage + 1)):00:00 --alle --schichtbeginn 00:00-03:00/60 --synchron: $kb kB"
done
for laeufe in 10 40; do
  kb=$(speicher --laeufe "$laeufe" --stopp 3651:00:00 --strategie 0 --seed 1 --reihen "$ordner/r.csv")
  echo "Speicher --laeufe $laeufe --stopp 3651:00:00 --reihen: $kb kB, Datei $(stat -c %s "$ordner/r.csv") Bytes"
done
