#!/usr/bin/env bash
# The model's figures, pinned: for each line of the table, vellmark-lauf is
# run with the line's arguments and must give exactly the pinned values:
# a single run's 32 statistics and event trace, or every run's figures in
# the CSV of a comparison, with the pinned hash. Any change of the engine or
# the runner that moves a figure or the order of events fails here; a
# change of wording does not: the trace is hashed as the events' fields
# (ereignisfelder: minute, kind, station, tanker), the CSV by its columns'
# names, whatever their place and whatever else the file holds.
#   fingerabdruck_test.sh VELLMARK_LAUF EREIGNISFELDER TABELLE          check
#   fingerabdruck_test.sh VELLMARK_LAUF EREIGNISFELDER TABELLE --neu    print a new table
# A table line: ARGUMENTE | SHA256 of the output | the 32 values (single
# runs; empty for comparisons). A new table is only for a change that is
# meant to move figures; say why in the commit.
set -euo pipefail
programm=${1:?vellmark-lauf}
felder=${2:?ereignisfelder}
tabelle=${3:?Tabelle}
neu=${4:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# The CSV columns a run's figures stand in, by name: point, replication,
# seed, the 32 values and the four time shares.
spalten="Konfiguration Schichtbeginn Lauf Startwert"
for wert in arrived fertig mwz maxwz mws maxws mlz maxlz; do
  for typ in all typ1 typ2 typ3; do spalten="$spalten $wert$typ"; done
done
anteile="Anteil Schlepper schleppt|Anteil Station 1 belegt|Anteil Station 2 belegt|Anteil Station 3 belegt"

csvspalten() { # CSV on stdin: the named columns, in the order above, comma-separated
  awk -F, -v namen="$spalten" -v anteile="$anteile" '
    NR == 1 {
      for (i = 1; i <= NF; ++i) stelle[$i] = i
      n = split(namen, liste, " ")
      m = split(anteile, zusatz, "|")
      for (j = 1; j <= m; ++j) liste[n + j] = zusatz[j]
      n += m
      for (j = 1; j <= n; ++j) {
        if (!(liste[j] in stelle)) { print "Spalte fehlt: " liste[j] > "/dev/stderr"; exit 1 }
        nimm[j] = stelle[liste[j]]
      }
    }
    {
      zeile = $(nimm[1])
      for (j = 2; j <= n; ++j) zeile = zeile "," $(nimm[j])
      print zeile
    }'
}

ausgabe() { # ARGUMENTE...: what the line pins, into $tmp/aus
  local args=("$@")
  if printf '%s\n' "${args[@]}" | grep -q -- '--csv'; then
    "$programm" "${args[@]}" >/dev/null 2>"$tmp/fehler" || { echo "gescheitert: ${args[*]}" >&2; cat "$tmp/fehler" >&2; exit 1; }
    tr -d '\r' <"$tmp/f.csv" | csvspalten >"$tmp/aus"
  else
    "$felder" "${args[@]}" >"$tmp/aus"
    # The runner's own run, unwatched (the engine's shorter path) and with
    # its trace: the same figures.
    "$programm" "${args[@]}" >"$tmp/still"
    tail -n 32 "$tmp/aus" | cmp -s - "$tmp/still" || echo "ohne --protokoll andere Werte" >>"$tmp/aus"
    "$programm" "${args[@]}" --protokoll | tail -n 32 >"$tmp/still"
    tail -n 32 "$tmp/aus" | cmp -s - "$tmp/still" || echo "mit --protokoll andere Werte" >>"$tmp/aus"
  fi
}

geprueft=0
falsch=0
while IFS= read -r zeile; do
  case "$zeile" in '' | '#'*) if [ -n "$neu" ]; then echo "$zeile"; fi; continue ;; esac
  argtext=$(sed 's/ *|.*//' <<<"$zeile")
  read -r -a args <<<"${argtext//@/$tmp/}"
  ausgabe "${args[@]}"
  hash=$(sha256sum <"$tmp/aus" | cut -d' ' -f1)
  werte=""
  if ! printf '%s\n' "${args[@]}" | grep -q -- '--csv'; then
    werte=$(tail -n 32 "$tmp/aus" | cut -d' ' -f2 | tr '\n' ' ' | sed 's/ $//')
  fi
  if [ -n "$neu" ]; then
    echo "$argtext | $hash | $werte"
    continue
  fi
  geprueft=$((geprueft + 1))
  erwartet_hash=$(cut -d'|' -f2 <<<"$zeile" | tr -d ' ')
  erwartet_werte=$(cut -d'|' -f3 <<<"$zeile" | sed 's/^ *//; s/ *$//')
  if [ "$hash" != "$erwartet_hash" ] || [ "$werte" != "$erwartet_werte" ]; then
    falsch=$((falsch + 1))
    echo "abweichend: $argtext" >&2
    [ "$werte" != "$erwartet_werte" ] && printf '  erwartet: %s\n  jetzt:    %s\n' "$erwartet_werte" "$werte" >&2
    [ "$hash" != "$erwartet_hash" ] && echo "  Ereignisfolge oder Ausgabe geändert" >&2
  fi
done <"$tabelle"
[ -n "$neu" ] && exit 0
echo "$geprueft Fingerabdrücke geprüft, $falsch abweichend"
[ "$geprueft" -gt 0 ] && [ "$falsch" -eq 0 ]
