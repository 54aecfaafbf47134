#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds (the browser
# version too), and runs every test: once as a normal build (warnings as
# errors; with the browser version's tests in Chromium), once under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the tests that run
# work on several threads once more under ThreadSanitizer.
# Each part says how long it took, on stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/abhaengigkeiten.sh
export QT_QPA_PLATFORM=offscreen

teilbeginn=$SECONDS
teilfertig() {
  echo "testen.sh: $1 in $((SECONDS - teilbeginn)) s" >&2
  teilbeginn=$SECONDS
}

# The sources follow .clang-format; a file that does not is named here.
bash scripts/formatieren.sh --pruefen
teilfertig "Formatprüfung"

bash scripts/bauen.sh build -DVELLMARK_TESTS=ON -DVELLMARK_BENCH=ON -DVELLMARK_STRENG=ON -DVELLMARK_ZUSATZWARNUNGEN=ON
teilfertig "Bau"
# The browser version before the tests, so its tests (label web) run with
# them on what this tree builds.
bash scripts/web.sh
teilfertig "Bau der Browser-Fassung"
ctest --test-dir build --output-on-failure -j"$(nproc)"
teilfertig "Tests"

if [ "${VELLMARK_OHNE_SANITIZER:-0}" != "1" ]; then
  # Warnings as errors only above: the sanitizers' instrumentation makes GCC warn where it cannot see through.
  bash scripts/bauen.sh build-sanitizer -DVELLMARK_SANITIZE=ON -DVELLMARK_TESTS=ON -DVELLMARK_BENCH=OFF \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo
  teilfertig "Bau mit ASan und UBSan"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-sanitizer --output-on-failure -j"$(nproc)"
  teilfertig "Tests mit ASan und UBSan"

  # Only what runs on several threads, without Qt (its libraries are not
  # instrumented, so TSan cannot see their locks): the task spreading, the
  # experiment's rounds and cancelling, and the runner end to end, which
  # starts the instrumented vellmark-lauf with several threads. The run to
  # the clock's last day is left out: its two long runs share nothing more
  # than short ones do, and under TSan they take most of a minute.
  cmake -S . -B build-tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELLMARK_TSAN=ON -DVELLMARK_WINDOW=OFF \
    -DVELLMARK_TESTS=ON -DVELLMARK_BENCH=OFF
  cmake --build build-tsan -j"$(nproc)" --target experiment_tests vergleich_tests vellmark-lauf
  teilfertig "Bau mit TSan"
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir build-tsan --output-on-failure -j"$(nproc)" \
    -R '^(Parallellauf|Versuchsablauf|Punktlauf|vergleichslauf)\.' -E 'LaufBisZumLetztenTagDerUhr'
  teilfertig "Tests mit TSan"
fi
