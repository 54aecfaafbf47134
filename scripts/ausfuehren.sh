#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
bash scripts/bauen.sh build
if [ -x build/bin/vellmark ]; then
  # Without a display Qt would abort with a message of its own; say what to do instead.
  if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    cat >&2 <<'HINWEIS'
Vellmark öffnet ein Fenster, aber es ist keine grafische Anzeige da (DISPLAY ist leer).
Mit einer virtuellen Anzeige starten:
    xvfb-run -a bash scripts/ausfuehren.sh

Vellmark opens a window, but there is no graphical display (DISPLAY is empty).
Start it with a virtual display:
    xvfb-run -a bash scripts/ausfuehren.sh

Ohne Fenster / without a window: build/bin/vellmark-lauf --stopp 365:00:00 --seed 1
HINWEIS
    exit 1
  fi
  exec build/bin/vellmark "$@"
fi
# Without the window: one sample run of a year, printed.
exec build/bin/vellmark-lauf --stopp 365:00:00 --seed 1 "$@"
