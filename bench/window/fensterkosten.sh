#!/usr/bin/env bash
# The window's discrete run against the runner's, under a real X server:
# starts Xvfb, runs fenster_bench's discrete runs there with the X server's
# processor time counted in, and prints the window's cost (window and X
# server together) as a multiple of the runner's for the same run.
#   bash bench/window/fensterkosten.sh [BUILD]
set -euo pipefail
build="${1:-build}"
anzeige=":$((90 + RANDOM % 9))"
Xvfb "$anzeige" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xpid=$!
trap 'kill "$xpid" 2>/dev/null || true' EXIT
sleep 1
DISPLAY="$anzeige" QT_QPA_PLATFORM=xcb XSERVER_PID="$xpid" \
  "$build/bench-bin/fenster_bench" --benchmark_filter='laeufer|maschinemitaktion|fensterdiskret' \
  --benchmark_counters_tabular=true
