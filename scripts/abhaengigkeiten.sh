#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Safe to run again: apt-get skips what is already there.
#   abhaengigkeiten.sh              all of them
#   abhaengigkeiten.sh --nur P...   only the packages named
set -euo pipefail

pakete=(
  build-essential cmake pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev qt6-translations-l10n libqt6svg6 desktop-file-utils
  fonts-wine fonts-liberation fonts-dejavu-core
  libfreexl-dev python3-xlrd python3-xlwt
  xvfb xauth
  chromium python3
  clang-format
)

if [ "${1:-}" = "--nur" ]; then
  shift
  pakete=("$@")
fi

fehlend=()
for p in "${pakete[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
done

if [ ${#fehlend[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update
  $sudo_cmd apt-get install -y --no-install-recommends "${fehlend[@]}"
fi
