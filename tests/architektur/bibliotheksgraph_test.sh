#!/usr/bin/env bash
# doc/architektur.md's graph of our libraries and programs is the one CMake
# makes of the CMakeLists.txt files: a fresh configure writes its Graphviz
# file, scripts/bibliotheksgraph.py reduces it to our targets and compares.
#   bibliotheksgraph_test.sh CMAKE QUELLE
set -euo pipefail
cmake=${1:?cmake}
quelle=${2:?Quellordner}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The programs' graph does not depend on tests or benchmarks.
if ! "$cmake" -S "$quelle" -B "$tmp/bau" -DVELLMARK_WINDOW=ON -DVELLMARK_TESTS=OFF -DVELLMARK_BENCH=OFF \
  --graphviz="$tmp/graph.dot" >"$tmp/ausgabe" 2>&1; then
  cat "$tmp/ausgabe" >&2
  exit 1
fi
python3 "$quelle/scripts/bibliotheksgraph.py" "$tmp/graph.dot" --pruefen "$quelle/doc/architektur.md"
