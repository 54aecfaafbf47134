#!/usr/bin/env bash
# Events per second of vellmark-lauf as WebAssembly under Node against the
# native program on the same runs, and the README's shift-begin question
# natively, under Node and in Chromium (versuch.html), there on one compute
# worker and on one per core. Best of three for the short runs; one each
# for the question.
#   bash bench/web/webvergleich.sh [VELLMARK-LAUF [WEBORDNER]]
set -euo pipefail
cd "$(dirname "$0")/../.."
nativ=${1:-build/bin/vellmark-lauf}
web=${2:-build/web}
wasm=(node --no-experimental-fetch "$web/vellmark-lauf.mjs")

sekunden() { # COMMAND...: best wall time of three, in seconds
  local beste=""
  for _ in 1 2 3; do
    local a b
    a=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    b=$(date +%s.%N)
    beste=$(echo "$a $b ${beste:-}" | awk '{d = $2 - $1; if ($3 == "" || d < $3) print d; else print $3}')
  done
  echo "$beste"
}

einzeln=(--seed 1 --stopp 100000:00:00)
ereignisse=$(("$(build/bin/vellmark-lauf "${einzeln[@]}" --protokoll | wc -l)" - 32))
leer=$(sekunden "${wasm[@]}" --seed 1 --stopp 1:00:00)
n=$(sekunden "$nativ" "${einzeln[@]}")
w=$(sekunden "${wasm[@]}" "${einzeln[@]}")
awk -v e="$ereignisse" -v n="$n" -v w="$w" -v l="$leer" 'BEGIN {
  printf "Einzellauf --seed 1 --stopp 100000:00:00, %d Ereignisse\n", e
  printf "  nativ:             %.3f s, %.2f Mio. Ereignisse/s\n", n, e / n / 1e6
  printf "  WebAssembly, Node: %.3f s, %.2f Mio. Ereignisse/s (ohne Start %.3f s: %.2f Mio./s), %.0f %% der nativen\n",
    w, e / w / 1e6, l, e / (w - l) / 1e6, 100 * n / (w - l)
}'

vergleich=(--stopp 366:00:00 --alle --laeufe 200 --seed 1)
n=$(sekunden "$nativ" "${vergleich[@]}" --threads 1)
w=$(sekunden "${wasm[@]}" "${vergleich[@]}")
awk -v n="$n" -v w="$w" -v l="$leer" 'BEGIN {
  printf "Vergleich --stopp 366:00:00 --alle --laeufe 200 --seed 1 (ein Thread)\n"
  printf "  nativ: %.3f s, WebAssembly, Node: %.3f s, %.0f %% der nativen Geschwindigkeit\n", n, w, 100 * n / (w - l)
}'

frage=(--stopp 366:00:00 --alle --schichtbeginn 00:00-23:00/60 --synchron --genauigkeit 10 --bester 60 --seed 1)
a=$(date +%s.%N); "$nativ" "${frage[@]}" >/dev/null 2>&1; b=$(date +%s.%N)
nalle=$(echo "$a $b" | awk '{print $2 - $1}')
a=$(date +%s.%N); "$nativ" "${frage[@]}" --threads 1 >/dev/null 2>&1; b=$(date +%s.%N)
neins=$(echo "$a $b" | awk '{print $2 - $1}')
a=$(date +%s.%N); "${wasm[@]}" "${frage[@]}" >/dev/null 2>&1; b=$(date +%s.%N)
w=$(echo "$a $b" | awk '{print $2 - $1}')
c1=$(node bench/web/browserzeit.mjs "$web" 1 2>/dev/null || echo "-")
ck=$(node bench/web/browserzeit.mjs "$web" "$(nproc)" 2>/dev/null || echo "-")
awk -v a="$nalle" -v e="$neins" -v w="$w" -v c1="$c1" -v ck="$ck" -v k="$(nproc)" 'BEGIN {
  printf "Die Frage des README (Schichtbeginn, 144 Punkte)\n"
  printf "  nativ, %d Threads: %.1f s; nativ, ein Thread: %.1f s\n", k, a, e
  printf "  WebAssembly, Node: %.1f s; in Chromium (versuch.html): %s s auf einem Rechenarbeiter, %s s auf %d\n",
    w, c1, ck, k
}'
