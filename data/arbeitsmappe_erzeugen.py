#!/usr/bin/python3
"""Makes vellmark_auswertung.xls from vellmark_auswertung.txt with python3-xlwt.

Usage: /usr/bin/python3 data/arbeitsmappe_erzeugen.py [QUELLE] [ZIEL]
The output depends only on the source: xlwt writes no time stamps.
"""
import os
import sys

import xlwt

ORDNER = os.path.dirname(os.path.abspath(__file__))
LAEUFE = 10


def quelle_lesen(pfad):
    spalten, blaetter = [], []
    with open(pfad, encoding="utf-8") as f:
        for zeile in f:
            zeile = zeile.strip()
            if not zeile or zeile.startswith("#"):
                continue
            art, _, rest = zeile.partition(":")
            teile = [t.strip() for t in rest.split("|")]
            if art == "spalten":
                spalten = teile
            elif art == "blatt":
                blaetter.append((teile[0], teile[1]))
            else:
                raise SystemExit(f"unbekannte Zeile: {zeile}")
    if len(spalten) != 13 or len(blaetter) != 5:
        raise SystemExit("die Quelle braucht 13 Spalten und 5 Blätter")
    return spalten, blaetter


def erzeugen(quelle, ziel):
    spalten, blaetter = quelle_lesen(quelle)
    titel = xlwt.easyxf("font: bold on, height 280")
    kopf = xlwt.easyxf("font: bold on; alignment: wrap on, vert top; borders: bottom medium")
    feld = xlwt.easyxf("borders: left thin, right thin, top thin, bottom thin", num_format_str="0")
    mappe = xlwt.Workbook(encoding="utf-8")
    for name, ueberschrift in blaetter:
        blatt = mappe.add_sheet(name)
        blatt.write(0, 0, ueberschrift, titel)
        for c, text in enumerate(spalten):
            blatt.write(1, c, text, kopf)
            blatt.col(c).width = 256 * (6 if c == 0 else 14)
        blatt.row(1).height_mismatch = True
        blatt.row(1).height = 256 * 3
        for r in range(2, 2 + LAEUFE):
            for c in range(len(spalten)):
                blatt.write(r, c, None, feld)
    mappe.save(ziel)


if __name__ == "__main__":
    erzeugen(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ORDNER, "vellmark_auswertung.txt"),
             sys.argv[2] if len(sys.argv) > 2 else os.path.join(ORDNER, "vellmark_auswertung.xls"))
