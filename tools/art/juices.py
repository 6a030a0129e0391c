"""Juice glasses: pouring frames from empty to full, and each juice's icon
(the full glass beside its fruit, since many juices share a colour)."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, tr)
import palette as C

GLASS_W, GLASS_H = 90, 130
FRAMES = 5
ICON = 80

JUICE = {
    "corozo": "#b0283f", "guanabana": "#f4f0dc", "tamarindo": "#b07a3e", "copoazu": "#f1dca2",
    "araza": "#f3c93a", "camu_camu": "#d94a62", "borojo": "#7a4a30", "naidi": "#5a2260",
    "chontaduro": "#ef8f2f", "lulo": "#d5c94a", "mora": "#8e1f4a", "maracuya": "#f5b51c",
    "curuba": "#f59a64", "feijoa": "#c5d67a", "merey": "#f7a53b", "guayaba": "#f38ca0",
}

# glass geometry (canvas coordinates): rim at TOP, base at BOT
CX, TOP, BOT = GLASS_W / 2, 34, 120
RT, RB = 27, 20      # half widths at the rim and at the base
EY = 7               # ellipse half height of the rim


def write(w, cat):
    for j in cat["jugos"]:
        jid = j["id"]
        for f in range(FRAMES):
            w.put("juices/%s/vaso_%d.svg" % (jid, f), glass_doc(JUICE[jid], f))
        w.put("juices/%s/icono.svg" % jid, icon_doc(jid))


def _half(y):
    return RB + (RT - RB) * (BOT - y) / (BOT - TOP)


def glass_back():
    return [ellipse(CX, BOT + 4, RB + 8, 5, style(fill=C.SOMBRA, op=0.2)),
            path(P(("M", CX - RT, TOP), ("L", CX - RB, BOT), ("C", CX - RB, BOT + 7, CX + RB, BOT + 7, CX + RB, BOT),
                   ("L", CX + RT, TOP), "Z"), style(fill="#dff3f8", op=0.55)),
            ellipse(CX, TOP, RT - 2, EY - 1, style(fill="#c6e6ee", op=0.6))]


def juice_body(col, level):
    """The juice up to `level` (0..1 of the glass height)."""
    if level <= 0:
        return []
    y = BOT - (BOT - TOP - 8) * level
    h = _half(y) - 2
    out = [path(P(("M", CX - h, y), ("L", CX - RB + 2, BOT - 1), ("C", CX - RB + 2, BOT + 5, CX + RB - 2, BOT + 5, CX + RB - 2, BOT - 1),
                  ("L", CX + h, y), "Z"), style(fill=col)),
           path(P(("M", CX + h - 8, y + 4), ("L", CX + RB - 8, BOT - 2)), style(stroke=dark(col, 0.15), sw=5, sop=0.6)),
           ellipse(CX, y, h, EY * h / RT, style(fill=light(col, 0.25), stroke=dark(col, 0.25), sw=1.5))]
    return out


def glass_front():
    return [path(P(("M", CX - RT, TOP), ("L", CX - RB, BOT), ("C", CX - RB, BOT + 7, CX + RB, BOT + 7, CX + RB, BOT),
                   ("L", CX + RT, TOP)), style(stroke=OUTLINE, sw=3)),
            ellipse(CX, TOP, RT, EY, style(stroke=OUTLINE, sw=3)),
            path(P(("M", CX - RT + 7, TOP + 10), ("L", CX - RB + 5, BOT - 10)), style(stroke="#ffffff", sw=4, sop=0.85)),
            path(P(("M", CX - RT + 14, TOP + 12), ("L", CX - RB + 11, TOP + 30)), style(stroke="#ffffff", sw=2.5, sop=0.7))]


def stream(col, level, frame):
    """The pour: a ribbon of juice falling from the jug above."""
    y = BOT - (BOT - TOP - 8) * level
    wob = 2 if frame % 2 else -2
    d = P(("M", CX - 4, 0), ("C", CX - 4 + wob, y * 0.4, CX - 3 - wob, y * 0.7, CX - 3, y),
          ("L", CX + 3, y), ("C", CX + 3 - wob, y * 0.7, CX + 4 + wob, y * 0.4, CX + 4, 0), "Z")
    out = [path(d, ol(col, sw=2)),
           path(P(("M", CX - 1, 4), ("L", CX - 1, y - 6)), style(stroke=light(col, 0.4), sw=1.5))]
    for dx, dy in ((-12, -6), (11, -8), (-6, -12)):
        out.append(circle(CX + dx, y + dy, 2.6, ol(col, sw=1.2)))
    return out


def ready_garnish(col):
    """Full glass: foam, a straw and a fruit slice. A glass with a straw is
    ready to serve."""
    y = TOP + 8
    out = [path(P(("M", CX + 4, y), ("L", CX + 16, TOP - 26), ("L", CX + 30, TOP - 30)), style(stroke=OUTLINE, sw=8)),
           path(P(("M", CX + 4, y), ("L", CX + 16, TOP - 26), ("L", CX + 30, TOP - 30)), style(stroke=C.BUGANVILLA, sw=4)),
           path(P(("M", CX + 8, y - 8), ("L", CX + 12, TOP - 16)), style(stroke="#ffffff", sw=2))]
    # lime wheel on the rim
    lx, ly = CX - RT + 4, TOP - 2
    out += [circle(lx, ly, 11, ol("#6cb83f", sw=2.5)), circle(lx, ly, 7.5, style(fill="#d9f08a"))]
    for k in range(6):
        a = 2 * math.pi * k / 6
        out.append(line(lx, ly, lx + math.cos(a) * 7, ly + math.sin(a) * 7, style(stroke="#f3fbd0", sw=1.5)))
    return out


def glass_doc(col, frame):
    d = Doc(GLASS_W, GLASS_H)
    levels = (0.0, 0.3, 0.6, 0.85, 1.0)
    lv = levels[frame]
    d.add(glass_back(), juice_body(col, lv))
    if frame == FRAMES - 1:
        y = BOT - (BOT - TOP - 8)
        d.add(ellipse(CX, y, _half(y) - 2, EY - 1, style(fill=light(col, 0.55), stroke=dark(col, 0.2), sw=1.5)))
    d.add(glass_front())
    if 0 < frame < FRAMES - 1:
        d.add(stream(col, lv, frame))
    if frame == FRAMES - 1:
        d.add(ready_garnish(col))
    return d


def empty_glass():
    d = Doc(GLASS_W, GLASS_H)
    d.add(glass_back(), glass_front())
    return d


def icon_doc(jid):
    d = Doc(ICON, ICON)
    d.add(ellipse(40, 70, 30, 6, style(fill=C.SOMBRA, op=0.18)))
    inner = glass_back() + juice_body(JUICE[jid], 1.0) + glass_front() + ready_garnish(JUICE[jid])
    d.add(g(inner, transform="translate(10 2) scale(0.55)"))
    d.add(g(FRUITS[jid](), transform=tr(56, 54, 0.75)))
    return d


# ---------------------------------------------------------------- fruits

def _leafy(x, y, rot=-30, col="#4e9a3a", L=18, W=7):
    d = P(("M", 0, 0), ("C", L * 0.3, -W, L * 0.7, -W, L, 0), ("C", L * 0.7, W, L * 0.3, W, 0, 0), "Z")
    return g([path(d, ol(col, sw=2)), line(1, 0, L - 3, 0, style(stroke=dark(col, 0.3), sw=1.2))], transform=tr(x, y, rot=rot))


def _round(skin, r=16, hi=True):
    out = [circle(0, 0, r, ol(skin))]
    if hi:
        out.append(ellipse(-r * 0.35, -r * 0.4, r * 0.3, r * 0.2, style(fill=light(skin, 0.5))))
    return out


def _half_cut(skin, flesh, seeds=None, r=15, x=0, y=0, seed="s"):
    out = [circle(x, y, r, ol(skin)), circle(x, y, r - 3.5, style(fill=flesh))]
    if seeds:
        rr = Rand(seed)
        for _ in range(9):
            a, d = rr.f(0, 6.28), rr.f(2, r - 7)
            out.append(ellipse(x + math.cos(a) * d, y + math.sin(a) * d, 1.8, 1.2, style(fill=seeds)))
    return out


def _cluster(col, n=4, r=8, spread=9, seed="cl"):
    rr = Rand(seed)
    pts = [(rr.f(-spread, spread), rr.f(-spread * 0.6, spread * 0.8)) for _ in range(n)]
    pts.sort(key=lambda p: p[1])
    out = [path(P(("M", 0, -spread - 6), ("C", -2, -spread, 2, -4, 0, 0)), style(stroke="#6b4a2b", sw=2.5))]
    for x, y in pts:
        out.append(circle(x, y, r, ol(col, sw=2)))
        out.append(circle(x - r * 0.35, y - r * 0.35, r * 0.25, style(fill=light(col, 0.5))))
    return out


def f_corozo():
    return _cluster("#9c1f35", n=5, r=7, spread=10, seed="coro")


def f_guanabana():
    out = [path(smooth([(-16, 6), (-12, -12), (4, -18), (16, -6), (14, 10), (0, 18)]), ol("#5a9e3a"))]
    rr = Rand("gua")
    for _ in range(10):
        x, y = rr.f(-11, 11), rr.f(-12, 12)
        out.append(path(P(("M", x - 2, y + 1), ("L", x, y - 3), ("L", x + 2, y + 1)), style(stroke="#2f6b2a", sw=1.6)))
    out += [ellipse(10, 10, 9, 7, ol("#f6f3e6", sw=2)), circle(9, 9, 1.6, style(fill=OUTLINE)), circle(13, 12, 1.6, style(fill=OUTLINE))]
    return out


def f_tamarindo():
    d = P(("M", -20, 6), ("C", -16, -8, -4, -2, 0, -8), ("C", 6, -14, 14, -8, 20, -12), ("C", 24, -6, 18, 2, 10, 2),
          ("C", 4, 8, -6, 4, -10, 10), ("C", -14, 14, -20, 12, -20, 6), "Z")
    return [path(d, ol("#a0703e")), path(P(("M", -12, 4), ("C", -4, 0, 6, -4, 14, -6)), style(stroke="#7a4a2a", sw=1.5))]


def f_copoazu():
    return [ellipse(-4, 0, 18, 13, ol("#7a4f2c")), ellipse(-9, -5, 6, 3, style(fill="#9c6b44")),
            g(_half_cut("#7a4f2c", "#f4e6b8", seeds=None, r=11), transform=tr(12, 8))]


def f_araza():
    return _round("#f2c230", 15) + [path(P(("M", 0, -15), ("l", 2, -5)), style(stroke="#6b4a2b", sw=2.5)), _leafy(2, -18, -20)]


def f_camu_camu():
    return [g(_round("#b3263f", 8), transform=tr(-8, 4)), g(_round("#d4384f", 8), transform=tr(7, 6)),
            g(_round("#9a1f38", 7), transform=tr(0, -6)), _leafy(4, -12, -40)]


def f_borojo():
    return _round("#6b4a2b", 16) + [circle(0, -14, 3, ol("#4a3220", sw=1.5)), ellipse(6, 4, 6, 4, style(fill="#8a6240", op=0.7))]


def f_naidi():
    out = [path(P(("M", -16, -14), ("C", -4, -8, 6, 0, 16, 12)), style(stroke="#6b4a2b", sw=2.5))]
    for x, y in ((-10, -6), (-2, 0), (6, 6), (-6, 6), (2, 12), (10, 14), (-12, 2)):
        out.append(circle(x, y, 5, ol("#3d1a45", sw=1.8)))
        out.append(circle(x - 1.5, y - 1.5, 1.3, style(fill="#9a6aa6")))
    return out


def f_chontaduro():
    out = []
    for x, y, rot in ((-10, 4, -20), (8, 6, 20), (0, -6, 0)):
        out.append(g([ellipse(0, 0, 9, 11, ol("#e8572a", sw=2)), ellipse(-3, -4, 3, 2, style(fill="#ffa070")),
                      path(P(("M", -4, -10), ("L", 0, -14), ("L", 4, -10)), ol("#6b8a3a", sw=1.5))], transform=tr(x, y, rot=rot)))
    return out


def f_lulo():
    return [g(_round("#f29a1f", 14), transform=tr(-8, -2)), path(P(("M", -12, -15), ("l", 4, 4), ("l", 4, -4)), style(stroke="#4e8a2a", sw=2.5)),
            g(_half_cut("#f29a1f", "#b8d24a", seeds="#f7f0c0", r=12, seed="lulo"), transform=tr(10, 8))]


def f_mora():
    out = []
    for k, (x, y) in enumerate(((-6, -8), (2, -9), (-9, -1), (-1, -1), (7, -2), (-5, 6), (3, 6), (-1, 12))):
        out.append(circle(x, y, 5, ol("#4a1030" if k % 2 else "#6a1840", sw=1.6)))
        out.append(circle(x - 1.5, y - 1.5, 1.3, style(fill="#c06090")))
    out.append(_leafy(2, -14, -60, L=16, W=6))
    return out


def f_maracuya():
    return [g(_round("#7a3a8a", 14), transform=tr(-8, -4)),
            g(_half_cut("#e9b51c", "#f5d23a", seeds=OUTLINE, r=13, seed="mar"), transform=tr(9, 7))]


def f_curuba():
    return [g([ellipse(0, 0, 22, 9, ol("#f2c33a")), ellipse(-8, -3, 7, 2.5, style(fill="#fbe38a")),
               path(P(("M", 22, 0), ("l", 5, -3)), style(stroke="#6b4a2b", sw=2.5))], transform=tr(0, 0, rot=-25))]


def f_feijoa():
    return [g([ellipse(0, 0, 16, 11, ol("#4f8a34")), ellipse(-6, -4, 5, 2.5, style(fill="#7fb85a"))], transform=tr(-6, -4, rot=-20)),
            g(_half_cut("#4f8a34", "#f3ecc8", seeds="#c9b98a", r=10, seed="fei"), transform=tr(10, 8))]


def f_merey():
    apple = P(("M", -12, -6), ("C", -14, 10, -6, 18, 0, 18), ("C", 6, 18, 14, 10, 12, -6), ("C", 6, -10, -6, -10, -12, -6), "Z")
    nut = P(("M", -8, -8), ("C", -10, -20, 6, -22, 8, -14), ("C", 4, -14, 0, -10, 2, -6), ("C", -2, -6, -6, -6, -8, -8), "Z")
    return [path(apple, ol("#f06a2a")), ellipse(-5, 2, 3, 5, style(fill="#ff9a5a")), path(nut, ol("#9a8a5a", sw=2.5))]


def f_guayaba():
    return [g(_round("#b8cf5a", 14), transform=tr(-8, -3)),
            g(_half_cut("#b8cf5a", "#f37a8c", seeds="#fde0c0", r=12, seed="guay"), transform=tr(10, 8))]


FRUITS = {k[2:]: v for k, v in globals().items() if k.startswith("f_")}
