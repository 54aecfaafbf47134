#!/usr/bin/env bash
# The model's figures, pinned: for each line of the table, vellmark-lauf is
# run with the line's arguments and must give exactly the pinned values:
# a single run's 32 statistics and event trace (--protokoll), or every
# run's figures in the CSV of a comparison, with the pinned hash. Any
# change of the engine or the runner that moves a figure or the order of
# events fails here.
#   fingerabdruck_test.sh VELLMARK_LAUF TABELLE            check
#   fingerabdruck_test.sh VELLMARK_LAUF TABELLE --neu      print a new table
# A table line: ARGUMENTE | SHA256 of the output | the 32 values (single
# runs; empty for comparisons). A new table is only for a change that is
# meant to move figures; say why in the commit.
set -euo pipefail
programm=${1:?vellmark-lauf}
tabelle=${2:?Tabelle}
neu=${3:-}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

ausgabe() { # ARGUMENTE...: what the line pins, into $tmp/aus
  local args=("$@")
  if printf '%s\n' "${args[@]}" | grep -q -- '--csv'; then
    "$programm" "${args[@]}" >/dev/null 2>&1
    # The run's own columns: point, replication, seed, the 32 values and
    # the four time shares; the traffic column (always 100 here) and
    # columns added at the end do not move them.
    if head -n 1 "$tmp/f.csv" | grep -q '^Konfiguration,Schichtbeginn,Verkehr,'; then
      cut -d, -f1,2,4-41 "$tmp/f.csv" >"$tmp/aus"
    else
      cut -d, -f1-40 "$tmp/f.csv" >"$tmp/aus"
    fi
  else
    "$programm" "${args[@]}" --protokoll >"$tmp/aus"
    # Unwatched, the engine takes a shorter path: the same figures.
    "$programm" "${args[@]}" >"$tmp/still"
    tail -n 32 "$tmp/aus" | cmp -s - "$tmp/still" || echo "ohne --protokoll andere Werte" >>"$tmp/aus"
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
