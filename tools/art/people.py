"""Customer figures, each waiting (normal) and served (a big smile, a raised
arm, hearts): the two tourists shared by every kitchen, and the body parts
the regional locals (locals_by_region.py) are built from."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, tr, rounded_star)
import palette as C

W, H = 180, 280
CX = W / 2
HEAD_Y, HEAD_R = 92, 44


def write(w, cat):
    for name, fn in FIGURES.items():
        w.put("customers/%s.svg" % name, fn(False))
        w.put("customers/%s_servido.svg" % name, fn(True))
    import locals_by_region
    locals_by_region.write(w, cat)


# ---------------------------------------------------------------- body parts

def legs(trousers, shoes, skin=None, shorts=False):
    out = []
    for x in (CX - 18, CX + 18):
        if shorts:
            out.append(rect(x - 10, 218, 20, 44, ol(skin), rx=9))
            out.append(rect(x - 13, 208, 26, 24, ol(trousers), rx=6))
        else:
            out.append(rect(x - 13, 205, 26, 60, ol(trousers), rx=10))
        out.append(ellipse(x + (4 if x > CX else -4), 268, 17, 8, ol(shoes)))
        out.append(ellipse(x + (0 if x > CX else -8), 265, 6, 2.5, style(fill=light(shoes, 0.4))))
    return out


def torso(col, shape=None):
    d = shape or P(("M", CX - 42, 150), ("C", CX - 40, 136, CX - 20, 132, CX, 132), ("C", CX + 20, 132, CX + 40, 136, CX + 42, 150),
                   ("L", CX + 38, 214), ("C", CX + 20, 220, CX - 20, 220, CX - 38, 214), "Z")
    return [path(d, ol(col)),
            path(P(("M", CX + 30, 150), ("L", CX + 28, 210)), style(stroke=dark(col, 0.12), sw=6, sop=0.7))]


def arm(sleeve, skin, side, up=False):
    """side -1 left, +1 right; an arm raised in greeting when up."""
    sx = CX + side * 38
    if up:
        pts = (sx, 150, sx + side * 26, 124, sx + side * 30, 96)
    else:
        pts = (sx, 150, sx + side * 12, 176, sx + side * 8, 204)
    d = P(("M", pts[0], pts[1]), ("Q", pts[2], pts[3], pts[4], pts[5]))
    hx, hy = pts[4], pts[5]
    out = [path(d, style(stroke=OUTLINE, sw=21)), path(d, style(stroke=sleeve, sw=15))]
    out.append(circle(hx, hy + (-4 if up else 4), 10, ol(skin)))
    if up:
        # open palm: a few finger lines
        for k in (-5, 0, 5):
            out.append(line(hx + k, hy - 10, hx + k * 1.2, hy - 16, style(stroke=OUTLINE, sw=5)))
            out.append(line(hx + k, hy - 10, hx + k * 1.2, hy - 16, style(stroke=skin, sw=2.5)))
    return out


def head(skin):
    return [rect(CX - 10, 124, 20, 16, ol(skin), rx=4),
            ellipse(CX - HEAD_R + 2, HEAD_Y + 6, 8, 11, ol(skin)),
            ellipse(CX + HEAD_R - 2, HEAD_Y + 6, 8, 11, ol(skin)),
            ellipse(CX, HEAD_Y, HEAD_R, HEAD_R * 0.95, ol(skin)),
            ellipse(CX + 18, HEAD_Y + 20, 14, 10, style(fill=dark(skin, 0.08), op=0.6))]


def face(skin, happy, brows=OUTLINE, lashes=False):
    ey = HEAD_Y + 4
    out = []
    blush = mix(skin, "#ff6f7a", 0.45)
    out += [ellipse(CX - 26, ey + 16, 8, 5, style(fill=blush, op=0.8 if happy else 0.45)),
            ellipse(CX + 26, ey + 16, 8, 5, style(fill=blush, op=0.8 if happy else 0.45))]
    if happy:
        for x in (CX - 16, CX + 16):
            out.append(path(P(("M", x - 8, ey + 2), ("Q", x, ey - 9, x + 8, ey + 2)), style(stroke=OUTLINE, sw=4)))
        mouth = P(("M", CX - 16, ey + 16), ("Q", CX, ey + 20, CX + 16, ey + 16), ("Q", CX + 14, ey + 34, CX, ey + 34),
                  ("Q", CX - 14, ey + 34, CX - 16, ey + 16), "Z")
        out += [path(mouth, ol("#7a2a2a", sw=2.5)),
                path(P(("M", CX - 8, ey + 29), ("Q", CX, ey + 24, CX + 8, ey + 29), ("Q", CX, ey + 34, CX - 8, ey + 29), "Z"), style(fill="#ff8a8a")),
                path(P(("M", CX - 13, ey + 18), ("L", CX + 13, ey + 18)), style(stroke="#ffffff", sw=3))]
    else:
        for x in (CX - 16, CX + 16):
            out += [ellipse(x, ey, 6, 7.5, style(fill=OUTLINE)), circle(x - 2, ey - 3, 2.2, style(fill="#ffffff"))]
            if lashes:
                out.append(line(x + (4 if x > CX else -4), ey - 6, x + (8 if x > CX else -8), ey - 10, style(stroke=OUTLINE, sw=2.5)))
        out.append(path(P(("M", CX - 9, ey + 20), ("Q", CX, ey + 27, CX + 9, ey + 20)), style(stroke=OUTLINE, sw=3.5)))
    for x in (CX - 16, CX + 16):
        out.append(path(P(("M", x - 8, ey - 15), ("Q", x, ey - 20 if happy else ey - 18, x + 8, ey - 15)), style(stroke=brows, sw=3.5)))
    out.append(path(P(("M", CX - 3, ey + 10), ("Q", CX, ey + 13, CX + 3, ey + 10)), style(stroke=dark(skin, 0.35), sw=2.5)))
    return out


def hearts(happy):
    if not happy:
        return []
    out = []
    for x, y, s, col in ((CX - 62, 60, 1.0, C.BUGANVILLA), (CX + 66, 44, 0.8, C.ROJO), (CX - 58, 20, 0.6, C.MAIZ)):
        d = P(("M", 0, 6), ("C", -14, -4, -8, -14, 0, -6), ("C", 8, -14, 14, -4, 0, 6), "Z")
        out.append(g([path(d, ol(col, sw=2.5))], transform=tr(x, y, s * 1.3)))
    out.append(path(rounded_star(CX + 60, 86, 9, 4, n=4, rot=-90, round_k=0.2), ol("#fff3a0", sw=2)))
    return out


def shadow():
    return [ellipse(CX, 270, 50, 9, style(fill=C.SOMBRA, op=0.2))]


# ---------------------------------------------------------------- the four figures

def _vueltiao(x, y):
    out = [ellipse(x, y + 4, 66, 15, ol("#f3e6c4"))]
    for rx, ry in ((56, 11), (46, 8)):
        out.append(ellipse(x, y + 4, rx, ry, style(stroke="#2b2018", sw=3)))
    crown = P(("M", x - 30, y + 2), ("C", x - 30, y - 40, x + 30, y - 40, x + 30, y + 2), "Z")
    out.append(path(crown, ol("#f3e6c4")))
    for k in range(3):
        yy = y - 6 - k * 9
        w = 29 - k * 3
        out.append(path(P(("M", x - w, yy), ("Q", x, yy + 5, x + w, yy)), style(stroke="#2b2018", sw=3)))
    return out


def turista_1(happy):
    """A tourist in a flowered shirt and a bucket hat, camera on his chest."""
    skin, shirt = "#f2c4a0", C.TURQUESA
    d = Doc(W, H)
    d.add(shadow(), legs("#c8b27a", "#fbf8ef", skin=skin, shorts=True))
    d.add(arm(shirt, skin, -1), arm(shirt, skin, 1, up=happy))
    d.add(torso(shirt))
    r = Rand("hibiscus")
    for x, y in ((CX - 24, 162), (CX + 20, 150), (CX + 24, 196), (CX - 18, 202)):
        for k in range(5):
            a = 2 * math.pi * k / 5
            d.add(circle(x + math.cos(a) * 5, y + math.sin(a) * 5, 4.5, style(fill=C.BUGANVILLA_L)))
        d.add(circle(x, y, 2.5, style(fill=C.MAIZ)))
    _ = r
    # camera on a strap
    d.add(path(P(("M", CX - 28, 138), ("L", CX - 6, 176), ("M", CX + 28, 138), ("L", CX + 6, 176)), style(stroke="#2b2b2b", sw=3)))
    d.add(rect(CX - 18, 170, 36, 24, ol("#3a3a3a"), rx=5))
    d.add(circle(CX, 182, 8, ol("#8aa0b8", sw=2.5)))
    d.add(circle(CX - 2, 180, 2.5, style(fill="#ffffff")))
    d.add(head(skin))
    d.add(path(P(("M", CX - 42, HEAD_Y - 4), ("C", CX - 44, HEAD_Y - 40, CX + 44, HEAD_Y - 40, CX + 42, HEAD_Y - 4),
                 ("C", CX + 30, HEAD_Y - 16, CX - 30, HEAD_Y - 16, CX - 42, HEAD_Y - 4), "Z"), ol("#d9773a")))
    d.add(face(skin, happy, brows="#b8602a"))
    for x, y in ((CX - 24, HEAD_Y + 14), (CX - 20, HEAD_Y + 19), (CX + 22, HEAD_Y + 15), (CX + 26, HEAD_Y + 19)):
        d.add(circle(x, y, 1.6, style(fill="#c9825a")))
    # bucket hat with the sunglasses on it
    d.add(path(P(("M", CX - 58, HEAD_Y - 22), ("C", CX - 40, HEAD_Y - 36, CX + 40, HEAD_Y - 36, CX + 58, HEAD_Y - 22),
                 ("C", CX + 40, HEAD_Y - 12, CX - 40, HEAD_Y - 12, CX - 58, HEAD_Y - 22), "Z"), ol("#e9dcb8")))
    d.add(path(P(("M", CX - 36, HEAD_Y - 28), ("C", CX - 34, HEAD_Y - 70, CX + 34, HEAD_Y - 70, CX + 36, HEAD_Y - 28), "Z"), ol("#e9dcb8")))
    d.add(path(P(("M", CX - 36, HEAD_Y - 34), ("Q", CX, HEAD_Y - 28, CX + 36, HEAD_Y - 34)), style(stroke="#b8a27a", sw=5)))
    for x in (CX - 14, CX + 14):
        d.add(ellipse(x, HEAD_Y - 44, 12, 8, ol("#2b2b2b", sw=2.5)))
        d.add(line(x - 6, HEAD_Y - 47, x - 1, HEAD_Y - 42, style(stroke="#ffffff", sw=2)))
    d.add(line(CX - 2, HEAD_Y - 45, CX + 2, HEAD_Y - 45, style(stroke="#2b2b2b", sw=3)))
    d.add(hearts(happy))
    return d


def turista_2(happy):
    """A backpacker with a cap and a blonde ponytail."""
    skin, shirt = "#f5d0b0", "#ff8a65"
    d = Doc(W, H)
    d.add(shadow())
    # backpack behind the shoulders
    d.add(rect(CX - 46, 140, 92, 64, ol("#4e8a4a"), rx=18))
    d.add(legs("#4f78b8", "#fbf8ef", skin=skin, shorts=True))
    d.add(arm(shirt, skin, -1), arm(shirt, skin, 1, up=happy))
    d.add(torso(shirt))
    d.add(path(P(("M", CX - 26, 140), ("L", CX - 22, 196), ("M", CX + 26, 140), ("L", CX + 22, 196)), style(stroke="#3d6e3a", sw=7)))
    d.add(polygon([(CX - 10, 168), (CX + 10, 168), (CX, 182)], style(fill="#fff3e0")))
    d.add(head(skin))
    # ponytail, fringe and cap
    d.add(path(P(("M", CX + 30, HEAD_Y - 26), ("C", CX + 70, HEAD_Y - 20, CX + 70, HEAD_Y + 30, CX + 56, HEAD_Y + 46),
                 ("C", CX + 56, HEAD_Y + 20, CX + 46, HEAD_Y, CX + 34, HEAD_Y - 6), "Z"), ol("#f2cf6a")))
    d.add(path(P(("M", CX - 42, HEAD_Y + 2), ("C", CX - 46, HEAD_Y - 30, CX + 46, HEAD_Y - 30, CX + 42, HEAD_Y + 2),
                 ("C", CX + 20, HEAD_Y - 14, CX - 20, HEAD_Y - 14, CX - 42, HEAD_Y + 2), "Z"), ol("#f2cf6a")))
    d.add(path(P(("M", CX - 40, HEAD_Y - 20), ("C", CX - 38, HEAD_Y - 62, CX + 38, HEAD_Y - 62, CX + 40, HEAD_Y - 20), "Z"), ol(C.BUGANVILLA)))
    d.add(path(P(("M", CX - 42, HEAD_Y - 20), ("C", CX - 60, HEAD_Y - 22, CX - 72, HEAD_Y - 14, CX - 70, HEAD_Y - 8),
                 ("C", CX - 56, HEAD_Y - 12, CX - 44, HEAD_Y - 12, CX - 36, HEAD_Y - 12), "Z"), ol(dark(C.BUGANVILLA, 0.12))))
    d.add(circle(CX, HEAD_Y - 54, 4, ol(dark(C.BUGANVILLA, 0.2), sw=2)))
    d.add(face(skin, happy, brows="#c9a04a", lashes=True))
    d.add(hearts(happy))
    return d


FIGURES = {"turista_1": turista_1, "turista_2": turista_2}
