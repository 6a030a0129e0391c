#!/usr/bin/env python3
"""Writes every sprite of the game under content/sprites/ from code.

Run from anywhere: python3 tools/art/make_art.py [--out DIR]
Names come from tools/art/catalog.json; the look from the modules beside
this file. Standard library only.
"""
import argparse
import importlib
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import utensils  # noqa: E402

GROUPS = ("utensils", "kitchen", "sides", "dishes", "juices", "people", "ui", "inicio", "screens", "shop", "mapa")
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


class Writer:
    def __init__(self, out):
        self.out = out
        self.count = 0

    def put(self, rel, doc):
        p = os.path.join(self.out, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        with open(p, "w", encoding="utf-8") as f:
            f.write(doc.svg())
        self.count += 1


def load_catalog():
    with open(os.path.join(HERE, "catalog.json"), encoding="utf-8") as f:
        return json.load(f)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.join(ROOT, "content", "sprites"))
    ap.add_argument("--only", default="", help="comma list of groups to write")
    a = ap.parse_args()
    cat = load_catalog()
    w = Writer(a.out)
    only = set(filter(None, a.only.split(",")))

    for name in GROUPS:
        if only and name not in only:
            continue
        if name == "utensils":
            _utensils(w)
        else:
            importlib.import_module(name).write(w, cat)
    print("wrote %d sprites under %s" % (w.count, a.out))


def _utensils(w):
    w.put("utensils/sarten.svg", utensils.sarten())
    w.put("utensils/caldero.svg", utensils.caldero())
    w.put("utensils/plato.svg", utensils.plato())
    for f in (0, 1):
        w.put("steam/vapor_cocinado_%d.svg" % (f + 1), utensils.vapor_cocinado(f))
        w.put("steam/vapor_quemado_%d.svg" % (f + 1), utensils.vapor_quemado(f))


if __name__ == "__main__":
    main()
