#!/usr/bin/python3
"""Writes or checks the figures of doc/anleitung.md and README.md.

    python3 scripts/anleitungszahlen.py --schreiben   # puts today's figures into the documents
    python3 scripts/anleitungszahlen.py --pruefen     # fails where a document differs from them

Every figure the teaching texts give stands between markers
<!-- zahl:NAME --> ... <!-- /zahl -->. The model's numbers are read from the
engine's table of constants, the measured ones from runs of vellmark-lauf with
the settings the texts name (synchronised draws, as the experiment window
starts): its summary CSV for means, intervals, shares and quantiles, and its
printed lines for what no file holds (paired differences, the confirmation
runs). A changed default or model thus shows up as a failing check, and
--schreiben brings the texts up to date. Standard library only.
"""

import argparse
import csv
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# Where the documents and the engine's tables are read; --wurzel sets another.
WURZEL = Path(__file__).resolve().parent.parent
DOKUMENTE = ("doc/anleitung.md", "README.md")
MARKE = re.compile(r"<!-- zahl:([a-z0-9_]+) -->(.*?)<!-- /zahl -->", re.S)


class Fehlt(Exception):
    """The runner's output lacks what a figure needs."""


# --- texts of numbers, as the programs write them ---------------------------


def ganzeminuten(minuten):
    # Python's round goes to the even neighbour, as the programs' nearbyint.
    return int(round(minuten))


def stundenminuten(minuten, vorzeichen=False):
    m = ganzeminuten(minuten)
    zeichen = "-" if m < 0 else ("+" if vorzeichen and m > 0 else "")
    return f"{zeichen}{abs(m) // 60}:{abs(m) % 60:02d}"


def dauer(minuten):
    return stundenminuten(minuten) + " h"


def komma(wert, stellen=1):
    return f"{wert:.{stellen}f}".replace(".", ",")


def prozent(anteil):
    return komma(100.0 * anteil) + " %"


def ganzprozent(anteil):
    return f"{int(round(100.0 * anteil))}"


def tausender(text):
    return f"{int(text):,}".replace(",", " ")


def bereich(a, b, einheit=" %"):
    return f"{a}{einheit}" if a == b else f"{a}–{b}{einheit}"


def anteile(werte):
    return bereich(ganzprozent(min(werte)), ganzprozent(max(werte)))


def stunden(minuten):
    h = minuten / 60
    return f"{int(h)}" if h == int(h) else komma(h)


# --- the model's numbers, from the engine's tables --------------------------


def modellwerte():
    text = (WURZEL / "engine/modellkonstanten.h").read_text(encoding="utf-8")
    werte = {
        m.group(1): float(m.group(2))
        for m in re.finditer(r"constexpr\s+(?:int32_t|double)\s+(\w+)\s*=\s*([0-9.]+)\s*;", text)
    }
    grenzen = re.search(r"typgrenzen\{(\d+),\s*(\d+)\}", text)
    belade = re.search(r"beladezeiten\{(.*?)\};", text, re.S)
    if not grenzen or not belade:
        raise Fehlt("engine/modellkonstanten.h: typgrenzen oder beladezeiten nicht gefunden")
    werte["typgrenzen"] = [int(grenzen.group(1)), int(grenzen.group(2))]
    werte["beladezeiten"] = [(int(a), int(b)) for a, b in re.findall(r"\{(\d+),\s*(\d+)\}", belade.group(1))]
    hafen = (WURZEL / "gemeinsam/hafengroessen.h").read_text(encoding="utf-8")
    for name in ("stationengrenze", "schleppergrenze"):
        m = re.search(name + r'\{"[^"]*",\s*"[^"]*",\s*(\d+),\s*(\d+),\s*(\d+)\}', hafen)
        if not m:
            raise Fehlt(f"gemeinsam/hafengroessen.h: {name} nicht gefunden")
        werte[name] = tuple(int(x) for x in m.groups())
    for name in (
        "mittlererabstandminuten",
        "schleppzumhafenminuten",
        "schleppaufseeminuten",
        "leerfahrtminuten",
        "schichtminuten",
        "schichtwarnungvorlauf",
        "typwuerfel",
    ):
        if name not in werte:
            raise Fehlt(f"engine/modellkonstanten.h: {name} nicht gefunden")
    return werte


def modellzahlen(w):
    z = {}
    abstand = w["mittlererabstandminuten"]
    z["modell_abstand"] = f"{ganzeminuten(abstand)} Minuten ({dauer(abstand)})"
    z["modell_je_tag"] = komma(1440 / abstand)
    hin, hinaus, leer = w["schleppzumhafenminuten"], w["schleppaufseeminuten"], w["leerfahrtminuten"]
    z["modell_schlepp_hin"] = f"{int(hin)} Minuten"
    z["modell_schlepp_hinaus"] = f"{int(hinaus)} Minuten"
    z["modell_leerfahrt"] = f"{int(leer)} Minuten"
    schicht = w["schichtminuten"]
    z["modell_schicht"] = f"{stunden(schicht)} Stunden"
    z["modell_frei"] = f"{stunden(1440 - 2 * schicht)} Stunden"
    z["modell_warnung"] = f"{int(w['schichtwarnungvorlauf'])} Minuten"
    vorlauf = [hin, leer + hin, hinaus + leer, leer + hinaus + leer]
    z["modell_vorlauf"] = ", ".join(str(int(v)) for v in vorlauf[:-1]) + f" oder {int(vorlauf[-1])} Minuten"
    st, sc = w["stationengrenze"], w["schleppergrenze"]
    z["modell_stationen"] = f"{st[2]} (einstellbar {st[0]} bis {st[1]})"
    z["modell_schlepper"] = f"{sc[2]} (einstellbar {sc[0]} oder {sc[1]})" if sc[1] == sc[0] + 1 else (
        f"{sc[2]} (einstellbar {sc[0]} bis {sc[1]})"
    )
    wuerfel = int(w["typwuerfel"])
    grenzen = [0] + w["typgrenzen"] + [wuerfel]
    zeilen = [
        "| Typ | Anteil der Ankünfte | Beladezeit im Mittel | kürzeste bis längste |",
        "|---|---|---|---|",
    ]
    for typ, (mittel, spanne) in enumerate(w["beladezeiten"], start=1):
        anteil = 100 * (grenzen[typ] - grenzen[typ - 1]) // wuerfel
        zeilen.append(
            f"| {typ} | {anteil} % | {dauer(mittel)} | {dauer(mittel - spanne + 1)} bis {dauer(mittel + spanne - 1)} |"
        )
    z["modell_typen"] = "\n\n" + "\n".join(zeilen) + "\n\n"
    return z


# --- runs of vellmark-lauf --------------------------------------------------

# The experiments the texts describe, with the options they show beside the
# ones run (output files change no figure).
VERSUCHE = {
    "vergleich": ["--stopp", "366:00:00", "--alle", "--laeufe", "30", "--seed", "1", "--synchron"],
    "einschwingen": ["--stopp", "4018:00:00", "--alle", "--laeufe", "30", "--einschwingen", "365", "--seed", "1",
                     "--synchron"],
    "automatisch": ["--stopp", "366:00:00", "--alle", "--laeufe", "30", "--einschwingen", "auto", "--seed", "1",
                    "--synchron"],
    "beispiel": ["--stopp", "366:00:00", "--alle", "--schichtbeginn", "05:00-08:00/60", "--genauigkeit", "10",
                 "--bester", "120", "--hoechstens", "300", "--seed", "1", "--synchron"],
    "schichtbeginne": ["--stopp", "366:00:00", "--strategie", "1", "--schichtbeginn", "00:00-23:00/60", "--laeufe",
                       "500", "--seed", "1", "--synchron"],
    "frage": ["--stopp", "366:00:00", "--alle", "--schichtbeginn", "00:00-23:00/60", "--synchron", "--genauigkeit",
              "10", "--bester", "60", "--seed", "1"],
    "hafen": ["--stopp", "366:00:00", "--stationen", "3,4", "--schlepper", "1,2", "--verkehr", "100,120",
              "--synchron", "--laeufe", "30", "--seed", "1"],
}
GEZEIGT = {
    "vergleich": [],
    "einschwingen": [],
    "automatisch": [],
    "beispiel": ["--bericht", "bericht.html"],
    "schichtbeginne": ["--bericht", "schichtbeginne.html"],
    "frage": ["--bericht", "schichtbeginn.html", "--csv", "schichtbeginn.csv", "--zusammenfassung", "punkte.csv"],
    "hafen": ["--bericht", "hafen.html"],
}


class Versuch:
    def __init__(self, name, lauf, ordner):
        datei = Path(ordner) / f"{name}.csv"
        ergebnis = subprocess.run(
            [str(lauf), *VERSUCHE[name], "--zusammenfassung", str(datei)],
            capture_output=True,
            text=True,
            check=False,
        )
        if ergebnis.returncode != 0:
            raise Fehlt(f"vellmark-lauf {' '.join(VERSUCHE[name])}: Rückgabewert {ergebnis.returncode}\n"
                        + ergebnis.stderr)
        self.name = name
        self.text = ergebnis.stdout
        with open(datei, newline="", encoding="utf-8") as f:
            self.punkte = list(csv.DictReader(f))

    def punkt(self, konfiguration=None, **merkmale):
        gefunden = [
            p
            for p in self.punkte
            if (konfiguration is None or p["Konfiguration"] == konfiguration)
            and all(p[k] == str(v) for k, v in merkmale.items())
        ]
        if len(gefunden) != 1:
            raise Fehlt(f"{self.name}: {len(gefunden)} Punkte für {konfiguration} {merkmale}")
        return gefunden[0]

    def bester(self):
        """The point the runner takes its paired differences to: the best one."""
        m = re.search(r"^Gepaarte Differenz zu (.+?) \(gleiche Startwerte\)", self.text, re.M)
        if not m:
            raise Fehlt(f"{self.name}: keine gepaarten Differenzen in der Ausgabe")
        return m.group(1)

    def differenz(self, zeilenanfang):
        """The printed paired difference of mean waiting time of the row that
        begins so, minus the best point: (mean, low, high) in minutes and its text."""
        abschnitt = self.text.split("Gepaarte Differenz zu", 1)
        if len(abschnitt) < 2:
            raise Fehlt(f"{self.name}: keine gepaarten Differenzen in der Ausgabe")
        dauermuster = r"([+-]?\d+:\d\d) h"
        muster = re.compile(
            r"^" + re.escape(zeilenanfang) + r"\s+" + dauermuster + r" \[" + dauermuster + r"; " + dauermuster + r"\]",
            re.M,
        )
        m = muster.search(abschnitt[1])
        if not m:
            raise Fehlt(f"{self.name}: keine gepaarte Differenz für „{zeilenanfang}“")
        werte = tuple(minutenaus(g) for g in m.groups())
        return werte, f"{m.group(1)} h [{m.group(2)} h; {m.group(3)} h]"

    def paar(self, a, b):
        """a minus b, where one of them is the best point."""
        if b == self.bester():
            return self.differenz(a)
        if a != self.bester():
            raise Fehlt(f"{self.name}: weder {a} noch {b} ist der beste Punkt")
        (d, unten, oben), _t = self.differenz(b)
        text = (f"{stundenminuten(-d, True)} h [{stundenminuten(-oben, True)} h; "
                f"{stundenminuten(-unten, True)} h]")
        return (-d, -oben, -unten), text


def minutenaus(text):
    vorzeichen = -1 if text.startswith("-") else 1
    h, m = text.lstrip("+-").split(":")
    return vorzeichen * (int(h) * 60 + int(m))


def zahl(p, name):
    return float(p[name])


def mittel(p, name="mwzall"):
    return dauer(zahl(p, name))


def intervall(p, name="mwzall"):
    return f"[{stundenminuten(zahl(p, name + '_unten'))}; {stundenminuten(zahl(p, name + '_oben'))}]"


def mitintervall(p, name="mwzall"):
    return f"{mittel(p, name)} {intervall(p, name)}"


def befehl(name, vorne):
    """The command as an indented block, wrapped between options."""
    gruppen = [[vorne + "vellmark-lauf"]]
    for wort in [*VERSUCHE[name], *GEZEIGT[name]]:
        if wort.startswith("--"):
            gruppen.append([wort])
        else:
            gruppen[-1].append(wort)
    zeilen, zeile = [], "    "
    for gruppe in gruppen:
        stueck = " ".join(gruppe)
        if zeile.strip() and len(zeile) + len(stueck) + 3 > 100:
            zeilen.append(zeile + " \\")
            zeile = "        "
        zeile += (" " if zeile.strip() else "") + stueck
    zeilen.append(zeile)
    return "\n\n" + "\n".join(zeilen) + "\n\n"


KONFIGURATIONEN = ("FIFO_fleissig", "P123_fleissig", "P321_fleissig", "FIFO_faul", "P123_faul", "P321_faul")


def lesbar(konfiguration):
    strategie, moral = konfiguration.split("_")
    return f"{strategie} mit {'fleißigen' if moral == 'fleissig' else 'faulen'} Besatzungen"


def readable(konfiguration):
    strategie, moral = konfiguration.split("_")
    return f"{strategie} with {'hard-working' if moral == 'fleissig' else 'lazy'} crews"


def spanne(werte, bis=" bis "):
    a, b = min(werte), max(werte)
    return dauer(a) if ganzeminuten(a) == ganzeminuten(b) else f"{stundenminuten(a)}{bis}{dauer(b)}"


# --- figures of the guide and the README ------------------------------------


def vergleichszahlen(v, e, a):
    z = {}
    fifo, p123 = v.punkt("FIFO_fleissig"), v.punkt("P123_fleissig")
    (d, unten, oben), dtext = v.paar("P123_fleissig", "FIFO_fleissig")
    ueberlappen = zahl(p123, "mwzall_oben") >= zahl(fifo, "mwzall_unten") and zahl(fifo, "mwzall_oben") >= zahl(
        p123, "mwzall_unten"
    )
    if oben < 0:
        urteil = "Das Intervall liegt ganz unter null: P123_fleissig lässt die Tanker sicher kürzer warten."
    elif unten > 0:
        urteil = "Das Intervall liegt ganz über null: P123_fleissig lässt die Tanker sicher länger warten."
    else:
        urteil = "Das Intervall enthält die Null: Der Unterschied lässt sich mit diesen Läufen nicht zeigen."
    z["ueberlappung"] = (
        f"P123_fleissig hat {mitintervall(p123)}, FIFO_fleissig {mitintervall(fifo)}; "
        + ("die Intervalle überlappen sich. " if ueberlappen else "die Intervalle überlappen sich nicht. ")
        + f"Die gepaarte Differenz P123_fleissig minus FIFO_fleissig ist {dtext}. {urteil}"
    )

    # Which type waits longest where: the 90 % quantile, averaged over the runs.
    saetze = []
    bester = min(KONFIGURATIONEN, key=lambda k: zahl(v.punkt(k), "mwzall"))
    fleissige = sorted(KONFIGURATIONEN[:3], key=lambda k: zahl(v.punkt(k), "mwzall"))
    saetze.append(
        f"In Jahresläufen (30 Läufe, Startwert 1, synchronisiert) hat {lesbar(bester)} das kleinste Mittel "
        f"({mittel(v.punkt(bester))}, gegen "
        + " und ".join(f"{k.split('_')[0]} {mittel(v.punkt(k))}" for k in fleissige if k != bester)
        + ", ebenfalls mit fleißigen Besatzungen)."
    )
    for k in fleissige:
        p = v.punkt(k)
        q = {t: zahl(p, f"q90wztyp{t}") for t in (1, 2, 3)}
        lang, kurz = max(q, key=q.get), min(q, key=q.get)
        if q[lang] < 1.1 * q[kurz]:
            saetze.append(f"Bei {k.split('_')[0]} warten alle Typen etwa gleich lang: 9 von 10 Tankern jedes Typs "
                          f"höchstens {spanne(q.values())}.")
        else:
            saetze.append(
                f"Bei {k.split('_')[0]} warten 9 von 10 Tankern des Typs {lang} bis zu {dauer(q[lang])}, "
                f"die des Typs {kurz} nur bis zu {dauer(q[kurz])}."
            )
    saetze.append("(Das ist das 90-%-Quantil jedes Laufs, gemittelt über die Läufe, wie es die Tabelle unter dem "
                  "Diagramm nennt.)")
    z["quantile"] = " ".join(saetze)

    # Counted from empty for a year, against ten years after a year's warm-up.
    zeilen = [
        "| Konfiguration | ein Jahr ab leerem Hafen | zehn Jahre nach einem Jahr Einschwingzeit |",
        "|---|---|---|",
    ]
    for k in KONFIGURATIONEN:
        zeilen.append(f"| {k} | {mitintervall(v.punkt(k))} | {mitintervall(e.punkt(k))} |")
    z["einschwingen_tabelle"] = "\n\n" + "\n".join(zeilen) + "\n\n"
    kurzfolge = sorted(KONFIGURATIONEN, key=lambda k: zahl(v.punkt(k), "mwzall"))
    langfolge = sorted(KONFIGURATIONEN, key=lambda k: zahl(e.punkt(k), "mwzall"))
    zuwachs = [zahl(e.punkt(k), "mwzall") / zahl(v.punkt(k), "mwzall") for k in KONFIGURATIONEN]
    z["einschwingen_urteil"] = (
        f"Nach dem Einschwingen warten die Tanker im Mittel {komma(min(zuwachs))}- bis "
        f"{komma(max(zuwachs))}-mal so lang wie im ersten Jahr ab leerem Hafen"
        + (
            "; die Reihenfolge der Konfigurationen ändert sich dabei ("
            + " < ".join(kurzfolge)
            + " gegen "
            + " < ".join(langfolge)
            + ")."
            if kurzfolge != langfolge
            else "; die Reihenfolge der Konfigurationen bleibt dieselbe."
        )
    )
    tage = [int(a.punkt(k)["Einschwingtage"]) for k in KONFIGURATIONEN]
    # Where the pilot cannot place the days surely, or the run is too short
    # for its warm-up plus as long a count, a point cuts half the run
    # (365 days: 182).
    if all(t == 365 // 2 for t in tage):
        z["einschwingen_automatisch"] = (
            "Mit „automatisch“ und den Vorgaben des Fensters (ein Jahr, 30 Läufe, Startwert 1) schneidet das "
            "Programm bei jeder Konfiguration das halbe Jahr (182 Tage) ab: sein langer Vorlauf bestimmt die "
            "Einschwingzeit nicht genau genug für eigene Tage. Wo ein Jahr auch dafür zu kurz ist, sagt es das "
            "unter der Tabelle („zu kurz“); die Werte enthalten dann noch Einschwingen."
        )
    else:
        z["einschwingen_automatisch"] = (
            f"Mit „automatisch“ und den Vorgaben des Fensters (ein Jahr, 30 Läufe, Startwert 1) schneidet "
            f"das Programm je Konfiguration {min(tage)} bis {max(tage)} Tage ab ("
            + ", ".join(f"{k} {t}" for k, t in zip(KONFIGURATIONEN, tage))
            + ")."
        )
    return z


def beispielzahlen(s):
    """The guide's first comparison: 24 points, precision and selection."""
    z = {}
    gewaehlt = [p for p in s.punkte if p["Auswahl"] == "gewaehlt"]
    if len(gewaehlt) != 1:
        raise Fehlt("beispiel: kein gewählter Punkt")
    g = gewaehlt[0]
    m = re.search(r"aus (\d+) neuen Läufen[^:]*:.*?(-?\d+:\d\d h) \[([^\]]+)\]", s.text)
    if not m:
        raise Fehlt("beispiel: keine Bestätigungsläufe in der Ausgabe")
    k, sb = g["Konfiguration"], g["Schichtbeginn"]
    andere = [p for p in s.punkte if p["Konfiguration"] == k and p["Schichtbeginn"] != sb]
    diffs = [s.differenz(f"{k} {p['Schichtbeginn']}") for p in andere]
    sicher = [f"{k} {p['Schichtbeginn']}" for p, ((_, unten, _o), _t) in zip(andere, diffs) if unten > 0]
    mitteldiffs = [d for (d, _u, _o), _t in diffs]
    fremde = [p for p in s.punkte if p["Konfiguration"] != k]
    naechste = min(
        (s.differenz(f"{p['Konfiguration']} {p['Schichtbeginn']}")[0][0] for p in fremde),
    )
    faul = [zahl(p, "mwzall") for p in s.punkte if p["Konfiguration"].endswith("_faul")]
    z["beispiel_ergebnis"] = (
        f"In diesem Beispiel wählt das Verfahren {lesbar(k)} und Schichtbeginn {sb}. Damit die Auswahl "
        f"den Wert nicht schönt, rechnet das Programm den gewählten Punkt mit {m.group(1)} neuen Läufen "
        f"nach: im Mittel {m.group(2)} Wartezeit auf See, Intervall [{m.group(3)}]. Die gepaarten "
        f"Differenzen der anderen Schichtbeginne derselben Konfiguration zum gewählten liegen zwischen "
        f"{stundenminuten(min(mitteldiffs), True)} h und {stundenminuten(max(mitteldiffs), True)} h"
        + (
            f"; sicher schlechter (Intervall ganz über null) "
            + (f"ist davon nur {sicher[0]}, und auch das" if len(sicher) == 1 else f"sind davon {', '.join(sicher)}, "
               "und auch die")
            + " um weniger als die 120 Minuten der Garantie."
            if sicher and max(mitteldiffs) < 120
            else ("." if not sicher else "; sicher schlechter: " + ", ".join(sicher) + ".")
        )
        + f" Jede andere Konfiguration ist um mindestens {stundenminuten(naechste)} h schlechter. Die Antwort "
        f"für die Klasse lautet also: *Die Strategie {k.split('_')[0]} und "
        f"{'fleißige' if k.endswith('fleissig') else 'faule'} Besatzungen machen den Unterschied, der "
        + ("Schichtbeginn kaum.*" if max(abs(d) for d in mitteldiffs) < naechste else "Schichtbeginn ebenso.*")
        + f" Faule Besatzungen lassen die Tanker am längsten warten (im Mittel bis "
        f"{dauer(max(faul))})."
    )
    return z


def schichtbeginnzahlen(f, fr):
    """What the shift begin changes, from many runs of one configuration at
    every full hour, and the selection the README's question runs."""
    z = {}
    bestername = f.bester()
    erster = next(p for p in f.punkte if f"{p['Konfiguration']} {p['Schichtbeginn']}" == bestername)
    andere = [p for p in f.punkte if p is not erster]
    diffs = [(p["Schichtbeginn"], *f.differenz(f"{p['Konfiguration']} {p['Schichtbeginn']}")) for p in andere]
    mittelwerte = [d[1][0] for d in diffs]
    offen = [d for d in diffs if d[1][1] <= 0 <= d[1][2]]
    groesster = max(diffs, key=lambda d: abs(d[1][0]))
    k, laeufe = erster["Konfiguration"], erster["Laeufe"]
    z["schichtbeginne_de"] = (
        f"Wie viel der Schichtbeginn ausmacht, misst ein Versuch mit {k} an jeder vollen Stunde, je {laeufe} "
        f"Läufe (Startwert 1, synchronisiert; Befehl unten): Das kleinste Mittel hat der Schichtbeginn "
        f"{erster['Schichtbeginn']} ({mittel(erster)}); die gepaarten Differenzen der anderen zu ihm liegen zwischen "
        f"{stundenminuten(min(mittelwerte), True)} h und {stundenminuten(max(mittelwerte), True)} h; bei "
        f"{len(offen)} der {len(diffs)} anderen Schichtbeginne enthält ihr Intervall die Null, der größte Abstand "
        f"ist {groesster[2]} ({groesster[0]}). Der Schichtbeginn verschiebt die mittlere Wartezeit also um "
        f"höchstens {stundenminuten(max(abs(m) for m in mittelwerte))} h, die Strategie und die Arbeitsmoral um "
        f"viele Stunden."
    )
    z["schichtbeginne_en"] = (
        f"How much the shift begin matters is measured by {len(f.punkte)} points of {k} alone, one per full hour, "
        f"{laeufe} replications each (seed 1, `--synchron`, the command below): the smallest mean has the shift "
        f"begin {erster['Schichtbeginn']} ({mittel(erster)}); the paired differences of the others to it lie "
        f"between {stundenminuten(min(mittelwerte), True)} h and {stundenminuten(max(mittelwerte), True)} h; for "
        f"{len(offen)} of the {len(diffs)} other shift begins the interval contains zero, the largest is "
        f"{groesster[2]} ({groesster[0]}). So the shift begin moves the mean waiting time by at most "
        f"{stundenminuten(max(abs(m) for m in mittelwerte))} h, strategy and morale by many hours."
    )

    gewaehlt = [p for p in fr.punkte if p["Auswahl"] == "gewaehlt"]
    gekappt = [p for p in fr.punkte if p["Auswahl"].startswith("bester Kandidat")]
    offen = [p for p in fr.punkte if p["Auswahl"] == "ununterscheidbar"]
    gefallen = [int(p["Auswahl"].split()[-1]) for p in fr.punkte if p["Auswahl"].startswith("ausgeschieden")]
    genau = "Every point reached the 10 % precision." if "in allen Punkten erreicht" in fr.text else (
        "Not every point reached the 10 % precision."
    )
    insgesamt = re.search(r"Läufe insgesamt: (\d+) \(gerechnet: (\d+)\)", fr.text)
    m = re.search(r"aus (\d+) neuen Läufen[^:]*:.*?(-?\d+:\d\d h) \[([^\]]+)\]", fr.text)
    if gewaehlt and m:
        g = gewaehlt[0]
        satz = (
            f"The selection ended with a guarantee: {g['Konfiguration']} at {g['Schichtbeginn']} is the best point "
            f"or at most 60 minutes worse than it, with probability at least 95 %; measured afresh on "
            f"{m.group(1)} new replications its mean waiting time is {m.group(2)} [{m.group(3)}]."
        )
    elif gekappt:
        g = gekappt[0]
        satz = (
            f"The selection reached its cap without a guarantee: the point with the smallest mean is "
            f"{g['Konfiguration']} at {g['Schichtbeginn']} (\"bester Kandidat (ohne Garantie)\")."
        )
    else:
        raise Fehlt("frage: weder gewählter Punkt noch Kandidat")
    z["frage_en"] = (
        f"{genau} {satz} "
        + (
            f"{len(offen)} other points are left that cannot be told apart from it. "
            if offen
            else "No other point is left that cannot be told apart from it. "
        )
        + (f"The others fell after {min(gefallen)} to {max(gefallen)} replications. " if gefallen else "")
        + (
            f"In all, {tausender(insgesamt.group(1))} replications were kept and {tausender(insgesamt.group(2))} "
            f"computed (the others were computed in rounds past a decision and dropped, or were the confirmation runs)."
            if insgesamt
            else ""
        )
    )
    return z


def hafenzahlen(h):
    z = {}
    punkte = {(p["Stationen"], p["Schlepper"], p["Verkehr"]): p for p in h.punkte}
    gross = wachsende(h)
    namen_de = {("3", "1"): "3 Stationen, 1 Schlepper (heute)", ("3", "2"): "3 Stationen, 2 Schlepper",
                ("4", "1"): "4 Stationen, 1 Schlepper", ("4", "2"): "4 Stationen, 2 Schlepper"}
    namen_en = {("3", "1"): "3 stations, 1 tug (today)", ("3", "2"): "3 stations, 2 tugs",
                ("4", "1"): "4 stations, 1 tug", ("4", "2"): "4 stations, 2 tugs"}
    de = ["| Hafen | Verkehr 100 % | Verkehr 120 % |", "|---|---|---|"]
    en = ["| harbour | 100 % traffic | 120 % traffic |", "|---|---|---|"]
    for (st, sc), name in namen_de.items():
        zellen_de, zellen_en = [], []
        for verkehr in ("100", "120"):
            p = punkte[(st, sc, verkehr)]
            if (st, sc, verkehr) in gross:
                zellen_de.append(f"{mittel(p)}, die Schlange wächst")
                zellen_en.append(f"{mittel(p)}, queue grows (\"wächst\")")
            else:
                zellen_de.append(mittel(p))
                zellen_en.append(mitintervall(p))
        de.append(f"| {name} | " + " | ".join(zellen_de) + " |")
        en.append(f"| {namen_en[(st, sc)]} | " + " | ".join(zellen_en) + " |")
    z["hafen_tabelle_de"] = "\n\n" + "\n".join(de) + "\n\n"
    z["hafen_tabelle_en"] = "\n\n" + "\n".join(en) + "\n\n"

    heute, heute120 = punkte[("3", "1", "100")], punkte[("3", "1", "120")]
    stationsanteile = [zahl(heute, f"Anteil Station {n} belegt") for n in (1, 2, 3)]
    stationsanteile120 = [zahl(heute120, f"Anteil Station {n} belegt") for n in (1, 2, 3)]
    schlepper = zahl(heute, "Anteil Schlepper schleppt")
    zweiter = punkte[("3", "2", "100")]
    vier = punkte[("4", "1", "100")]
    vier120 = ("4", "1", "120") in gross
    z["hafen_de"] = (
        f"Die Stationen sind der Engpass: Jede der drei ist heute zu {anteile(stationsanteile)} der Zeit belegt, "
        f"bei 120 % zu {anteile(stationsanteile120)}"
        + (", und dort wächst die Warteschlange bis zum Ende jedes Laufs – der Hafen wird nicht mehr fertig"
           if ("3", "1", "120") in gross else "")
        + f". Der Schlepper schleppt nur {ganzprozent(schlepper)} % der Zeit. Ein zweiter Schlepper senkt die "
        f"mittlere Wartezeit von {mittel(heute)} auf {mittel(zweiter)}"
        + (", rettet aber 120 % nicht" if ("3", "2", "120") in gross else "")
        + f"; eine vierte Station drückt sie auf {mittel(vier)}"
        + (" und hält auch 120 % aus." if not vier120 else ", wächst aber bei 120 %.")
    )
    z["hafen_en"] = (
        f"The stations bind: with three of them each is occupied {anteile(stationsanteile)} of the time at "
        f"today's traffic and {anteile(stationsanteile120)} at 120 %"
        + (", where the queue at sea grows until the end of every run (the harbour cannot keep up; the report "
           "rings those points and gives them no interval)" if ("3", "1", "120") in gross else "")
        + f", while the tug tows only {ganzprozent(schlepper)} % of the time. A second tug takes the mean wait "
        f"from {mittel(heute)} to {mittel(zweiter)}"
        + (" but does not make the harbour keep up with 120 %" if ("3", "2", "120") in gross else "")
        + f"; a fourth station cuts it to {mittel(vier)}"
        + (" and keeps up with 120 %." if not vier120 else " but grows at 120 %.")
    )
    return z


def punktname(p):
    """The name the runner prints for a point of the harbour experiment."""
    return f"{p['Konfiguration']} {p['Stationen']} Stationen {p['Schlepper']} Schlepper {p['Verkehr']} %"


def wachsende(h):
    """The points the runner marks as growing, "(wächst)" behind their name."""
    return {
        (p["Stationen"], p["Schlepper"], p["Verkehr"])
        for p in h.punkte
        if re.search(r"^" + re.escape(punktname(p)) + r" \(wächst\)", h.text, re.M)
    }


def antwortzahlen(v, f, h):
    """The README's plain answer: what crews, strategy, shift begin and traffic change."""
    z = {}
    folge = sorted(KONFIGURATIONEN, key=lambda k: zahl(v.punkt(k), "mwzall"))
    z["vergleich_en"] = (
        "With the experiment window's defaults (all six configurations at 06:00, 30 one-year replications, "
        "seed 1, synchronised draws; the command below) the mean waiting times at sea are "
        + ", ".join(f"{k} {mittel(v.punkt(k))}" for k in folge)
        + f"; lazy crews alone take FIFO's mean waiting time from {mittel(v.punkt('FIFO_fleissig'))} to "
        f"{mittel(v.punkt('FIFO_faul'))}."
    )
    diffs = [f.differenz(f"{p['Konfiguration']} {p['Schichtbeginn']}")[0][0] for p in f.punkte[1:]]
    schicht = max(abs(d) for d in diffs)
    zweiter = zahl(v.punkt(folge[1]), "mwzall") - zahl(v.punkt(folge[0]), "mwzall")
    gross = wachsende(h)
    z["antwort_en"] = (
        f'So the honest answer is "{readable(folge[0])}'
        + ("; the shift begin matters little" if schicht < zweiter else "; the shift begin matters as well")
        + '"'
        + (", and 20 % more traffic is more than today's harbour can take (the queue grows, see above)"
           if ("3", "1", "120") in gross else "")
        + "."
    )
    return z


# --- the documents ----------------------------------------------------------


def allezahlen(lauf, mitlaeufen=True):
    """The figures; without runs only the model's, from the engine's tables."""
    z = modellzahlen(modellwerte())
    if not mitlaeufen:
        return z
    with tempfile.TemporaryDirectory() as ordner:
        v = {name: Versuch(name, lauf, ordner) for name in VERSUCHE}
    z.update(vergleichszahlen(v["vergleich"], v["einschwingen"], v["automatisch"]))
    z.update(beispielzahlen(v["beispiel"]))
    z.update(schichtbeginnzahlen(v["schichtbeginne"], v["frage"]))
    z.update(hafenzahlen(v["hafen"]))
    z.update(antwortzahlen(v["vergleich"], v["schichtbeginne"], v["hafen"]))
    for name in VERSUCHE:
        z[f"befehl_{name}"] = befehl(name, "")
        z[f"befehl_{name}_bau"] = befehl(name, "build/bin/")
    return z


def ersetzt(text, zahlen, unbekannt):
    def ersetzen(m):
        name = m.group(1)
        if name not in zahlen:
            unbekannt.add(name)
            return m.group(0)
        return f"<!-- zahl:{name} -->{zahlen[name]}<!-- /zahl -->"

    return MARKE.sub(ersetzen, text)


def main():
    teiler = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    art = teiler.add_mutually_exclusive_group(required=True)
    art.add_argument("--schreiben", action="store_true", help="die Zahlen in die Dokumente schreiben")
    art.add_argument("--pruefen", action="store_true", help="prüfen, dass die Dokumente sie enthalten")
    teiler.add_argument("--lauf", default=None, help="das Programm vellmark-lauf (vorgegeben: build/bin/vellmark-lauf)")
    teiler.add_argument("--wurzel", default=None, help="ein anderer Quellbaum mit den Dokumenten und Tabellen")
    args = teiler.parse_args()
    global WURZEL
    if args.wurzel:
        WURZEL = Path(args.wurzel).resolve()
    if args.lauf is None:
        args.lauf = str(WURZEL / "build/bin/vellmark-lauf")
    texte = {name: (WURZEL / name).read_text(encoding="utf-8") for name in DOKUMENTE}
    # The runs only where a document names one of their figures.
    mitlaeufen = any(not m.group(1).startswith("modell_") for t in texte.values() for m in MARKE.finditer(t))
    if mitlaeufen and not Path(args.lauf).is_file():
        print(f"anleitungszahlen: {args.lauf} fehlt; erst bauen (cmake --build build --target vellmark-lauf).",
              file=sys.stderr)
        return 2
    try:
        zahlen = allezahlen(args.lauf, mitlaeufen)
    except Fehlt as f:
        print(f"anleitungszahlen: {f}", file=sys.stderr)
        return 2
    unbekannt, genutzt, abweichend, neu = set(), set(), [], {}
    for name, alt in texte.items():
        genutzt.update(m.group(1) for m in MARKE.finditer(alt))
        neu[name] = ersetzt(alt, zahlen, unbekannt)
        for m in MARKE.finditer(alt):
            if m.group(1) in zahlen and m.group(2) != zahlen[m.group(1)]:
                abweichend.append(
                    f"{name}: {m.group(1)}\n  steht: {m.group(2).strip()}\n  heute: {zahlen[m.group(1)].strip()}"
                )
    # Nothing is written while a marker is unknown or a figure has no place.
    if unbekannt:
        print("anleitungszahlen: unbekannte Marken: " + ", ".join(sorted(unbekannt)), file=sys.stderr)
        return 2
    ungenutzt = sorted(set(zahlen) - genutzt - {n for n in zahlen if n.startswith("befehl_")})
    if ungenutzt and mitlaeufen:
        print("anleitungszahlen: Zahlen ohne Marke: " + ", ".join(ungenutzt), file=sys.stderr)
        return 2
    if args.schreiben:
        for name, text in neu.items():
            if text != texte[name]:
                (WURZEL / name).write_text(text, encoding="utf-8")
                print(f"anleitungszahlen: {name} neu geschrieben")
        return 0
    if abweichend:
        print("\n".join(abweichend), file=sys.stderr)
        print("anleitungszahlen: die Dokumente sind veraltet; python3 scripts/anleitungszahlen.py --schreiben",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
