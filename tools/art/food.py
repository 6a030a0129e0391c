"""Food pieces drawn in any cooking state.

A Cook carries the state and turns a pair of colours (raw, cooked) into the
state's tone: raw is pale, cooking in between, cooked golden, burnt close to
charcoal. Shapes add their own state cues: shine when cooked, cracks and char
when burnt, so a state reads without colour.
"""
import math
from svgkit import (ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, blob_pts, tr)
import palette as C

STATES = ("crudo", "cocinando", "cocinado", "quemado")
CHAR = "#2b1b13"


class Cook:
    def __init__(self, st):
        self.st = st
        self.raw = st == "crudo"
        self.cooking = st == "cocinando"
        self.cooked = st == "cocinado"
        self.burnt = st == "quemado"

    def c(self, raw, cooked, burnt=None):
        # The tones also part in grey (a colour-blind player, a dim phone in the sun): raw is
        # pale and light, cooking clearly darker, cooked golden and light again (it also shines
        # and glows), burnt close to charcoal.
        if self.raw:
            return light(raw, 0.3)
        if self.cooking:
            return dark(mix(raw, cooked, 0.5), 0.3)
        if self.cooked:
            return light(cooked, 0.08)
        return burnt or mix(cooked, CHAR, 0.74)

    def edge(self, raw, cooked):
        """Slightly darker rim colour (crispy edges once cooked)."""
        return dark(self.c(raw, cooked), 0.18 if not self.raw else 0.08)


def shade(col, t=0.22):
    return style(fill=dark(col, t))


def crack(x, y, size, seed):
    r = Rand(seed)
    pts = [(x, y)]
    for k in range(4):
        pts.append((pts[-1][0] + r.f(0.3, 0.6) * size * (1 if k % 2 == 0 else 0.7),
                    pts[-1][1] + r.f(-0.45, 0.45) * size))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    return [path(d, style(stroke="#120904", sw=3)), path(d, style(stroke="#ff7a2a", sw=1, sop=0.8))]


def cracks(ck, spots, seed="c"):
    if not ck.burnt:
        return []
    out = []
    for i, (x, y, s) in enumerate(spots):
        out += crack(x, y, s, "%s%d" % (seed, i))
    return out


def char_spots(ck, spots, seed="ch"):
    if not ck.burnt:
        return []
    return [blob(x, y, r, r * 0.7, style(fill="#140a05", op=0.8), seed="%s%d" % (seed, i), n=6)
            for i, (x, y, r) in enumerate(spots)]


def shine(ck, x, y, w, rot=-20):
    """A curved white highlight; only a cooked dish shines."""
    if not ck.cooked:
        return []
    a = math.radians(rot)
    dx, dy = math.cos(a) * w / 2, math.sin(a) * w / 2
    return [path(P(("M", x - dx, y - dy), ("Q", x, y - w * 0.25, x + dx, y + dy)), style(stroke="#fffbe8", sw=3.5, sop=0.9))]


def sparkle(x, y, r):
    """Four-point star: the 'ready' sign, added to every cooked dish."""
    k = r * 0.28
    d = P(("M", x, y - r), ("Q", x + k, y - k, x + r, y), ("Q", x + k, y + k, x, y + r),
          ("Q", x - k, y + k, x - r, y), ("Q", x - k, y - k, x, y - r), "Z")
    return path(d, ol("#fff7c2", sw=2))


def grill(ck, x, y, w, n=3, gap=12, rot=-30, col=None):
    if ck.raw:
        return []
    a = math.radians(rot)
    out = []
    col = col or ("#7a4420" if ck.cooked else ("#a8703f" if ck.cooking else "#0d0603"))
    for k in range(n):
        ox = (k - (n - 1) / 2.0) * gap
        cx, cy = x + ox, y
        out.append(line(cx - math.cos(a) * w / 2, cy - math.sin(a) * w / 2,
                        cx + math.cos(a) * w / 2, cy + math.sin(a) * w / 2, style(stroke=col, sw=3.5, sop=0.85)))
    return out


# ---------------------------------------------------------------- pieces

def fish(ck, x, y, L, H, skin, belly, flip=False, scored=True, stripe=None, dots=None, rot=0):
    """A whole fish seen from the side, head to the left (or right)."""
    body_c = ck.c(*skin)
    belly_c = ck.c(*belly)
    fin_c = dark(body_c, 0.15)
    pts = [(-0.5, 0.04), (-0.4, -0.36), (-0.12, -0.5), (0.18, -0.4), (0.33, -0.14), (0.33, 0.12),
           (0.18, 0.36), (-0.12, 0.46), (-0.4, 0.32)]
    body = smooth([(px * L, py * H) for px, py in pts])
    bell = smooth([(px * L, py * H) for px, py in [(-0.44, 0.12), (-0.1, 0.16), (0.3, 0.08), (0.18, 0.34), (-0.12, 0.44), (-0.38, 0.3)]])
    tail = P(("M", 0.3 * L, 0), ("C", 0.4 * L, -0.2 * H, 0.46 * L, -0.44 * H, 0.54 * L, -0.46 * H),
             ("C", 0.5 * L, -0.2 * H, 0.5 * L, 0.2 * H, 0.54 * L, 0.46 * H),
             ("C", 0.46 * L, 0.44 * H, 0.4 * L, 0.2 * H, 0.3 * L, 0), "Z")
    dorsal = P(("M", -0.2 * L, -0.47 * H), ("C", -0.1 * L, -0.72 * H, 0.12 * L, -0.7 * H, 0.2 * L, -0.42 * H), "Z")
    ventral = P(("M", -0.02 * L, 0.44 * H), ("C", 0.02 * L, 0.62 * H, 0.12 * L, 0.6 * H, 0.14 * L, 0.38 * H), "Z")
    out = [path(dorsal, ol(fin_c)), path(ventral, ol(fin_c)), path(tail, ol(fin_c)),
           path(P(("M", 0.36 * L, -0.1 * H), ("L", 0.48 * L, -0.3 * H)), style(stroke=dark(fin_c, 0.2), sw=2)),
           path(P(("M", 0.36 * L, 0.1 * H), ("L", 0.48 * L, 0.3 * H)), style(stroke=dark(fin_c, 0.2), sw=2)),
           path(body, ol(body_c)),
           path(bell, style(fill=belly_c))]
    if stripe:
        sc = ck.c(*stripe)
        out.append(path(smooth([(-0.36 * L, -0.02 * H), (0, -0.08 * H), (0.3 * L, -0.02 * H), (0, 0.06 * H)]), style(fill=sc, op=0.85)))
    if dots and not ck.burnt:
        r = Rand("dots%d" % L)
        for _ in range(9):
            out.append(circle(r.f(-0.25, 0.25) * L, r.f(-0.35, -0.1) * H, 1.8, style(fill=dark(body_c, 0.45))))
    # gill, eye, cuts
    out.append(path(P(("M", -0.26 * L, -0.3 * H), ("C", -0.2 * L, -0.1 * H, -0.2 * L, 0.12 * H, -0.27 * L, 0.28 * H)),
                    style(stroke=dark(body_c, 0.35), sw=2.5)))
    if scored and not ck.raw:
        for sx in (-0.06, 0.06, 0.18):
            out.append(path(P(("M", sx * L, -0.32 * H), ("C", (sx + 0.04) * L, -0.12 * H, (sx + 0.04) * L, 0.06 * H, sx * L, 0.22 * H)),
                            style(stroke=dark(body_c, 0.35), sw=2.5)))
    ex, ey, er = -0.36 * L, -0.1 * H, 0.1 * H
    if ck.burnt:
        out.append(circle(ex, ey, er, ol("#d9d3cc", sw=2)))
        out.append(line(ex - er * 0.6, ey - er * 0.6, ex + er * 0.6, ey + er * 0.6, style(stroke=OUTLINE, sw=2)))
        out.append(line(ex - er * 0.6, ey + er * 0.6, ex + er * 0.6, ey - er * 0.6, style(stroke=OUTLINE, sw=2)))
    else:
        out.append(circle(ex, ey, er, ol("#ffffff", sw=2)))
        out.append(circle(ex - er * 0.15, ey, er * 0.5, style(fill=OUTLINE)))
        out.append(circle(ex - er * 0.3, ey - er * 0.3, er * 0.18, style(fill="#ffffff")))
    out += shine(ck, -0.05 * L, -0.32 * H, 0.35 * L, rot=-8)
    out += cracks(ck, [(-0.15 * L, -0.15 * H, 0.16 * L), (0.05 * L, 0.1 * H, 0.14 * L)], seed="fish%d" % L)
    out += char_spots(ck, [(0.1 * L, -0.25 * H, 0.08 * L), (-0.2 * L, 0.2 * H, 0.06 * L), (0.25 * L, 0.05 * H, 0.05 * L)])
    t = tr(x, y, s=(-1, 1) if flip else None, rot=rot)
    return g(out, transform=t)


def disc(ck, x, y, rx, ry, thick, top, side, seed="disc", spots=True, marks=True):
    """A thick round cake (arepa, patacón-style) in 3/4 view."""
    top_c, side_c = ck.c(*top), ck.c(*side)
    out = [ellipse(x, y + thick, rx, ry, ol(side_c)),
           rect(x - rx, y, rx * 2, thick, style(fill=side_c)),
           line(x - rx, y, x - rx, y + thick, style(stroke=OUTLINE, sw=3)),
           line(x + rx, y, x + rx, y + thick, style(stroke=OUTLINE, sw=3)),
           ellipse(x, y, rx, ry, ol(top_c))]
    if spots and not ck.raw:
        r = Rand(seed)
        for _ in range(6):
            sx, sy = x + r.f(-0.6, 0.6) * rx, y + r.f(-0.5, 0.5) * ry
            out.append(blob(sx, sy, r.f(3, 6), r.f(2, 4), style(fill=dark(top_c, 0.25), op=0.8), n=6, seed=seed + str(sx)))
    if marks:
        out += grill(ck, x, y, rx * 1.1, n=3, gap=rx * 0.45, rot=-18)
    out += shine(ck, x - rx * 0.2, y - ry * 0.55, rx * 0.9, rot=-6)
    out += cracks(ck, [(x - rx * 0.6, y - ry * 0.1, rx * 0.4), (x + rx * 0.05, y + ry * 0.2, rx * 0.35)], seed=seed)
    return out


def chunk(x, y, rx, ry, col, seed, hi=True, sw=2.5):
    out = [blob(x, y, rx, ry, ol(col, sw=sw), wob=0.14, n=7, seed=seed)]
    if hi:
        out.append(blob(x - rx * 0.25, y - ry * 0.3, rx * 0.4, ry * 0.28, style(fill=light(col, 0.35)), n=6, seed=seed + "h"))
    return out


def surface(ck, x, y, rx, ry, broth, seed="soup", bubbles=True):
    """The top of a liquid in a pot: shrinks when burnt (the pot boiled dry)."""
    col = ck.c(*broth)
    if ck.burnt:
        rx, ry = rx * 0.9, ry * 0.85
    out = [ellipse(x, y, rx, ry, ol(col, sw=2.5)),
           ellipse(x + rx * 0.1, y + ry * 0.25, rx * 0.8, ry * 0.55, style(fill=dark(col, 0.08)))]
    if bubbles and (ck.cooking or ck.cooked):
        r = Rand(seed + ck.st)
        for _ in range(5 if ck.cooked else 3):
            bx, by = x + r.f(-0.7, 0.7) * rx, y + r.f(-0.45, 0.45) * ry
            out.append(circle(bx, by, r.f(2.5, 4.5), style(fill=light(col, 0.3), stroke=dark(col, 0.3), sw=1.5)))
    if ck.burnt:
        # a dry cracked crust
        out.append(ellipse(x, y, rx * 0.96, ry * 0.9, style(fill="#1f130c", op=0.55)))
        out += crack(x - rx * 0.6, y - ry * 0.1, rx * 0.35, seed + "k1")
        out += crack(x + rx * 0.05, y + ry * 0.15, rx * 0.3, seed + "k2")
    return out


def grains(x, y, rx, ry, n, col, seed, size=3.0):
    r = Rand(seed)
    out = []
    for _ in range(n):
        a = r.f(0, 2 * math.pi)
        rr = math.sqrt(r.f(0, 1))
        gx, gy = x + math.cos(a) * rx * rr, y + math.sin(a) * ry * rr
        out.append(ellipse(gx, gy, size, size * 0.55, style(fill=col, stroke=dark(col, 0.25), sw=0.8)))
    return out


def shrimp(ck, x, y, s, rot=0, breaded=True):
    """A curled shrimp, breaded golden once cooked."""
    body_c = ck.c("#e9b3a8", "#e8a23c" if breaded else "#f08a5d")
    seg = dark(body_c, 0.25)
    outer = [(26, -2), (22, -16), (10, -24), (-4, -22), (-14, -12), (-16, 0), (-10, 10)]
    inner = [(-2, 6), (-4, -2), (0, -10), (10, -12), (16, -6), (16, 4)]
    pts = outer + inner
    d = smooth(pts)
    out = [path(P(("M", -10, 10), ("L", -22, 20), ("L", -4, 18), "Z"), ol(mix(body_c, "#e65a3a", 0.3) if not ck.burnt else body_c)),
           path(d, ol(body_c))]
    for k, (a, b) in enumerate(((20, -12), (10, -18), (0, -17), (-8, -10))):
        out.append(path(P(("M", a, b), ("L", a * 0.6 + 2, b * 0.6)), style(stroke=seg, sw=2)))
    if breaded and not ck.raw:
        r = Rand("crumb%d%d" % (x, y))
        for _ in range(6):
            out.append(circle(r.f(-10, 18), r.f(-18, 2), 1.8, style(fill=light(body_c, 0.35))))
    out += shine(ck, 6, -18, 16, rot=10)
    out += cracks(ck, [(-8, -10, 12)], seed="sh%d" % x)
    return g(out, transform=tr(x, y, s, rot))


def leaf(x, y, L, W, col, rot=0, vein=True):
    d = P(("M", -L / 2, 0), ("C", -L / 4, -W, L / 4, -W, L / 2, 0), ("C", L / 4, W, -L / 4, W, -L / 2, 0), "Z")
    out = [path(d, ol(col))]
    if vein:
        out.append(line(-L / 2 + 4, 0, L / 2 - 6, 0, style(stroke=dark(col, 0.3), sw=2)))
        for k in (-0.25, 0, 0.25):
            out.append(line(k * L, 0, k * L + L * 0.1, -W * 0.5, style(stroke=dark(col, 0.25), sw=1.5)))
            out.append(line(k * L, 0, k * L + L * 0.1, W * 0.5, style(stroke=dark(col, 0.25), sw=1.5)))
    return g(out, transform=tr(x, y, rot=rot))


def meat(ck, x, y, rx, ry, seed, rot=0):
    col = ck.c("#d9737a", "#9c5a2e")
    fat = ck.c("#f6e2d8", "#d9a66a")
    out = [blob(0, 0, rx, ry, ol(col), wob=0.12, n=8, seed=seed),
           path(smooth([(-rx * 0.8, -ry * 0.4), (-rx * 0.2, -ry * 0.7), (rx * 0.6, -ry * 0.5), (rx * 0.2, -ry * 0.35)]), style(fill=fat, op=0.9))]
    if ck.raw:
        out.append(path(P(("M", -rx * 0.5, ry * 0.2), ("C", -rx * 0.1, ry * 0.05, rx * 0.2, ry * 0.4, rx * 0.55, ry * 0.2)),
                        style(stroke=light(col, 0.45), sw=2.5)))
    out += grill(ck, 0, 0, rx * 1.2, n=3, gap=rx * 0.42, rot=-35)
    out += shine(ck, -rx * 0.1, -ry * 0.55, rx * 0.8)
    out += cracks(ck, [(-rx * 0.5, 0, rx * 0.45)], seed=seed)
    return g(out, transform=tr(x, y, rot=rot))


def fried_egg(x, y, s=1.0, ck=None):
    white = "#fffdf5" if ck is None else ck.c("#f4f1ea", "#fffdf5", "#4a3a30")
    yolk = C.MAIZ if ck is None else ck.c("#ffd54a", "#f6b21a", "#3b2412")
    out = [blob(0, 0, 24, 16, ol(white), wob=0.16, n=8, seed="egg%d" % x),
           path(P(("M", -18, 4), ("C", -10, 12, 8, 12, 18, 4)), style(stroke="#f0e3c4", sw=3)),
           ellipse(2, -2, 9, 7, ol(yolk, sw=2.5)),
           ellipse(-1, -5, 3, 2, style(fill="#fff3c0"))]
    return g(out, transform=tr(x, y, s))
