#!/usr/bin/env bash
# Installs what is missing, builds, and runs the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
# The programs alone: tests and benchmarks are for scripts/testen.sh.
bash scripts/bauen.sh build -DVELLMARK_TESTS=OFF -DVELLMARK_BENCH=OFF
# Whether the window can find a display, by the rule the program itself
# follows: the platform of QT_QPA_PLATFORM (a list "a;b" of which one must
# work), else X11 or Wayland; X11 needs DISPLAY, Wayland WAYLAND_DISPLAY,
# other platforms (offscreen, minimal, ...) none.
anzeigefehlt() {
  local namen name gesehen=0
  IFS=';' read -ra namen <<<"${QT_QPA_PLATFORM:-}"
  for name in "${namen[@]}"; do
    name="${name%%:*}"
    [ -n "$name" ] || continue
    gesehen=1
    case "$name" in
      xcb) [ -n "${DISPLAY:-}" ] && return 1 ;;
      wayland*) [ -n "${WAYLAND_DISPLAY:-}" ] && return 1 ;;
      *) return 1 ;;
    esac
  done
  [ "$gesehen" = 1 ] && return 0
  [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]
}

if [ -x build/bin/vellmark ]; then
  # The program would say so as well; here the way out names this script.
  if anzeigefehlt; then
    cat >&2 <<'HINWEIS'
Vellmark öffnet ein Fenster, aber es ist keine grafische Anzeige da.
Mit einer virtuellen Anzeige starten:
    xvfb-run -a bash scripts/ausfuehren.sh

Vellmark opens a window, but there is no graphical display.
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
