#!/usr/bin/env bash
# The pinned figures once more, from the WebAssembly build of vellmark-lauf
# that scripts/web.sh makes; skipped (77) where it has not been built.
#   fingerabdruck_web.sh VELLMARK-LAUF.MJS EREIGNISFELDER.MJS TABELLE
set -euo pipefail
hier=$(dirname "$0")
if [ ! -f "$1" ] || [ ! -f "$2" ] || ! command -v node >/dev/null; then
  echo "Die WebAssembly-Fassung ist nicht gebaut (bash scripts/web.sh): übersprungen"
  exit 77
fi
# Both programs through the same wrapper, each with its own module.
export VELLMARK_WEBLAUF=$1 VELLMARK_WEBFELDER=$2
exec bash "$hier/fingerabdruck_test.sh" "$hier/weblauf.sh" "$hier/webfelder.sh" "$3"
