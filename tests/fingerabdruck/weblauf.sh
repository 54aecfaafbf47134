#!/usr/bin/env bash
# vellmark-lauf as WebAssembly under Node, called as the native one is.
# It runs on one thread and refuses --threads; a comparison's figures do
# not depend on the threads, so the option is left out here.
set -euo pipefail
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --threads) shift 2 ;;
    --threads=*) shift ;;
    *) args+=("$1"); shift ;;
  esac
done
exec node --no-experimental-fetch "${VELLMARK_WEBLAUF:?Pfad zu vellmark-lauf.mjs}" "${args[@]}"
