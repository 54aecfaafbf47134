#!/usr/bin/env bash
# Compares two builds of vellmark-lauf event for event: the --protokoll log
# and the 32 statistics of many seeded runs of all six configurations, with
# several shift begins and run lengths, and the statistics alone (no log,
# so the engine's unwatched path) on each of them too.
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
echo "$verglichen Läufe verglichen, $abweichend abweichend"
[ "$abweichend" -eq 0 ]
