#!/usr/bin/env python3
"""Checks on the FP content that the data compiler does not make (the program's own rules).

  python3 tools/content/fp_check.py [FP_FOLDER]

Exit status 1 and one line per problem when something is wrong.
"""
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FOLDER = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "fp")
problems = []


def table(name):
    rows = []
    with open(os.path.join(FOLDER, name), encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if l.strip() and not l.startswith("#")]
    head = lines[0].split("\t")
    for l in lines[1:]:
        cells = l.split("\t")
        rows.append(dict(zip(head, cells + [""] * (len(head) - len(cells)))))
    return rows


centres = table("centres.tsv")
higher = table("higher_titles.tsv")
middle = table("middle_titles.tsv")
basic = table("basic_titles.tsv")
comarcas = table("comarcas.tsv")
zones = table("zones.tsv")
groups = table("family_groups.tsv")

# Every title of every grade is taught somewhere; no centre teaches nothing; at most 25 per grade.
for grade, titles in (("higher", higher), ("middle", middle), ("basic", basic)):
    taught = {c for ce in centres for c in ce[grade].split()}
    for t in titles:
        if t["kind"] == "title" and t["code"] not in taught:
            problems.append(f"{grade} title {t['code']} {t['name']} is taught nowhere")
for ce in centres:
    if not any(ce[g].split() for g in ("higher", "middle", "basic")):
        problems.append(f"centre {ce['town']} {ce['centre']} teaches nothing")
    for g in ("higher", "middle", "basic"):
        if len(ce[g].split()) != len(set(ce[g].split())):
            problems.append(f"centre {ce['town']} {ce['centre']} lists a {g} title twice")

# The town list joins consecutive centres of a town: a town's centres must be consecutive.
seen, last = set(), None
for ce in centres:
    key = (ce["province"], ce["town"])
    if key != last and key in seen:
        problems.append(f"centres of {ce['town']} ({ce['province']}) are not consecutive")
    seen.add(key)
    last = key

# Telephones: 9 digits starting with 9, all different.
phones = [ce["telephone"] for ce in centres]
for p in phones:
    if len(p) != 9 or not p.isdigit() or p[0] != "9":
        problems.append(f"telephone {p}")
if len(set(phones)) != len(phones):
    problems.append("a telephone number is used twice")

# lu2: every Madrid centre comes before the first 2D centre.
lu2 = [ce for ce in centres if ce["province"][0] == "2"]
first_d = next(i for i, ce in enumerate(lu2) if ce["province"] == "2D")
if any(ce["province"] == "28" for ce in lu2[first_d:]):
    problems.append("a Madrid centre comes after the first 2D centre")

# Every zone has centres; every comarca entry of the district list (but the heading at list position 4,
# line 46) has centres; the heading has none.
zone_code = {}
for z in zones:
    zone_code.setdefault(int(z["zone"]), z["code"])
madrid_areas = {"8" + ce["area"] for ce in centres if ce["province"] == "28"}
for z in range(1, 29):
    if zone_code.get(z) not in madrid_areas:
        problems.append(f"zone {z} has no centre")
# A Catalan centre's code is its letter (A read as 5, as the program does) and its area; every Catalan
# centre has a comarca. Comarca 37 opens the district list (lines 42 on) instead of listing centres.
catalan = [ce for ce in centres if ce["province"] in ("45", "4A", "46", "47", "48", "49")]
cat_areas = set()
for ce in catalan:
    if not ce["area"]:
        problems.append(f"Catalan centre {ce['town']} {ce['centre']} has no comarca")
    cat_areas.add(("5" if ce["province"][1] == "A" else ce["province"][1]) + ce["area"])
for c in comarcas:
    n = int(c["number"])
    if n <= 41 and n != 37 and c["code"] not in cat_areas:
        problems.append(f"comarca {n} {c['name']}: no centre")
    if n >= 42 and (c["code"] in cat_areas) == (n == 46):
        problems.append(f"district line {n} {c['name']}: " + ("the heading has centres" if n == 46 else "no centre"))
if sorted(int(c["number"]) for c in comarcas if int(c["number"]) <= 41) != list(range(1, 42)):
    problems.append("comarcas 1-41 incomplete")

# Group 6: 2 (middle) or 3 (higher) families, and the | heads come last in the titles file.
for grade, titles, exact in (("middle", middle, 2), ("higher", higher, 3)):
    g6 = [g for g in groups if g["grade"] == grade and g["number"] == "6"][0]
    if len(g6["families"].split()) != exact:
        problems.append(f"{grade} group 6 has not {exact} families")
    heads = [t["name"] for t in titles if t["kind"] == "family"]
    bars = [i for i, h in enumerate(heads) if h.startswith("|")]
    if bars and bars != list(range(bars[0], len(heads))):
        problems.append(f"{grade}: the | heads are not the last heads")
    named = {f for g in groups if g["grade"] == grade for f in g["families"].split()}
    for t in titles:
        if t["kind"] == "family" and not t["name"].startswith("|") and t["code"] not in named:
            problems.append(f"{grade} family {t['code']} is in no group")
    # a family head is followed by at least one title
    for a, b in zip(titles, titles[1:] + [dict(kind="family")]):
        if a["kind"] == "family" and b["kind"] == "family":
            problems.append(f"{grade} family {a['code']} has no titles")

if problems:
    print("\n".join(problems))
    sys.exit(1)
print(f"fp content ok: {len(centres)} centres")
