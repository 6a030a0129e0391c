"""Side ingredients: the button/hint icon (80x80) and the piece that sits on a
plate (centred at 0,0, about 50 px wide)."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, tr)
import palette as C
import food

ICON = 80


def write(w, cat):
    for s in cat["ingredientes"]:
        w.put("ingredients/%s.svg" % s["id"], icon(s["id"]))


def icon(sid):
    d = Doc(ICON, ICON)
    d.add(ellipse(40, 68, 28, 7, style(fill=C.SOMBRA, op=0.18)))
    d.add(g(ICONS[sid](), transform=tr(40, 40)))
    return d


def on_plate(sid, x, y, s=1.0):
    return g(PLATE[sid](), transform=tr(x, y, s))


# ---------------------------------------------------------------- pieces

def _egg(x, y, s=1.0, rot=0):
    d = P(("M", 0, -24), ("C", 14, -24, 20, 0, 18, 10), ("C", 16, 22, -16, 22, -18, 10),
          ("C", -20, 0, -14, -24, 0, -24), "Z")
    return g([path(d, ol("#f3dcbc")),
              path(P(("M", 8, 12), ("C", 14, 8, 15, 0, 13, -6)), style(stroke="#dcb98f", sw=3)),
              ellipse(-7, -8, 4, 7, style(fill="#fff6e8"))], transform=tr(x, y, s, rot))


def huevo_icon():
    return [_egg(12, 6, 0.9, 12), _egg(-8, 0, 1.1, -8)]


def huevo_plate():
    return [food.fried_egg(0, 0, 1.0)]


def _wedge(s=1.0):
    top = [(-26, -6), (22, -20), (28, -6)]
    out = [polygon([(-26, -6), (28, -6), (28, 14), (-26, 14)], ol("#f5e6b8")),
           polygon(top, ol("#fff7dc")),
           polygon([(22, -20), (28, -6), (28, 14), (22, 2)], ol("#eedb9e"))]
    for hx, hy, r in ((-12, 4, 3.5), (4, 8, 2.5), (14, 2, 3)):
        out.append(ellipse(hx, hy, r, r * 0.8, style(fill="#e5cf8c", stroke="#d4b96f", sw=1)))
    out.append(line(-20, -2, 18, -2, style(stroke="#ffffff", sw=2.5, sop=0.8)))
    return g(out, transform=tr(0, 0, s))


def queso_icon():
    return [g([_wedge(1.15)], transform=tr(0, 4))]


def queso_plate():
    return [_wedge(0.8)]


def coco_icon():
    shell, shell_d = "#8a5a35", "#6b4226"
    out = [circle(12, -10, 18, ol(shell)),
           path(P(("M", 4, -22), ("l", 4, 6), ("M", 14, -26), ("l", 2, 6), ("M", 24, -18), ("l", -2, 5)), style(stroke=shell_d, sw=2)),
           circle(6, -16, 2.2, style(fill=OUTLINE)), circle(13, -19, 2.2, style(fill=OUTLINE)), circle(10, -11, 2.2, style(fill=OUTLINE))]
    # the open half in front
    out += [path(P(("M", -30, 2), ("C", -30, 30, 14, 30, 14, 2), "Z"), ol(shell)),
            ellipse(-8, 2, 22, 9, ol("#fffdf5")),
            ellipse(-8, 3, 15, 5, style(fill="#f1ece0")),
            path(P(("M", -24, 10), ("l", 4, 6), ("M", -12, 14), ("l", 2, 6), ("M", 2, 12), ("l", -2, 6)), style(stroke=shell_d, sw=2))]
    return out


def coco_plate():
    out = []
    for k, (x, y, rot) in enumerate(((-10, 0, -15), (10, -4, 20), (2, 8, 5))):
        out.append(g([path(P(("M", -12, 4), ("C", -10, -8, 10, -8, 12, 4), "Z"), ol("#fffdf5")),
                      path(P(("M", -12, 4), ("L", 12, 4)), style(stroke="#7a4a2a", sw=4))], transform=tr(x, y, rot=rot)))
    return out


def _patacon(x, y, s, seed):
    ck = food.Cook("cocinado")
    out = [blob(0, 4, 26, 14, ol("#c98a2e"), wob=0.12, n=10, seed=seed + "s"),
           blob(0, 0, 26, 14, ol("#f0b845"), wob=0.12, n=10, seed=seed)]
    for k in (-12, 0, 12):
        out.append(path(P(("M", k - 6, -8), ("L", k + 6, 8)), style(stroke="#d3962f", sw=2.5)))
        out.append(path(P(("M", k + 6, -8), ("L", k - 6, 8)), style(stroke="#d3962f", sw=2.5)))
    out += food.shine(ck, -6, -8, 18)
    return g(out, transform=tr(x, y, s))


def patacon_icon():
    return [_patacon(6, 8, 1.05, "p1"), _patacon(-6, -6, 1.05, "p2")]


def patacon_plate():
    return [_patacon(4, 4, 0.8, "p3"), _patacon(-4, -4, 0.8, "p4")]


def _lime_half(x, y, s=1.0):
    out = [circle(0, 0, 18, ol("#5aa83a")), circle(0, 0, 14, style(fill="#d9f08a")), circle(0, 0, 3, style(fill="#f3fbd0"))]
    for k in range(8):
        a = 2 * math.pi * k / 8
        out.append(line(math.cos(a) * 3, math.sin(a) * 3, math.cos(a) * 13, math.sin(a) * 13, style(stroke="#f3fbd0", sw=2)))
    return g(out, transform=tr(x, y, s))


def limon_icon():
    whole = [ellipse(10, -8, 20, 17, ol("#6cb83f")), ellipse(4, -14, 7, 4, style(fill="#a5dc74")),
             path(P(("M", 28, -12), ("l", 5, -3)), style(stroke=OUTLINE, sw=3))]
    return whole + [_lime_half(-10, 8, 1.15)]


def limon_plate():
    d = P(("M", -16, 4), ("C", -14, -14, 14, -14, 16, 4), "Z")
    return [path(d, ol("#5aa83a")), path(P(("M", -12, 2), ("C", -10, -9, 10, -9, 12, 2), "Z"), style(fill="#d9f08a")),
            line(0, 2, 0, -8, style(stroke="#f3fbd0", sw=2)), line(0, 2, -7, -5, style(stroke="#f3fbd0", sw=2)),
            line(0, 2, 7, -5, style(stroke="#f3fbd0", sw=2))]


def _bowl(x, y, rx, ry, col, inside, s=1.0):
    """A small wooden/clay bowl; returns (back, front) so a filling goes between."""
    back = [ellipse(x, y, rx, ry, ol(col)), ellipse(x, y + 1, rx - 4, ry - 3, style(fill=inside))]
    front = [path(P(("M", x - rx, y), ("C", x - rx, y + ry * 3.2, x + rx, y + ry * 3.2, x + rx, y), ("C", x + rx * 0.7, y + ry * 1.1, x - rx * 0.7, y + ry * 1.1, x - rx, y), "Z"), ol(col)),
             path(P(("M", x - rx * 0.7, y + ry * 1.4), ("C", x - rx * 0.5, y + ry * 2.1, x - rx * 0.2, y + ry * 2.3, x, y + ry * 2.35)), style(stroke=light(col, 0.3), sw=3))]
    return back, front


def _granule_pile(x, y, rx, ry, col, seed, n=40):
    out = [blob(x, y, rx, ry, ol(col), wob=0.1, n=9, seed=seed)]
    r = Rand(seed)
    for _ in range(n):
        a = r.f(0, 6.28)
        rr = math.sqrt(r.f(0, 0.9))
        out.append(circle(x + math.cos(a) * rx * rr * 0.9, y + math.sin(a) * ry * rr * 0.8, 1.6, style(fill=dark(col, 0.22))))
    return out


def farina_icon():
    back, front = _bowl(0, 2, 30, 10, "#a8703f", "#6b4226")
    pile = _granule_pile(0, -4, 24, 14, "#f2c744", "far")
    return back + pile + front


def farina_plate():
    return _granule_pile(0, 0, 20, 11, "#f2c744", "farp", n=26)


def _chili(x, y, s, rot, col, stem=C.PLATANO_D):
    d = P(("M", -4, -20), ("C", 10, -18, 12, 4, 2, 22), ("C", 0, 24, -2, 20, -2, 16), ("C", -2, 2, -10, -12, -4, -20), "Z")
    return g([path(d, ol(col)), path(P(("M", 0, -14), ("C", 4, -8, 4, 0, 2, 6)), style(stroke=light(col, 0.4), sw=2.5)),
              path(P(("M", -4, -20), ("C", -4, -26, 0, -28, 4, -30)), style(stroke=stem, sw=4))], transform=tr(x, y, s, rot))


def aji_icon():
    return [_chili(-10, 2, 1.2, -25, C.ROJO), _chili(10, 0, 1.15, 20, "#f07b22"), _chili(0, 6, 1.0, 0, "#5aa83a")]


def aji_plate():
    back, front = _bowl(0, -2, 16, 6, C.BLANCO, "#c7352c")
    bits = [circle(-5, -3, 1.8, style(fill="#6cb83f")), circle(4, -2, 1.8, style(fill="#f3e07a")), circle(0, -4, 1.6, style(fill="#6cb83f"))]
    return back + bits + front


def bijao_icon():
    return [food.leaf(0, 2, 74, 26, "#3f9a4b", rot=-30), path(P(("M", 26, -20), ("l", 10, -10)), style(stroke="#2f7a38", sw=4))]


def bijao_plate():
    return [food.leaf(0, 0, 50, 16, "#3f9a4b", rot=-10)]


def yuca_icon():
    bark, flesh = "#8a5a35", "#fbf4de"
    d = P(("M", -30, -8), ("C", -10, -22, 18, -16, 30, -2), ("C", 20, 12, -6, 18, -26, 8), "Z")
    return [g([path(d, ol(bark)),
               path(P(("M", -16, -8), ("C", -4, -12, 8, -10, 18, -4)), style(stroke=light(bark, 0.3), sw=2.5)),
               ellipse(-28, 0, 6, 9, ol(flesh)), circle(-28, 0, 2, style(fill="#e6d8a8"))], transform=tr(0, 0, rot=-15)),
            g([rect(-10, -8, 26, 18, ol(flesh), rx=6), rect(-10, -8, 26, 5, style(fill="#e2d3a5"), rx=3)], transform=tr(4, 20, rot=8))]


def yuca_plate():
    flesh = "#fbf4de"
    return [g([rect(-14, -8, 28, 16, ol(flesh), rx=6), line(-8, -2, 8, -2, style(stroke="#e6d8a8", sw=2))], transform=tr(-6, 2, rot=-10)),
            g([rect(-12, -7, 24, 14, ol("#f6edce"), rx=6)], transform=tr(8, -6, rot=14))]


def _sprig(x, y, s, rot, col="#4fa33a"):
    out = [path(P(("M", 0, 20), ("C", 0, 8, 2, -4, 0, -16)), style(stroke="#6a9a3a", sw=2.5))]
    for lx, ly, r in ((0, -18, 7), (-7, -10, 6), (7, -8, 6), (-6, 0, 5), (6, 2, 5)):
        out.append(blob(lx, ly, r, r * 0.8, ol(col, sw=2), wob=0.2, n=7, seed="cil%d%d" % (lx, ly)))
    return g(out, transform=tr(x, y, s, rot))


def cilantro_icon():
    return [_sprig(-10, 4, 1.3, -18), _sprig(10, 2, 1.3, 16, "#5fb648"), _sprig(0, 0, 1.4, 0, "#47983a"),
            rect(-8, 18, 16, 6, ol(C.BUGANVILLA, sw=2), rx=3)]


def cilantro_plate():
    return [_sprig(-6, 0, 0.7, -30), _sprig(6, 0, 0.7, 30, "#5fb648")]


def _rice(x, y, rx, ry, seed):
    return [blob(x, y, rx, ry, ol("#fffdf7"), wob=0.08, n=9, seed=seed),
            path(P(("M", x - rx * 0.7, y + ry * 0.4), ("C", x - rx * 0.2, y + ry * 0.9, x + rx * 0.4, y + ry * 0.8, x + rx * 0.8, y + ry * 0.2)),
                 style(stroke="#e9e0cc", sw=3))] + food.grains(x, y - ry * 0.1, rx * 0.75, ry * 0.6, 16, "#f4efe2", seed, 2.6)


def arroz_icon():
    back, front = _bowl(0, 4, 30, 10, C.TURQUESA, "#e9e0cc")
    return back + _rice(0, -4, 24, 15, "ari") + front


def arroz_plate():
    return _rice(0, 0, 22, 13, "arp")


def _avocado_half(x, y, s, rot):
    d = P(("M", 0, -24), ("C", 12, -24, 20, 4, 18, 12), ("C", 14, 24, -14, 24, -18, 12), ("C", -20, 4, -12, -24, 0, -24), "Z")
    d2 = P(("M", 0, -19), ("C", 9, -19, 14, 4, 13, 10), ("C", 10, 19, -10, 19, -13, 10), ("C", -14, 4, -9, -19, 0, -19), "Z")
    return g([path(d, ol("#2f6b2a")), path(d2, style(fill="#d9ec8a")),
              path(P(("M", -10, 10), ("C", -8, 16, 8, 16, 10, 10)), style(stroke="#b8d66a", sw=3)),
              circle(0, 6, 8, ol("#8a5a35")), circle(-2, 4, 2.5, style(fill="#b5845a"))], transform=tr(x, y, s, rot))


def aguacate_icon():
    return [_avocado_half(0, 2, 1.3, 15)]


def aguacate_plate():
    out = []
    for k in range(4):
        out.append(g([path(P(("M", -4, 12), ("C", -8, 0, -4, -12, 2, -14), ("C", 6, -8, 6, 4, 4, 12), "Z"), ol("#d9ec8a", sw=2)),
                      path(P(("M", 2, -14), ("C", 6, -8, 6, 4, 4, 12)), style(stroke="#2f6b2a", sw=3))],
                     transform=tr(-10 + k * 7, 0, rot=-30 + k * 20)))
    return out


def _chicharron(x, y, s):
    skin, meat_c = "#e8a640", "#a5582e"
    top = P(("M", -28, -2), ("C", -24, -14, -14, -10, -10, -14), ("C", -4, -20, 4, -12, 10, -16), ("C", 18, -20, 24, -10, 28, -4),
            ("L", 28, 2), ("L", -28, 4), "Z")
    out = [path(P(("M", -28, 0), ("L", 28, -2), ("C", 30, 8, 26, 14, 20, 16), ("L", -20, 16), ("C", -28, 14, -30, 8, -28, 0), "Z"), ol(meat_c)),
           path(P(("M", -22, 8), ("L", 22, 7)), style(stroke="#f0d3b0", sw=3)),
           path(top, ol(skin))]
    for bx in (-18, -4, 12):
        out.append(circle(bx, -8, 2.5, style(fill="#ffd27a")))
    return g(out, transform=tr(x, y, s))


def chicharron_icon():
    return [_chicharron(0, 2, 1.25)]


def chicharron_plate():
    return [_chicharron(0, 0, 0.85)]


def _cob(x, y, s, rot, husk=True, length=44):
    L = length
    out = []
    if husk:
        out.append(path(P(("M", L / 2 - 4, 0), ("C", L / 2 + 10, -18, L / 2 + 22, -12, L / 2 + 26, -16),
                          ("C", L / 2 + 18, -2, L / 2 + 12, 8, L / 2 - 2, 8), "Z"), ol("#9bc45a")))
        out.append(path(P(("M", L / 2 - 4, 0), ("C", L / 2 + 14, 8, L / 2 + 20, 18, L / 2 + 26, 16),
                          ("C", L / 2 + 12, 12, L / 2 + 4, 10, L / 2 - 6, 8), "Z"), ol("#7fae45")))
    out.append(rect(-L / 2, -11, L, 22, ol(C.MAIZ), rx=10))
    for i in range(int(L / 8)):
        for j in range(3):
            out.append(ellipse(-L / 2 + 6 + i * 8, -6 + j * 6, 3.2, 2.5, style(fill=C.MAIZ_L if (i + j) % 2 == 0 else "#f3b92c")))
    return g(out, transform=tr(x, y, s, rot))


def mazorca_icon():
    return [_cob(-6, 0, 1.15, -30)]


def mazorca_plate():
    return [_cob(0, 0, 0.65, -15, husk=False, length=36)]


def _dollop(x, y, s):
    d = P(("M", -18, 6), ("C", -20, -4, -10, -8, -6, -8), ("C", -6, -16, 6, -18, 6, -10), ("C", 12, -14, 16, -6, 12, -2),
          ("C", 22, 0, 20, 8, 14, 8), "Z")
    return g([path(d, ol("#fffdf5")), path(P(("M", -8, -2), ("C", -2, -6, 4, -4, 8, -2)), style(stroke="#ece4d2", sw=2.5))], transform=tr(x, y, s))


def crema_icon():
    back, front = _bowl(0, 6, 28, 9, "#3c64a8", "#fffdf5")
    return back + [_dollop(0, 0, 1.2)] + front


def crema_plate():
    return [_dollop(0, 0, 0.9)]


def _capers(x, y, n, seed, spread=14):
    r = Rand(seed)
    out = []
    for _ in range(n):
        cx, cy = x + r.f(-spread, spread), y + r.f(-spread * 0.5, spread * 0.5)
        out.append(circle(cx, cy, 4, ol("#7d9a3a", sw=1.8)))
        out.append(circle(cx - 1.2, cy - 1.2, 1.3, style(fill="#c5d98a")))
    return out


def alcaparras_icon():
    back, front = _bowl(0, 6, 28, 9, C.BLANCO, "#8aa64a")
    return back + _capers(0, 2, 11, "capi", 16) + front


def alcaparras_plate():
    back, front = _bowl(0, -2, 15, 5, C.BLANCO, "#8aa64a")
    return back + _capers(0, -3, 5, "capp", 8) + front


ICONS = {k[:-5]: v for k, v in globals().items() if k.endswith("_icon")}
PLATE = {k[:-6]: v for k, v in globals().items() if k.endswith("_plate")}
