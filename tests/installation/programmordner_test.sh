#!/usr/bin/env bash
# Installs the build into fresh prefixes and uses it as a user would:
#   programmordner_test.sh BUILD_FOLDER SOURCE_FOLDER VERSION
# The prefix has a space in it, so the desktop file's Exec must quote.
set -euo pipefail
bau="$1"
quelle="$2"
version="$3"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

p="$tmp/Vellmark Programme"
cmake --install "$bau" --prefix "$p" >"$tmp/install.log"

# The program folder: the programs and the workbook side by side, links in bin/.
programme=(vellmark vellmark-lauf vellmark-versuch)
for f in "${programme[@]}"; do [ -x "$p/lib/vellmark/$f" ] && [ ! -L "$p/lib/vellmark/$f" ] || fehler "$f fehlt"; done
cmp "$quelle/data/vellmark_auswertung.xls" "$p/lib/vellmark/vellmark_auswertung.xls" || fehler "Arbeitsmappe nicht die mitgelieferte"
for f in "${programme[@]}"; do
  [ -L "$p/bin/$f" ] || fehler "bin/$f ist keine Verknüpfung"
  [ "$(readlink -f "$p/bin/$f")" = "$(readlink -f "$p/lib/vellmark/$f")" ] || fehler "bin/$f zeigt woandershin"
done
[ -s "$p/share/icons/hicolor/scalable/apps/vellmark.svg" ] || fehler "Symbol fehlt"
seite="$p/share/man/man1/vellmark-lauf.1"
grep -q '^\.SH OPTIONEN' "$seite" || fehler "Handbuchseite ohne OPTIONEN"
grep -q 'vellmark-lauf \\-\\-help' "$seite" || fehler "Handbuchseite nennt --help nicht"
if command -v man >/dev/null; then
  warnungen="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$seite" 2>&1 >/dev/null)"
  [ -z "$warnungen" ] || fehler "Handbuchseite: $warnungen"
fi

# The installed runner runs from the installed place and agrees with the build's.
"$p/bin/vellmark-lauf" --stopp 2:00:00 --seed 1 >"$tmp/installiert.txt" || fehler "vellmark-lauf scheiterte"
[ "$(wc -l <"$tmp/installiert.txt")" -eq 32 ] || fehler "vellmark-lauf gab nicht 32 Zeilen aus"
"$bau/bin/vellmark-lauf" --stopp 2:00:00 --seed 1 >"$tmp/gebaut.txt"
cmp "$tmp/installiert.txt" "$tmp/gebaut.txt" || fehler "installiertes vellmark-lauf rechnet anders"

# The window program answers on the terminal without any display.
ohneanzeige=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
[ "$("${ohneanzeige[@]}" "$p/bin/vellmark" --version)" = "vellmark $version" ] || fehler "vellmark --version"
hilfe="$("${ohneanzeige[@]}" "$p/bin/vellmark" --help)" || fehler "vellmark --help scheiterte"
grep -q -- '--version' <<<"$hilfe" || fehler "Hilfe ohne --version"
grep -q '^Optionen:' <<<"$hilfe" || fehler "Qt-Teil der Hilfe nicht deutsch: $hilfe"
# Without a display the window program says so in German, with the ways out
# (the runner beside it, named as a shell would need it), and ends with 1.
set +e
meldung="$("${ohneanzeige[@]}" "$p/bin/vellmark" 2>&1 >/dev/null)"
code=$?
set -e
[ "$code" -eq 1 ] || fehler "vellmark ohne Anzeige endete mit $code: $meldung"
grep -qF "xvfb-run -a '$p/bin/vellmark'" <<<"$meldung" || fehler "Meldung ohne xvfb-run: $meldung"
grep -qF "'$p/bin/vellmark-lauf' --help" <<<"$meldung" || fehler "Meldung ohne vellmark-lauf: $meldung"
# Started through the link, it looks for the workbook in its own folder.
grep -qF "$p/lib/vellmark/vellmark_auswertung.xls" <<<"$hilfe" || fehler "Hilfe nennt die Arbeitsmappe nicht: $hilfe"

# The experiment window answers on the terminal too.
hilfe="$("${ohneanzeige[@]}" "$p/bin/vellmark-versuch" --help)" || fehler "vellmark-versuch --help scheiterte"
grep -q -- '--sofort' <<<"$hilfe" || fehler "Hilfe von vellmark-versuch ohne --sofort"

# Each desktop file starts its installed program.
for f in vellmark vellmark-versuch; do
  eintrag="$p/share/applications/$f.desktop"
  desktop-file-validate "$eintrag" || fehler "desktop-file-validate $f"
  exec_zeile="$(sed -n 's/^Exec=//p' "$eintrag")"
  [ "$exec_zeile" = "\"$p/bin/$f\"" ] || fehler "$f: Exec=$exec_zeile"
  programm="${exec_zeile#\"}"
  programm="${programm%\"}"
  [ -x "$programm" ] && [ "$(readlink -f "$programm")" = "$(readlink -f "$p/lib/vellmark/$f")" ] ||
    fehler "Exec von $f zeigt auf kein installiertes Programm"
  grep -qx 'Icon=vellmark' "$eintrag" || fehler "Icon von $f"
done

# Rows exported into the installed workbook survive a second install.
"$p/bin/vellmark-lauf" --stopp 2:00:00 --laeufe 2 --seed 1 --tabelle "$p/lib/vellmark/vellmark_auswertung.xls" \
  >/dev/null || fehler "Export in die installierte Arbeitsmappe scheiterte"
cp "$p/lib/vellmark/vellmark_auswertung.xls" "$tmp/exportiert.xls"
cmp -s "$quelle/data/vellmark_auswertung.xls" "$tmp/exportiert.xls" && fehler "Export hat nichts geschrieben"
cmake --install "$bau" --prefix "$p" >"$tmp/install2.log"
cmp "$tmp/exportiert.xls" "$p/lib/vellmark/vellmark_auswertung.xls" || fehler "zweite Installation überschrieb die Arbeitsmappe"

# A staged install (DESTDIR) names the final place in Exec.
DESTDIR="$tmp/stufe" cmake --install "$bau" --prefix /opt/vellmark >"$tmp/install3.log"
for f in vellmark vellmark-versuch; do
  grep -qx "Exec=/opt/vellmark/bin/$f" "$tmp/stufe/opt/vellmark/share/applications/$f.desktop" ||
    fehler "Exec von $f mit DESTDIR"
done
[ -x "$tmp/stufe/opt/vellmark/lib/vellmark/vellmark" ] || fehler "DESTDIR-Programmordner"
echo "Programmordner in Ordnung"
