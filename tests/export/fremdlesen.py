#!/usr/bin/python3
"""Reads what the workbook writer wrote with python3-xlrd, a reader that
shares no code with it, and checks against the template:

- an empty cell with a format index past the format table in a written row
  gives a number in a valid format;
- every cell of every sheet is as before, apart from the written rows, which
  hold the numbers, in the old cell's format where a cell was there;
- every directory entry keeps its bytes apart from start sector and size, and
  every stream but the workbook its content;
- INDEX points at the DBCELL records, DBCELL back at its first ROW, and the
  DBCELL of a written row matches its block.

Usage: fremdlesen.py ZEILENSCHREIBER VORLAGENORDNER MITGELIEFERTE_MAPPE
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile

import xlrd
import xlrd.compdoc

ZELLSAETZE = {0x0203, 0x027E, 0x00FD, 0x0204, 0x0205, 0x0201, 0x00BD, 0x00BE, 0x00D6, 0x0006}
fehler = []


def pruefen(bedingung, text):
    if not bedingung:
        fehler.append(text)


def zellwert(zelle):
    return None if zelle is None or zelle.ctype == xlrd.XL_CELL_EMPTY else (zelle.ctype, zelle.value, zelle.xf_index)


def werte(basis):
    return [basis * 100 + c for c in range(13)]


def verzeichnis(daten):
    """The raw 128-byte directory entries, following the FAT by hand."""
    groesse = 1 << struct.unpack_from("<H", daten, 0x1E)[0]
    anzahl = struct.unpack_from("<I", daten, 0x2C)[0]
    fatsektoren = [struct.unpack_from("<I", daten, 0x4C + 4 * i)[0] for i in range(min(anzahl, 109))]
    fat = []
    for s in fatsektoren:
        fat += struct.unpack_from("<%dI" % (groesse // 4), daten, (s + 1) * groesse)
    eintraege, sektor = [], struct.unpack_from("<I", daten, 0x30)[0]
    while sektor < 0xFFFFFFF0:
        for e in range(groesse // 128):
            anfang = (sektor + 1) * groesse + 128 * e
            eintraege.append(daten[anfang:anfang + 128])
        sektor = fat[sektor]
    return eintraege


def saetze(strom, pos):
    """Top-level records of the substream at pos: (position, type, length)."""
    tiefe, liste = 0, []
    while True:
        art, laenge = struct.unpack_from("<HH", strom, pos)
        if art == 0x0809:
            tiefe += 1
        if tiefe == 1:
            liste.append((pos, art, laenge))
        pos += 4 + laenge
        if art == 0x000A:
            tiefe -= 1
            if tiefe == 0:
                return liste


def blockverweise_pruefen(strom, auftraege, name):
    """INDEX and DBCELL of every sheet; the DBCELLs of written rows in full."""
    for pos, art, _ in saetze(strom, 0):
        if art != 0x0085:
            continue
        bof = struct.unpack_from("<I", strom, pos + 4)[0]
        blattname = strom[pos + 12:pos + 12 + strom[pos + 10]].decode("latin-1")
        geschrieben = {z - 1 for b, z, _ in auftraege if b == blattname}
        pruefen(struct.unpack_from("<H", strom, bof)[0] == 0x0809, f"{name}: lbPlyPos {bof} zeigt nicht auf BOF")
        liste = saetze(strom, bof)
        dbcells = [p for p, a, _ in liste if a == 0x00D7]
        zeilen, zellen = [], []
        for p, a, laenge in liste:
            if a == 0x0208:
                if zellen:
                    zeilen, zellen = [], []
                zeilen.append(p)
            elif a in ZELLSAETZE:
                zellen.append((p, struct.unpack_from("<H", strom, p + 4)[0]))
            elif a == 0x00D7:
                rueck = struct.unpack_from("<I", strom, p + 4)[0]
                pruefen(zeilen and p - rueck == zeilen[0], f"{name}: DBCELL bei {p} zeigt nicht auf die erste ROW")
                if zeilen and any(z in geschrieben for _, z in zellen):
                    soll, vorige, letzte = [], zeilen[0] + 20, None
                    for zp, z in zellen:
                        if z != letzte:
                            soll.append(zp - vorige)
                            vorige, letzte = zp, z
                    ist = list(struct.unpack_from("<%dH" % ((laenge - 4) // 2), strom, p + 8))
                    pruefen(ist == soll, f"{name}: DBCELL bei {p} passt nicht zu ihrem Block: {ist} statt {soll}")
                zeilen, zellen = [], []
        for p, a, laenge in liste:
            if a == 0x020B:
                ist = list(struct.unpack_from("<%dI" % ((laenge - 16) // 4), strom, p + 20))
                pruefen(ist == dbcells, f"{name}: INDEX bei {p} zeigt nicht auf die DBCELL-Sätze")


def fall(schreiber, vorlage, auftraege, ordner):
    name = os.path.basename(vorlage)
    pfad = os.path.join(ordner, name)
    shutil.copyfile(vorlage, pfad)
    argumente = [schreiber, pfad]
    for blatt, zeile, zahlen in auftraege:
        argumente += [blatt, str(zeile)] + [str(z) for z in zahlen]
    lauf = subprocess.run(argumente, capture_output=True, text=True)
    pruefen(lauf.returncode == 0, f"{name}: zeilenschreiber: {lauf.stderr.strip()}")
    if lauf.returncode != 0:
        return

    alt = xlrd.open_workbook(vorlage, formatting_info=True, ragged_rows=True)
    neu = xlrd.open_workbook(pfad, formatting_info=True, ragged_rows=True)
    soll = {(b, z - 1, c): float(v) for b, z, zahlen in auftraege for c, v in enumerate(zahlen)}
    sollzeilen = {(b, z - 1) for b, z, _ in auftraege}
    pruefen(alt.sheet_names() == neu.sheet_names(), f"{name}: Blattnamen geändert")
    for a, n in zip(alt.sheets(), neu.sheets()):
        for r in range(max(a.nrows, n.nrows)):
            alt_laenge = a.row_len(r) if r < a.nrows else 0
            neu_laenge = n.row_len(r) if r < n.nrows else 0
            for c in range(max(alt_laenge, neu_laenge, 13 if (a.name, r) in sollzeilen else 0)):
                vorher = a.cell(r, c) if c < alt_laenge else None
                nachher = n.cell(r, c) if c < neu_laenge else None
                ort = f"{name} {a.name}!R{r + 1}C{c + 1}" if (a.name, r, c) in soll or zellwert(vorher) != zellwert(nachher) else ""
                if (a.name, r, c) in soll:
                    pruefen(nachher is not None and nachher.ctype == xlrd.XL_CELL_NUMBER
                            and nachher.value == soll[(a.name, r, c)], f"{ort}: {nachher} statt {soll[(a.name, r, c)]}")
                    if vorher is not None and vorher.ctype != xlrd.XL_CELL_EMPTY:
                        pruefen(nachher.xf_index == vorher.xf_index, f"{ort}: Format {nachher.xf_index} statt {vorher.xf_index}")
                elif zellwert(vorher) != zellwert(nachher):
                    pruefen(False, f"{ort}: {vorher} wurde {nachher}")

    with open(vorlage, "rb") as f:
        altdaten = f.read()
    with open(pfad, "rb") as f:
        neudaten = f.read()
    altverzeichnis = verzeichnis(altdaten)
    neuverzeichnis = verzeichnis(neudaten)
    pruefen(len(altverzeichnis) == len(neuverzeichnis), f"{name}: Zahl der Verzeichniseinträge geändert")
    for i, (x, y) in enumerate(zip(altverzeichnis, neuverzeichnis)):
        pruefen(x[:0x74] == y[:0x74], f"{name}: Verzeichniseintrag {i} geändert")
    altdoc, neudoc = xlrd.compdoc.CompDoc(altdaten), xlrd.compdoc.CompDoc(neudaten)
    for knoten in altdoc.dirlist:
        if knoten.etype == 2 and knoten.name != "Workbook":
            pruefen(altdoc.get_named_stream(knoten.name) == neudoc.get_named_stream(knoten.name),
                    f"{name}: Strom {knoten.name!r} geändert")
    blockverweise_pruefen(neudoc.get_named_stream("Workbook"), auftraege, name)


def ungueltigesformat(schreiber, vorlage, ordner):
    """A blank cell of a written row whose format index lies past the format
    table: xlrd opens such a template, and must open the written workbook,
    whose number there has a valid format."""
    name = "xf_" + os.path.basename(vorlage)
    pfad = os.path.join(ordner, name)
    with open(vorlage, "rb") as f:
        daten = bytearray(f.read())
    # The MULBLANK of row 3, columns 7 to 16, of "Erstes": its first format index.
    muster = struct.pack("<HHHH", 0x00BE, 26, 2, 6)
    pruefen(daten.count(muster) == 1, f"{name}: MULBLANK der Zeile 3 nicht genau einmal gefunden")
    if daten.count(muster) != 1:
        return
    struct.pack_into("<H", daten, daten.find(muster) + len(muster), 999)
    with open(pfad, "wb") as f:
        f.write(daten)
    vorher = xlrd.open_workbook(pfad, formatting_info=True)
    pruefen(vorher.sheet_by_name("Erstes").cell_xf_index(2, 6) == 999, f"{name}: Format 999 nicht gesetzt")
    lauf = subprocess.run([schreiber, pfad, "Erstes", "3"] + [str(z) for z in werte(1)], capture_output=True, text=True)
    pruefen(lauf.returncode == 0, f"{name}: zeilenschreiber: {lauf.stderr.strip()}")
    try:
        neu = xlrd.open_workbook(pfad, formatting_info=True)
    except Exception as grund:  # xlrd's KeyError for an unknown format, among others
        pruefen(False, f"{name}: xlrd kann die geschriebene Arbeitsmappe nicht öffnen: {grund!r}")
        return
    blatt = neu.sheet_by_name("Erstes")
    for c, wert in enumerate(werte(1)):
        zelle = blatt.cell(2, c)
        pruefen(zelle.ctype == xlrd.XL_CELL_NUMBER and zelle.value == wert, f"{name}: R3C{c + 1} ist {zelle}")
        pruefen(zelle.xf_index < len(neu.xf_list), f"{name}: R3C{c + 1} hat Format {zelle.xf_index}")


def main():
    schreiber, vorlagen, mitgeliefert = sys.argv[1:4]
    drei = [("Erstes", 3, werte(1)), ("Zweites", 20, werte(2)), ("Drittes", 1, werte(3)), ("Erstes", 65536, werte(4))]
    vier = drei + [("Viertes", z, werte(z)) for z in (100, 33, 400)]
    # Hundreds of rows in one save: full blocks, gaps, past the end.
    stapel = ([("Viertes", z, werte(z)) for z in range(280, 421)] + [("Zweites", z, werte(z + 1000)) for z in range(2, 121)]
              + [("Erstes", z, werte(z)) for z in range(65500, 65537, 3)] + [("Drittes", 1, werte(3))])
    faelle = [
        ("xlwt_klein.xls", drei), ("xlwt_gross.xls", vier), ("gnumeric_klein.xls", drei),
        ("gnumeric_grenze.xls", drei), ("gnumeric.xls", vier), ("xlwt_gross.xls", stapel), ("gnumeric.xls", stapel),
    ]
    with tempfile.TemporaryDirectory() as ordner:
        for datei, auftraege in faelle:
            fall(schreiber, os.path.join(vorlagen, datei), auftraege, ordner)
        fall(schreiber, mitgeliefert,
             [("P321_fleissig", 5, werte(3)), ("FIFO_fleissig", 12, werte(10)), ("Sonstige", 13, werte(11))], ordner)
        ungueltigesformat(schreiber, os.path.join(vorlagen, "xlwt_klein.xls"), ordner)
    for f in fehler:
        print("FEHLER:", f)
    print(f"{len(faelle) + 2} Vorlagen geprüft, {len(fehler)} Fehler")
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
