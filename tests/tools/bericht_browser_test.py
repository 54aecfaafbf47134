#!/usr/bin/env python3
"""The report of vellmark-lauf --bericht in a real browser (headless Chromium).

Renders a small experiment's report, checks that it loads without errors and
needs nothing from outside, that every chart's SVG is there and has a size,
and that the numbers of the comparison table are the CSV's. Fails when
Chromium is missing: the setup script installs it.

Aufruf: bericht_browser_test.py VELLMARK_LAUF [CHROMIUM]
"""
import csv
import html.parser
import os
import re
import shutil
import subprocess
import sys
import tempfile

AUFRUF = ["--stopp", "20:00:00", "--seed", "4", "--alle", "--schichtbeginn", "05:00,08:00",
          "--genauigkeit", "50", "--bester", "120", "--hoechstens", "54", "--einschwingen", "auto"]

# Charts the report of AUFRUF shows: waiting over the shift begin,
# differences, box plots of the runs, the single waiting times of the best
# and of the worst point, Welch, the queue of the best and of the worst
# point, utilisation.
DIAGRAMME = 9

# A second, smaller experiment over two traffic levels; at 150 % the queue
# grows (stdout says so): the report's chart over traffic rings that point.
VERKEHR = ["--stopp", "120:00:00", "--seed", "2", "--strategie", "1", "--verkehr", "100,150", "--laeufe", "10"]

# Written into the test's copy only: errors while loading (resources too,
# caught in the capture phase) and each chart's size, into the DOM.
KOPFSKRIPT = """<script>window.__fehler = [];
window.addEventListener('error', function (e) {
  window.__fehler.push(e.message || ('Ladefehler: ' + (e.target && (e.target.src || e.target.href))));
}, true);</script>"""
ENDSKRIPT = """<script>
for (const s of document.querySelectorAll('figure > svg')) {
  const b = s.getBBox(), r = s.getBoundingClientRect();
  s.setAttribute('data-bbox', b.width + ' ' + b.height);
  s.setAttribute('data-rect', r.width + ' ' + r.height);
}
// The page must fit the window's width: no sideways scrolling.
if (document.documentElement.scrollWidth > window.innerWidth) {
  window.__fehler.push('breiter als das Fenster: ' + document.documentElement.scrollWidth + ' px');
}
const p = document.createElement('pre');
p.id = 'testfehler';
p.textContent = window.__fehler.join('\\n');
document.body.appendChild(p);
</script>"""


def fehler(text):
    print("FEHLER: " + text, file=sys.stderr)
    sys.exit(1)


def dauertext(minuten):
    m = round(minuten)  # half to even, as the runner rounds
    return "%d:%02d h" % (m // 60, m % 60)


def prozenttext(anteil):
    return ("%.1f" % (100.0 * anteil)).replace(".", ",") + " %"


class dompruefer(html.parser.HTMLParser):
    """Collects the top-level SVGs of figures, the table cells by class and the error list."""

    def __init__(self):
        super().__init__()
        self.svgs = []
        self.zeilen = []
        self.zelle = None
        self.testfehler = None
        self.imfehler = False
        self.stapel = []

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        if tag == "svg" and self.stapel and self.stapel[-1] == "figure":
            self.svgs.append(a)
        if tag == "tr" and "punkt" in (a.get("class") or "").split():
            self.zeilen.append({})
        if tag == "td" and self.zeilen and self.stapel and self.stapel[-1] == "tr":
            self.zelle = (a.get("class") or "").split()
            self.zeilen[-1]["_text"] = ""
        if tag == "pre" and a.get("id") == "testfehler":
            self.imfehler = True
            self.testfehler = ""
        if tag not in ("meta", "br", "img", "input", "link", "hr"):
            self.stapel.append(tag)

    def handle_endtag(self, tag):
        if tag == "td" and self.zelle is not None:
            for klasse in self.zelle:
                if klasse != "zahl":
                    self.zeilen[-1][klasse] = self.zeilen[-1]["_text"].strip()
            self.zelle = None
        if tag == "pre":
            self.imfehler = False
        while self.stapel:
            if self.stapel.pop() == tag:
                break

    def handle_data(self, data):
        if self.zelle is not None:
            self.zeilen[-1]["_text"] += data
        if self.imfehler:
            self.testfehler += data

    def handle_startendtag(self, tag, attrs):
        self.handle_starttag(tag, attrs)
        self.handle_endtag(tag)


def quantilzellen(text):
    """{(point, group): {class: text}} from the quantile table."""
    tabelle = re.search(r'<table id="quantiltabelle">(.*?)</table>', text, re.S)
    if tabelle is None:
        fehler("keine Quantiltabelle")
    zellen = {}
    punkt = None
    for zeile in re.findall(r"<tr class=\"quantile\">(.*?)</tr>", tabelle.group(1), re.S):
        kopf = re.search(r"<th[^>]*>([^<]*?)(?: \((?:bester|schlechtester)\))?</th>", zeile)
        if kopf:
            punkt = kopf.group(1)
        gruppe = re.search(r"<td>([^<]*)</td>", zeile).group(1)
        zellen[(punkt, gruppe)] = dict(re.findall(r'<td class="zahl (q\w+)">([^<]*)</td>', zeile))
    return zellen


def chromium(befehl, ordner, *argumente):
    profil = tempfile.mkdtemp(dir=ordner)
    grund = [befehl, "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
             "--disable-background-networking", "--disable-component-update", "--disable-sync",
             "--user-data-dir=" + profil]
    return subprocess.run(grund + list(argumente), capture_output=True, text=True, timeout=120)


def main():
    if len(sys.argv) < 2:
        fehler(__doc__)
    lauf = sys.argv[1]
    browser = sys.argv[2] if len(sys.argv) > 2 else "chromium"
    if shutil.which(browser) is None:
        fehler("Chromium ('%s') fehlt; scripts/abhaengigkeiten.sh installiert es" % browser)

    with tempfile.TemporaryDirectory() as ordner:
        bericht = os.path.join(ordner, "bericht.html")
        tabelle = os.path.join(ordner, "laeufe.csv")
        r = subprocess.run([lauf] + AUFRUF + ["--bericht", bericht, "--csv", tabelle],
                           capture_output=True, text=True, timeout=300)
        if r.returncode != 0:
            fehler("vellmark-lauf endete mit %d: %s" % (r.returncode, r.stderr))
        text = open(bericht, encoding="utf-8").read()

        # Self-contained: nothing to load (url(#...) names a pattern in the page), no script needed.
        for verboten in (r"<script", r"<link", r"\bsrc=", r"\bhref=", r"url\((?!#)", r"@import", r"<iframe", r"<img"):
            if re.search(verboten, text):
                fehler("der Bericht enthält '%s'" % verboten)
        if 'lang="de"' not in text or '<meta charset="utf-8">' not in text:
            fehler("Sprache oder Zeichensatz fehlen")

        # The page as it is: a screenshot must come out.
        bild = os.path.join(ordner, "bericht.png")
        s = chromium(browser, ordner, "--window-size=1280,2400", "--screenshot=" + bild, "file://" + bericht)
        if not os.path.exists(bild):
            fehler("kein Bildschirmfoto: " + s.stderr[-2000:])
        with open(bild, "rb") as f:
            if f.read(8) != b"\x89PNG\r\n\x1a\n" or os.path.getsize(bild) < 20000:
                fehler("das Bildschirmfoto ist kein (nichtleeres) PNG")

        # The test's copy with the two scripts, then the DOM after loading.
        kopie = os.path.join(ordner, "bericht_test.html")
        with open(kopie, "w", encoding="utf-8") as f:
            f.write(text.replace("<head>", "<head>\n" + KOPFSKRIPT, 1).replace("</body>", ENDSKRIPT + "\n</body>", 1))
        d = chromium(browser, ordner, "--window-size=1280,2400", "--dump-dom", "file://" + kopie)
        if d.returncode != 0 or "</html>" not in d.stdout:
            fehler("Chromium lieferte kein DOM: " + d.stderr[-2000:])
        dom = dompruefer()
        dom.feed(d.stdout)
        if dom.testfehler is None:
            fehler("das Prüfskript lief nicht")
        if dom.testfehler.strip():
            fehler("Fehler beim Laden: " + dom.testfehler)

        if len(dom.svgs) != DIAGRAMME:
            fehler("%d Diagramme statt %d" % (len(dom.svgs), DIAGRAMME))
        for svg in dom.svgs:
            for art in ("data-bbox", "data-rect"):
                breite, hoehe = (float(v) for v in svg.get(art, "0 0").split())
                if breite < 50 or hoehe < 50:
                    fehler("ein Diagramm (%s) hat keine Größe: %s" % (svg.get("aria-label"), svg.get(art)))
            if not svg.get("aria-label"):
                fehler("ein Diagramm ohne Beschriftung")

        # The table's numbers are the CSV's.
        laeufe = {}
        with open(tabelle, newline="", encoding="utf-8") as f:
            for zeile in csv.DictReader(f):
                laeufe.setdefault((zeile["Konfiguration"], zeile["Schichtbeginn"]), []).append(zeile)
        if len(dom.zeilen) != len(laeufe) or len(laeufe) != 12:
            fehler("%d Tabellenzeilen, %d Punkte in der CSV" % (len(dom.zeilen), len(laeufe)))
        spalten = ["Anteil Schlepper schleppt", "Anteil Station 1 belegt", "Anteil Station 2 belegt",
                   "Anteil Station 3 belegt"]
        for z in dom.zeilen:
            punkt = (z["konfiguration"], z["schichtbeginn"])
            reihen = laeufe.get(punkt)
            if reihen is None:
                fehler("Punkt %s fehlt in der CSV" % (punkt,))
            if z["laeufe"] != str(len(reihen)):
                fehler("%s: %s Läufe im Bericht, %d in der CSV" % (punkt, z["laeufe"], len(reihen)))
            mittel = sum(int(r["mwzall"]) for r in reihen) / len(reihen)
            if not z["wartezeit"].startswith(dauertext(mittel) + " ["):
                fehler("%s: Wartezeit '%s', aus der CSV %s" % (punkt, z["wartezeit"], dauertext(mittel)))
            for i, spalte in enumerate(spalten):
                erwartet = prozenttext(sum(float(r[spalte]) for r in reihen) / len(reihen))
                if z["anteil%d" % i] != erwartet:
                    fehler("%s: %s '%s', aus der CSV '%s'" % (punkt, spalte, z["anteil%d" % i], erwartet))

        # The selected point of stdout is the page's.
        gewaehlt = re.split(r"(?:Gewählt|Bester Kandidat \(ohne Garantie\)) nach „[^“]*“ \(kleinstes Mittel, Kim-Nelson, "
                            r"Abstand 120 Minuten\): ", r.stdout)
        if len(gewaehlt) != 2:
            fehler("keine Auswahl auf stdout")
        name = gewaehlt[1].split(" nach ")[0]
        kernsatz = re.search(r'<p class="kernsatz">([^<]*)</p>', text)
        if kernsatz is None or name not in kernsatz.group(1):
            fehler("der gewählte Punkt %s steht nicht im Kernsatz des Berichts" % name)
        for fachwort in ("--", "Kim-Nelson", "MSER"):
            if fachwort in kernsatz.group(1):
                fehler("der Kernsatz nennt '%s'" % fachwort)
        if '<section id="verfahren">' not in text or "Kim-Nelson" not in text.split('<section id="verfahren">')[1]:
            fehler("kein Abschnitt Verfahren mit dem Auswahlverfahren")

        # The quantile table of the selected point holds the CSV's quantiles,
        # averaged over the point's runs, for all types and each type.
        zellen = quantilzellen(text)
        konfiguration, schichtbeginn = name.rsplit(" ", 1)
        reihen = laeufe[(konfiguration, schichtbeginn)]
        for gruppe, endung in (("alle Typen", "all"), ("Typ 1", "typ1"), ("Typ 3", "typ3")):
            for spalte in ("q50wz", "q90wz", "q95lz"):
                werte = [int(r[spalte + endung]) for r in reihen if r[spalte + endung] != ""]
                erwartet = dauertext(sum(werte) / len(werte)) if werte else "–"
                gefunden = zellen.get((name, gruppe), {}).get(spalte + endung)
                if gefunden != erwartet:
                    fehler("%s, %s, %s: '%s' im Bericht, aus der CSV '%s'" % (name, gruppe, spalte, gefunden, erwartet))

        # The distributions name how many tankers of each type they pool,
        # and the queue of the table is told from the daily queue.
        if not re.search(r"Typ 1: \d+ Tanker, 90-%-Quantil aller zusammen \d+:\d\d h", text):
            fehler("die Verteilung nennt keine Tankerzahl")
        if "Stichproben" not in text or "Zeitgewichtete mittlere Länge der Warteschlange" not in text:
            fehler("die beiden Warteschlangen sind nicht unterschieden")

        # Over traffic: one chart more, with the growing points ringed.
        bericht2 = os.path.join(ordner, "verkehr.html")
        r2 = subprocess.run([lauf] + VERKEHR + ["--bericht", bericht2], capture_output=True, text=True, timeout=300)
        if r2.returncode != 0:
            fehler("vellmark-lauf (Verkehr) endete mit %d: %s" % (r2.returncode, r2.stderr))
        text2 = open(bericht2, encoding="utf-8").read()
        abschnitt = re.search(r'<section id="verkehr">(.*?)</section>', text2, re.S)
        if abschnitt is None or abschnitt.group(1).count("<svg") != 1:
            fehler("kein Diagramm über dem Verkehr")
        if "(wächst)" not in r2.stdout or abschnitt.group(1).count('class="waechst"') != 1:
            fehler("die wachsende Warteschlange bei 150 % ist nicht genau einmal markiert")
    print("Bericht geprüft: %d Diagramme, %d Punkte" % (DIAGRAMME, len(laeufe)))


if __name__ == "__main__":
    main()
