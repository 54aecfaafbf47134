#!/usr/bin/env bash
# The fingerprint's event-field trace from the WebAssembly build, called as
# the native ereignisfelder is.
set -euo pipefail
VELLMARK_WEBLAUF=${VELLMARK_WEBFELDER:?Pfad zu ereignisfelder.mjs} exec bash "$(dirname "$0")/weblauf.sh" "$@"
