#!/usr/bin/python3
"""Makes the template workbooks of the workbook writer's tests in vorlagen/.

Two different writers: python3-xlwt (no INDEX/DBCELL, no summary streams) and
Gnumeric's ssconvert (INDEX/DBCELL, MULRK, summary streams), and ssconvert's
BIFF5 for the refusal. xlwt pads every workbook stream to 4096 bytes, so the
small ones that live in the mini stream come from ssconvert. The files are committed, so the tests need neither.
Usage: /usr/bin/python3 tests/export/vorlagen_erzeugen.py [xlwt]
("xlwt" makes only the templates that need no ssconvert.)
"""
import os
import struct
import subprocess
import tempfile

import xlrd.compdoc
import xlwt

ORDNER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "vorlagen")


def workbook_groesse(pfad):
    with open(pfad, "rb") as f:
        return len(xlrd.compdoc.CompDoc(f.read()).get_named_stream("Workbook"))


def mappe_fuellen(mappe, fuelltext="", grosses_blatt=False):
    fett = xlwt.easyxf("font: bold on")
    rahmen = xlwt.easyxf("borders: left thin, right thin, top thin, bottom thin")
    prozent = xlwt.easyxf(num_format_str="0.0%")
    erstes = mappe.add_sheet("Erstes")
    erstes.write(0, 0, "Titel des ersten Blatts", fett)
    erstes.write(0, 14, fuelltext)
    # Row 3: text, numbers, a truth value, framed blanks, and cells right of column 13.
    for c, text in enumerate(["alt A", "alt B", "alt C"]):
        erstes.write(2, c, text, fett)
    erstes.write(2, 3, 42)
    erstes.write(2, 4, 2.5, prozent)
    erstes.write(2, 5, True)
    for c in range(6, 16):
        erstes.write(2, c, None, rahmen)
    erstes.write(2, 16, "bleibt")
    erstes.write(2, 17, 99)
    # Row 5: a formula in column 3.
    erstes.write(4, 0, 1)
    erstes.write(4, 2, xlwt.Formula("A5*2"))
    erstes.write(6, 1, "Zeile 7")
    zweites = mappe.add_sheet("Zweites")
    zweites.write(0, 0, "Zweites Blatt")
    zweites.write(3, 1, 7)
    drittes = mappe.add_sheet("Drittes")
    drittes.write(1, 1, "Drittes Blatt")
    drittes.write(2, 12, 12.25)
    if grosses_blatt:
        viertes = mappe.add_sheet("Viertes")
        for r in range(0, 300):
            viertes.write(r, 0, "Zeile %d" % (r + 1))
            viertes.write(r, 1, r * 1.5)
            viertes.write(r, 2, r)


def xlwt_mappe(pfad, **art):
    mappe = xlwt.Workbook(encoding="utf-8")
    mappe_fuellen(mappe, **art)
    mappe.save(pfad)


def formelmappe(pfad):
    """Sums over the exported columns: N3 = SUM(B3:M3) beside the row, and a
    second sheet that adds up a column of the first. Their stored results are
    those before any export."""
    mappe = xlwt.Workbook(encoding="utf-8")
    erstes = mappe.add_sheet("Erstes")
    erstes.write(0, 0, "Lauf")
    erstes.write(2, 13, xlwt.Formula("SUM(B3:M3)"))
    erstes.write(3, 13, xlwt.Formula("SUM(B4:M4)"))
    summe = mappe.add_sheet("Summe")
    summe.write(0, 0, xlwt.Formula("SUM(Erstes!B3:B12)"))
    mappe.save(pfad)


def xlwt_vorlagen(ziel):
    """Only the templates python3-xlwt makes: python3 vorlagen_erzeugen.py xlwt"""
    formelmappe(ziel("xlwt_formel.xls"))


def gnumeric_knapp_unter_grenze(pfad, tmp):
    """A workbook stream just below 4096 bytes, in the mini stream, that one
    row write moves out of it into sectors of its own."""
    quelle = os.path.join(tmp, "grenze.xls")
    laenge, groesse = 0, 0
    while groesse < 3860:
        laenge += max(1, (3940 - groesse) // 2) if groesse else 0
        xlwt_mappe(quelle, fuelltext="x" * laenge)
        ssconvert(quelle, pfad, "Gnumeric_Excel:excel_biff8")
        groesse = workbook_groesse(pfad)
    if groesse >= 4096:
        raise SystemExit(f"Workbook-Strom {groesse} Bytes liegt nicht knapp unter 4096")


def ssconvert(quelle, ziel, art):
    subprocess.run(["ssconvert", "--export-type=" + art, quelle, ziel], check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def verzeichnis_schmuecken(pfad):
    """Gives every directory entry a CLSID, state bits and time stamps, so the
    tests can see that a rewrite keeps them. Changes the directory in place."""
    with open(pfad, "r+b") as f:
        daten = bytearray(f.read())
        groesse = 1 << struct.unpack_from("<H", daten, 0x1E)[0]
        fatsektoren = [struct.unpack_from("<I", daten, 0x4C + 4 * i)[0]
                       for i in range(struct.unpack_from("<I", daten, 0x2C)[0])]
        fat = []
        for s in fatsektoren:
            fat += struct.unpack_from("<%dI" % (groesse // 4), daten, (s + 1) * groesse)
        sektor = struct.unpack_from("<I", daten, 0x30)[0]
        nummer = 0
        while sektor < 0xFFFFFFF0:
            for e in range(groesse // 128):
                pos = (sektor + 1) * groesse + 128 * e
                if daten[pos + 0x42] == 0:
                    continue
                nummer += 1
                daten[pos + 0x50:pos + 0x60] = bytes((nummer * 17 + k) & 0xFF for k in range(16))
                struct.pack_into("<I", daten, pos + 0x60, 0x1000 + nummer)
                if daten[pos + 0x42] != 2:  # streams carry no time stamps
                    struct.pack_into("<QQ", daten, pos + 0x64, 0x01D5000000000000 + nummer,
                                     0x01D6000000000000 + nummer)
            sektor = fat[sektor]
        f.seek(0)
        f.write(daten)


def main():
    os.makedirs(ORDNER, exist_ok=True)
    ziel = lambda name: os.path.join(ORDNER, name)
    xlwt_mappe(ziel("xlwt_klein.xls"))
    verzeichnis_schmuecken(ziel("xlwt_klein.xls"))
    xlwt_mappe(ziel("xlwt_gross.xls"), grosses_blatt=True)
    xlwt_vorlagen(ziel)
    with tempfile.TemporaryDirectory() as tmp:
        os.environ["HOME"] = tmp  # ssconvert keeps settings in the home folder
        ssconvert(ziel("xlwt_gross.xls"), ziel("gnumeric.xls"), "Gnumeric_Excel:excel_biff8")
        ssconvert(ziel("xlwt_klein.xls"), ziel("gnumeric_klein.xls"), "Gnumeric_Excel:excel_biff8")
        ssconvert(ziel("xlwt_klein.xls"), ziel("gnumeric_biff5.xls"), "Gnumeric_Excel:excel_biff7")
        gnumeric_knapp_unter_grenze(ziel("gnumeric_grenze.xls"), tmp)
    verzeichnis_schmuecken(ziel("gnumeric.xls"))
    for name in sorted(os.listdir(ORDNER)):
        pfad = ziel(name)
        print(name, os.path.getsize(pfad), "Bytes, Workbook-Strom",
              workbook_groesse(pfad) if "biff5" not in name else "-")


if __name__ == "__main__":
    import sys
    if sys.argv[1:] == ["xlwt"]:
        xlwt_vorlagen(lambda name: os.path.join(ORDNER, name))
    else:
        main()
