#!/usr/bin/env bash
# Makes the pictures of doc/anleitung.md from the real programs, on Qt's
# offscreen platform and in headless Chromium, so they show what the
# programs show:  bash doc/bilder_erzeugen.sh [BUILD_FOLDER]
# (a configured build folder, e.g. after bash scripts/bauen.sh build; the
# browser version's pictures need bash scripts/web.sh first).
set -euo pipefail
cd "$(dirname "$0")/.."
bau="${1:-build}"
ziel=doc/bilder
cmake --build "$bau" -j2 --target vellmark-bildschirmfoto vellmark-versuchsfoto vellmark-lauf
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen

# The main window: at start (with the settings dialog), a continuous run at
# 6000x after 40 seconds (almost three days, so tankers are about), and a
# discrete run stopped automatically.
"$bau/tests-bin/vellmark-bildschirmfoto" "$tmp/hauptfenster.png"
"$bau/tests-bin/vellmark-bildschirmfoto" "$tmp/stetig.png" stetig 40
"$bau/tests-bin/vellmark-bildschirmfoto" "$tmp/diskret.png" 30

# The experiment window: the first comparison of the guide, before, during
# and after the runs.
versuch=(--stopp 366:00:00 --alle --schichtbeginn 05:00-08:00/60 --genauigkeit 10 --bester 120 --hoechstens 300
         --seed 1 --synchron)
"$bau/tests-bin/vellmark-versuchsfoto" "$tmp/versuch" "${versuch[@]}"

# The report of the same comparison, its top part as a browser shows it.
"$bau/bin/vellmark-lauf" "${versuch[@]}" --bericht "$tmp/bericht.html" >/dev/null 2>&1
chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$tmp/profil" --hide-scrollbars \
  --window-size=1150,1500 --screenshot="$tmp/bericht.png" "file://$tmp/bericht.html" 2>/dev/null

# The browser version's two pages, where scripts/web.sh has built them.
if [ -f build/web/index.html ] && [ -d tests/web/node_modules/puppeteer-core ]; then
  node doc/webbilder.mjs build/web "$tmp"
fi

mkdir -p "$ziel"
for f in web-hafen web-versuch; do
  if [ -f "$tmp/$f.png" ]; then cp "$tmp/$f.png" "$ziel/$f.png"; fi
done
cp "$tmp/hauptfenster.png" "$ziel/hauptfenster.png"
cp "$tmp/hauptfenster-einstellungen.png" "$ziel/einstellungen.png"
cp "$tmp/stetig.png" "$ziel/stetig.png"
cp "$tmp/diskret.png" "$ziel/diskret.png"
for f in formular laeuft ergebnis; do cp "$tmp/versuch-$f.png" "$ziel/versuch-$f.png"; done
cp "$tmp/bericht.png" "$ziel/bericht.png"
ls -l "$ziel"
