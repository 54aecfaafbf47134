#!/usr/bin/env bash
# Configures and builds into a build folder: bauen.sh [FOLDER [cmake options...]]
set -euo pipefail
cd "$(dirname "$0")/.."
ordner="${1:-build}"
shift || true
cmake -S . -B "$ordner" -DCMAKE_BUILD_TYPE=Release "$@"
cmake --build "$ordner" -j"$(nproc)"
