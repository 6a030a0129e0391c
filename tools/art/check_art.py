#!/usr/bin/env python3
"""Checks the committed sprites against the catalogue and the generator.

- every sprite the catalogue implies exists (dish states, served look and one
  extra per optional side, icons, side ingredients, juice frames, kitchens);
- no SVG uses what the game's reader does not draw (text, style sheets,
  use/symbol, clip paths, masks, patterns, filters, images, classes);
- the committed files are exactly what tools/art/make_art.py writes now.

python3 tools/art/check_art.py [SPRITES_DIR]; exits 1 and names each problem.
"""
import filecmp
import json
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
FORBIDDEN = re.compile(r"<(text|style|use|symbol|clipPath|mask|pattern|filter|image|foreignObject)\b|\sclass=|\sstyle=")
SIZE = re.compile(r'<svg[^>]*\swidth="(\d+)"[^>]*\sheight="(\d+)"')


def expected(cat):
    out = []
    for p in cat["platos"]:
        base = "dishes/%s/" % p["id"]
        out += [base + s + ".svg" for s in ("crudo", "cocinando", "cocinado", "quemado", "servido", "icono", "boton")]
        out += [base + "extra_%s.svg" % s for s in p["opcionales"]]
    out += ["ingredients/%s.svg" % s["id"] for s in cat["ingredientes"]]
    for j in cat["jugos"]:
        out += ["juices/%s/vaso_%d.svg" % (j["id"], k) for k in range(5)] + ["juices/%s/icono.svg" % j["id"]]
    out += ["kitchen/fondo_%s.svg" % r["region"].lower() for r in cat["regiones"]]
    out += ["kitchen/estufa.svg", "kitchen/mesa.svg", "kitchen/mostrador.svg", "kitchen/basura.svg",
            "utensils/sarten.svg", "utensils/caldero.svg", "utensils/plato.svg",
            "steam/vapor_cocinado_1.svg", "steam/vapor_cocinado_2.svg", "steam/vapor_quemado_1.svg", "steam/vapor_quemado_2.svg"]
    for n in ("turista_1", "turista_2"):
        out += ["customers/%s.svg" % n, "customers/%s_servido.svg" % n]
    for r in cat["regiones"]:
        for n in ("local_1", "local_2"):
            out += ["customers/%s/%s.svg" % (r["region"].lower(), n), "customers/%s/%s_servido.svg" % (r["region"].lower(), n)]
    out += ["ui/globo_%d.svg" % k for k in range(1, 6)]
    return out


def all_svgs(d):
    for base, _, files in os.walk(d):
        for f in files:
            if f.endswith(".svg"):
                yield os.path.relpath(os.path.join(base, f), d)


def main():
    spr = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "content", "sprites")
    with open(os.path.join(HERE, "catalog.json"), encoding="utf-8") as f:
        cat = json.load(f)
    problems = []
    for rel in expected(cat):
        if not os.path.isfile(os.path.join(spr, rel)):
            problems.append("missing sprite %s" % rel)
    for rel in sorted(all_svgs(spr)):
        with open(os.path.join(spr, rel), encoding="utf-8") as f:
            s = f.read()
        m = FORBIDDEN.search(s)
        if m:
            problems.append("%s: uses '%s', which the game's SVG reader does not draw" % (rel, m.group(0).strip()))
        sz = SIZE.search(s)
        if not sz or int(sz.group(1)) <= 0 or int(sz.group(2)) <= 0:
            problems.append("%s: no width/height in px on the <svg> element" % rel)
    with tempfile.TemporaryDirectory() as tmp:
        subprocess.run([sys.executable, os.path.join(HERE, "make_art.py"), "--out", tmp], check=True,
                       stdout=subprocess.DEVNULL)
        fresh = set(all_svgs(tmp))
        kept = set(all_svgs(spr))
        for rel in sorted(fresh - kept):
            problems.append("%s: written by make_art.py but not committed" % rel)
        for rel in sorted(kept - fresh):
            problems.append("%s: committed but make_art.py no longer writes it" % rel)
        for rel in sorted(fresh & kept):
            if not filecmp.cmp(os.path.join(tmp, rel), os.path.join(spr, rel), shallow=False):
                problems.append("%s: differs from what make_art.py writes (regenerate, do not edit by hand)" % rel)
    for p in problems:
        print(p)
    print("%d sprites, %d problems" % (len(list(all_svgs(spr))), len(problems)))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
