#!/usr/bin/env bash
# Builds the browser version into build/web: installs Debian's emscripten
# and the browser tests' JavaScript packages as package-lock.json pins them,
# then compiles the libraries without Qt to WebAssembly in build-web.
#   web.sh            install and build
#   web.sh --bauen    build only (what is needed is there)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--bauen" ]; then
  pakete=(emscripten cmake make chromium)
  # Node's own npm may come with it; Debian's only where it does not.
  command -v npm >/dev/null || pakete+=(npm)
  bash scripts/abhaengigkeiten.sh --nur "${pakete[@]}"
  # Exactly the locked versions; the browser is Debian's, not one of npm's.
  (cd tests/web && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
fi

# Debian's emscripten finds its JavaScript tools here.
export NODE_PATH=/usr/share/nodejs
emcmake cmake -S . -B build-web -DCMAKE_BUILD_TYPE=Release -DVELLMARK_TESTS=OFF -DVELLMARK_BENCH=OFF \
  -DVELLMARK_STRENG=ON -DVELLMARK_ZUSATZWARNUNGEN=ON -DVELLMARK_WEBORDNER="$PWD/build/web" >/dev/null
cmake --build build-web -j"$(nproc)"
echo "web.sh: die Browser-Fassung liegt in build/web" >&2
