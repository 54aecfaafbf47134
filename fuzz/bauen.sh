#!/usr/bin/env bash
# Builds the libFuzzer target of the workbook reader and row patch, seeds a
# corpus from the templates and runs it: fuzz/bauen.sh [SECONDS]  (default 300;
# 0 only builds). Not part of the normal build or CI. Needs clang-14 and
# libfuzzer-14-dev, installed here when missing.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden="${1:-300}"
if ! dpkg-query -W -f='${Status}' libfuzzer-14-dev 2>/dev/null | grep -q "install ok installed"; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get install -y --no-install-recommends clang-14 libfuzzer-14-dev
fi

# The target and the libraries it links, built by CMake with clang (VELLMARK_FUZZ).
cmake -S . -B fuzz-build -DCMAKE_CXX_COMPILER=clang++-14 -DVELLMARK_FUZZ=ON -DVELLMARK_WINDOW=OFF \
  -DVELLMARK_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" >/dev/null
cmake --build fuzz-build -j"$(nproc)" --target mappe_fuzz
mkdir -p fuzz-korpus fuzz-funde

# Seeds: every template whole, and its workbook stream alone.
for datei in tests/export/vorlagen/*.xls data/vellmark_auswertung.xls; do
  cp "$datei" "fuzz-korpus/$(basename "$datei")"
  /usr/bin/python3 -c '
import sys, xlrd.compdoc
doc = xlrd.compdoc.CompDoc(open(sys.argv[1], "rb").read())
for name in ("Workbook", "Book"):
    strom = doc.get_named_stream(name)
    if strom:
        open(sys.argv[2], "wb").write(strom)
        break
' "$datei" "fuzz-korpus/$(basename "$datei" .xls).strom"
done

if [ "$sekunden" -gt 0 ]; then
  fuzz-build/fuzz-bin/mappe_fuzz -max_total_time="$sekunden" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix=fuzz-funde/ fuzz-korpus
fi
