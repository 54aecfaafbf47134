#!/usr/bin/env python3
"""The graph of our libraries and programs, as CMake knows it.

Reads the Graphviz file of `cmake --graphviz=FILE` and keeps what the
programs vellmark, vellmark-lauf and vellmark-versuch are made of: our
targets reachable from them (the warning flags' interface target
vellmark_warnungen left out) and the links between them, public ones as
`-->`, private ones as `-.->`. Prints the graph as the Mermaid block of
doc/architektur.md, or with --pruefen DOC checks that the block after the
marker line in DOC is exactly that.

    bibliotheksgraph.py GRAPH.dot                 print the block
    bibliotheksgraph.py GRAPH.dot --pruefen DOC   compare; exit 1 on a difference
"""
import difflib
import re
import sys

PROGRAMME = ("vellmark", "vellmark-lauf", "vellmark-versuch")
WEGGELASSEN = {"vellmark_warnungen"}
MARKE = "<!-- bibliotheksgraph -->"

KNOTEN = re.compile(r'^\s*"(node\d+)" \[ label = "([^"]+)", shape = (\w+) \];')
KANTE = re.compile(r'^\s*"(node\d+)" -> "(node\d+)"(?: \[ style = (\w+) \])?')


def lesen(pfad):
    namen, formen, kanten = {}, {}, set()
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            if zeile.strip().startswith("subgraph"):
                # The legend's nodes and edges are no targets.
                for zeile in datei:
                    if zeile.strip() == "}":
                        break
                continue
            if m := KNOTEN.match(zeile):
                namen[m[1]] = m[2]
                formen[m[2]] = m[3]
            elif m := KANTE.match(zeile):
                kanten.add((namen[m[1]], namen[m[2]], m[3] or "solid"))
    return formen, kanten


def unsere(name):
    return (name == "vellmark" or name.startswith(("vellmark_", "vellmark-"))) and name not in WEGGELASSEN


def graph(pfad):
    formen, kanten = lesen(pfad)
    fehlend = [p for p in PROGRAMME if p not in formen]
    if fehlend:
        sys.exit("bibliotheksgraph: im Graphen fehlt " + ", ".join(fehlend))
    # Our targets the programs are built from, and the links among them.
    erreicht, offen = set(PROGRAMME), list(PROGRAMME)
    while offen:
        von = offen.pop()
        for a, b, _ in kanten:
            if a == von and unsere(b) and b not in erreicht:
                erreicht.add(b)
                offen.append(b)
    behalten = sorted((a, b, art) for a, b, art in kanten if a in erreicht and b in erreicht)
    return sorted(erreicht), formen, behalten


def mermaid(pfad):
    knoten, formen, kanten = graph(pfad)

    # A program and a library may share a name (vellmark-versuch,
    # vellmark_versuch); Mermaid's node names take no "-".
    def kennung(name):
        return ("p_" if formen[name] == "egg" else "t_") + name.replace("-", "_")

    zeilen = ["```mermaid", "flowchart TB"]
    for name in knoten:
        # Programs round, libraries square.
        form = '(["{}"])' if formen[name] == "egg" else '["{}"]'
        zeilen.append("    " + kennung(name) + form.format(name))
    zeilen.append("")
    for a, b, art in kanten:
        pfeil = "-.->" if art == "dotted" else "-->"
        zeilen.append(f"    {kennung(a)} {pfeil} {kennung(b)}")
    zeilen.append("```")
    return "\n".join(zeilen) + "\n"


def dokumentblock(pfad):
    with open(pfad, encoding="utf-8") as datei:
        text = datei.read()
    anfang = text.find(MARKE)
    if anfang < 0:
        sys.exit(f"bibliotheksgraph: in {pfad} fehlt die Zeile {MARKE}")
    anfang = text.index("```mermaid", anfang)
    ende = text.index("```\n", anfang + 3) + 4
    return text[anfang:ende]


def main(argumente):
    if len(argumente) not in (1, 3) or (len(argumente) == 3 and argumente[1] != "--pruefen"):
        sys.exit(__doc__)
    erzeugt = mermaid(argumente[0])
    if len(argumente) == 1:
        sys.stdout.write(erzeugt)
        return 0
    steht = dokumentblock(argumente[2])
    if steht == erzeugt:
        return 0
    sys.stdout.writelines(
        difflib.unified_diff(steht.splitlines(True), erzeugt.splitlines(True), argumente[2], "cmake --graphviz"))
    print("bibliotheksgraph: der Graph im Dokument ist nicht der von CMake; neu: "
          "python3 scripts/bibliotheksgraph.py GRAPH.dot")
    return 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
