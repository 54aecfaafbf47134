#!/usr/bin/env bash
# Formats our C++ sources after the .clang-format at the top: formatieren.sh [--pruefen]
# With --pruefen nothing is changed: every file that does not follow it is
# named with the number of its lines that would change, and the exit code is 1.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  echo "formatieren.sh: clang-format fehlt (Debian: apt-get install clang-format)" >&2
  exit 2
fi

# A failed listing (no git, no checkout) must not pass as "nothing to format".
if ! liste=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>&1); then
  echo "formatieren.sh: die Quelldateien lassen sich nicht auflisten (ist dies ein git-Arbeitsbaum?): $liste" >&2
  exit 2
fi
mapfile -t dateien < <(printf '%s\n' "$liste" | sort -u | sed '/^$/d')
if [ "${#dateien[@]}" -eq 0 ]; then
  echo "formatieren.sh: keine Quelldateien gefunden" >&2
  exit 2
fi

if [ "${1:-}" != "--pruefen" ]; then
  clang-format -i --style=file "${dateien[@]}"
  exit 0
fi

gesamt=0
for datei in "${dateien[@]}"; do
  [ -f "$datei" ] || continue
  # Lines of the file that the formatted text removes or replaces.
  zeilen=$(clang-format --style=file "$datei" | diff "$datei" - | grep -c '^<' || true)
  if [ "$zeilen" -gt 0 ]; then
    echo "$datei: $zeilen Zeilen"
    gesamt=$((gesamt + zeilen))
  fi
done
if [ "$gesamt" -gt 0 ]; then
  echo "formatieren.sh: $gesamt Zeilen folgen nicht .clang-format; 'bash scripts/formatieren.sh' formatiert sie" >&2
  exit 1
fi
