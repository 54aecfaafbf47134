#!/usr/bin/env bash
# The quick tests right after scripts/ausfuehren.sh: turns the tests on in
# the same build folder (what is built stays built), builds them, and runs
# every test but the slow ones (label langsam).
#   bash scripts/schnelltest.sh [FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
ordner="${1:-build}"
# Only the tests are added; the other options stay as the folder has them,
# so nothing built so far is built again.
bash scripts/bauen.sh "$ordner" -DVELLMARK_TESTS=ON
QT_QPA_PLATFORM=offscreen ctest --test-dir "$ordner" -LE langsam -j"$(nproc)" --output-on-failure
