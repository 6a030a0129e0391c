#!/usr/bin/env python3
"""Checks a kitchen's --dump-scene against the screen it ran on: every stove, the table, the
trash, every shown ingredient and juice tile, the three seats (a figure and its bubble above
the feet) inside the camera's view, inside the usable screen (the safe area; on a portrait
screen, the letterboxed landscape band); every corner element of the HUD inside it too.
usage: screen_fit_check.py DUMP CONTENT_DIR WIDTH HEIGHT [L,T,R,B]"""
import json
import math
import re
import sys

REF_W, REF_H = 1280.0, 720.0
SEAT_BOX = (1.2, 2.7)  # a seated customer and the order bubble above its feet, in world units


def svg_size(content, sprite):
    head = open("%s/%s" % (content, sprite), encoding="utf-8").read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w / 100.0, h / 100.0


def walk(o):
    yield o
    for c in o.get("children", []):
        yield from walk(c)


def comp(o, kind):
    for c in o["components"]:
        if c["type"] == kind:
            return c["fields"]
    return None


def main():
    dump, content, W, H = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4])
    l, t, r, b = (float(v) for v in (sys.argv[5].split(",") if len(sys.argv) > 5 else "0,0,0,0".split(",")))
    # The usable rect in pixels, y up, as the game computes it.
    ux, uy, uw, uh = l, b, W - l - r, H - t - b
    if H > W:
        band = min(uh, uw / (REF_W / REF_H))
        uy += (uh - band) / 2
        uh = band
    objs = {o["path"]: o for root in json.load(open(dump))["objects"] for o in walk(root)}
    cam = objs["Main Camera"]
    size = comp(cam, "Camera")["orthographicSize"]
    cx, cy = cam["position"][0], cam["position"][1]
    per_px = 2 * size / H

    def to_px(x, y):
        return (W / 2 + (x - cx) / per_px, H / 2 + (y - cy) / per_px)

    problems = []

    def inside(name, x0, y0, x1, y1, tol=1.0):
        if x0 < ux - tol or y0 < uy - tol or x1 > ux + uw + tol or y1 > uy + uh + tol:
            problems.append("%s at [%.0f, %.0f]-[%.0f, %.0f] px leaves the usable screen [%.0f, %.0f]-[%.0f, %.0f]"
                            % (name, x0, y0, x1, y1, ux, uy, ux + uw, uy + uh))

    def world_box(name, x, y, w, h):
        ax, ay = to_px(x - w / 2, y - h / 2)
        bx, by = to_px(x + w / 2, y + h / 2)
        inside(name, ax, ay, bx, by)

    checked = 0
    for path, o in objs.items():
        sr = comp(o, "SpriteRenderer")
        wanted = path in ("Estufa1", "Estufa2", "Mesa", "BasuraFondo") or (path.startswith("Botones/") and path.count("/") == 1)
        if wanted and o["active"] and sr:
            w, h = svg_size(content, sr["sprite"])
            world_box(path, o["position"][0], o["position"][1], w, h)
            checked += 1
    for k in range(3):
        seat = objs["Clientes/Asiento%d" % k]["position"]
        world_box("Clientes/Asiento%d" % k, seat[0], seat[1] + SEAT_BOX[1] / 2, SEAT_BOX[0], SEAT_BOX[1])
        checked += 1
    # The HUD: every element placed at one point of the screen, shown, with a picture or label.
    canvas = comp(objs["HUD"], "Canvas")
    m = canvas["matchWidthOrHeight"]
    scale = math.exp((1 - m) * math.log(W / REF_W) + m * math.log(H / REF_H))
    for path, o in objs.items():
        rt = comp(o, "RectTransform")
        if path.count("/") != 1 or not path.startswith("HUD/") or not o["active"] or not rt:
            continue
        if rt["anchorMin"] != rt["anchorMax"] or not (comp(o, "Image") or comp(o, "Text")):
            continue
        px, py = o["position"][0], o["position"][1]
        pw, ph = rt["sizeDelta"][0] * scale, rt["sizeDelta"][1] * scale
        piv = rt.get("pivot", [0.5, 0.5])
        inside(path, px - pw * piv[0], py - ph * piv[1], px + pw * (1 - piv[0]), py + ph * (1 - piv[1]))
        checked += 1
    if problems:
        print("FAIL: %s at %dx%d:\n  %s" % (dump, W, H, "\n  ".join(problems)))
        return 1
    print("ok: %d things inside the usable screen at %dx%d" % (checked, W, H))
    return 0


if __name__ == "__main__":
    sys.exit(main())
