#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh build
if [ -x build/bin/vellmark ]; then
  exec build/bin/vellmark "$@"
fi
# Without the window: one sample run of a year, printed.
exec build/bin/vellmark-lauf --stopp 365:00:00 --seed 1 "$@"
