#!/usr/bin/env bash
# Runs one of the browser tests, where scripts/web.sh has built its page
# and installed the test's packages; skipped (77) otherwise.
#   browsertest.sh TEST.mjs SEITE.html VELLMARK-LAUF WEBORDNER
set -euo pipefail
hier=$(cd "$(dirname "$0")" && pwd)
if [ ! -f "$4/$2" ] || [ ! -d "$hier/node_modules/puppeteer-core" ] ||
  [ ! -x "${VELLMARK_CHROMIUM:-/usr/bin/chromium}" ]; then
  echo "Die Browser-Fassung oder ihre Testpakete fehlen (bash scripts/web.sh): übersprungen"
  exit 77
fi
exec node "$hier/$1" "$3" "$4"
