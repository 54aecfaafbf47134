#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once as a normal
# build and once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
export QT_QPA_PLATFORM=offscreen

bash scripts/bauen.sh build -DVELLMARK_TESTS=ON -DVELLMARK_BENCH=ON -DVELLMARK_STRENG=ON
ctest --test-dir build --output-on-failure -j"$(nproc)"

if [ "${VELLMARK_OHNE_SANITIZER:-0}" != "1" ]; then
  # Warnings as errors only above: the sanitizers' instrumentation makes GCC warn where it cannot see through.
  bash scripts/bauen.sh build-sanitizer -DVELLMARK_SANITIZE=ON -DVELLMARK_TESTS=ON -DVELLMARK_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitizer --output-on-failure -j"$(nproc)"
fi
