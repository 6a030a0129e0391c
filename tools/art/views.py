"""What each kitchen's window shows, and the region's object on the wall."""
import math
from svgkit import (ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, poly_d, tr)
import palette as C


def view(d, region, x, y, w, h):
    fn = {"mar": _mar, "selva": _selva, "pacifico": _pacifico, "montanas": _montanas,
          "paramo": _paramo, "sabana": _sabana}[C.REGIONES[region]["view"]]
    return fn(d, x, y, w, h)


def _sky(d, x, y, w, h, top, bottom):
    return rect(x, y, w, h, style(fill=d.lin([(0, top), (1, bottom)])))


def _ridge(x, y, w, base, heights, st):
    """A hill line across the window, closed down to `base`."""
    n = len(heights) - 1
    pts = [(x + w * k / n, y + hh) for k, hh in enumerate(heights)]
    d = smooth(pts, closed=False)
    d += " L%d %d L%d %d Z" % (x + w, base, x, base)
    return path(d, st)


def _sun(cx, cy, r, col=C.MAIZ):
    out = []
    for k in range(10):
        a = 2 * math.pi * k / 10
        out.append(line(cx + math.cos(a) * (r + 5), cy + math.sin(a) * (r + 5),
                        cx + math.cos(a) * (r + 12), cy + math.sin(a) * (r + 12), style(stroke=col, sw=4)))
    out.append(circle(cx, cy, r, ol(col, sw=2.5)))
    out.append(circle(cx - r * 0.3, cy - r * 0.3, r * 0.35, style(fill=light(col, 0.5))))
    return out


def _cloud(cx, cy, s=1.0):
    parts = [(-18, 4, 12), (0, -4, 16), (18, 3, 12), (8, 8, 11), (-8, 8, 11)]
    out = [circle(cx + dx * s, cy + dy * s, r * s + 1.5, style(fill="#c9dbe3")) for dx, dy, r in parts]
    out += [circle(cx + dx * s, cy + dy * s, r * s, style(fill="#ffffff")) for dx, dy, r in parts]
    return out


def palm(x, y, hgt, lean=10, frond=C.PLATANO, s=1.0):
    tx, ty = x + lean, y - hgt
    out = [path(P(("M", x, y), ("C", x + lean * 0.2, y - hgt * 0.5, x + lean * 0.7, y - hgt * 0.8, tx, ty)),
                style(stroke=OUTLINE, sw=10 * s)),
           path(P(("M", x, y), ("C", x + lean * 0.2, y - hgt * 0.5, x + lean * 0.7, y - hgt * 0.8, tx, ty)),
                style(stroke="#a67446", sw=5 * s))]
    for ang in (-160, -125, -90, -55, -20, 15, 200):
        a = math.radians(ang)
        ex, ey = tx + math.cos(a) * 34 * s, ty + math.sin(a) * 18 * s + 10 * s
        mx, my = tx + math.cos(a) * 18 * s, ty + math.sin(a) * 14 * s - 6 * s
        out.append(path(P(("M", tx, ty), ("Q", mx, my - 6 * s, ex, ey), ("Q", mx + 2, my + 6 * s, tx, ty), "Z"),
                        ol(frond, sw=2)))
    out.append(circle(tx, ty + 3, 4 * s, ol(C.CAFE, sw=1.5)))
    return out


def _mar(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#7fd3f0", "#d8f4fb"), _sun(x + w * 0.78, y + 46, 22)]
    out += _cloud(x + 80, y + 40) + _cloud(x + 250, y + 60, 0.8)
    sea_y = y + h * 0.58
    out.append(rect(x, sea_y, w, h * 0.42, style(fill=C.TURQUESA)))
    out.append(rect(x, sea_y, w, 10, style(fill=C.TURQUESA_L)))
    for k in range(6):
        wx = x + 30 + k * 68
        out.append(path(P(("M", wx, sea_y + 24 + (k % 2) * 12), ("q", 8, -6, 16, 0), ("q", 8, 6, 16, 0)),
                        style(stroke="#ffffff", sw=2.5)))
    out.append(path(P(("M", x, y + h), ("L", x, y + h - 30), ("C", x + 90, y + h - 50, x + 200, y + h - 26, x + 260, y + h), "Z"),
                    style(fill="#f5dc9c", stroke=OUTLINE, sw=2)))
    out += palm(x + 70, y + h - 22, 110, lean=24)
    out += palm(x + 150, y + h - 14, 80, lean=-12, s=0.8)
    # a small boat on the horizon
    bx, by = x + w * 0.6, sea_y + 6
    out.append(path(P(("M", bx - 22, by), ("L", bx + 22, by), ("L", bx + 14, by + 9), ("L", bx - 14, by + 9), "Z"), ol(C.LADRILLO, sw=2)))
    out.append(polygon([(bx, by - 2), (bx, by - 30), (bx + 18, by - 4)], ol(C.BLANCO, sw=2)))
    return out


def _selva(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#bfe8d0", "#eef9e9")]
    out += _cloud(x + w * 0.7, y + 34, 0.9)
    out.append(_ridge(x, y, w, y + h, [70, 52, 64, 46, 60, 42, 58], style(fill="#7fbf6a")))
    out.append(_ridge(x, y, w, y + h, [100, 84, 96, 78, 92, 86, 98], style(fill="#4f9a4a", stroke=OUTLINE, sw=2)))
    # the brown river winding through
    out.append(path(P(("M", x + w * 0.45, y + h * 0.62), ("C", x + w * 0.2, y + h * 0.75, x + w * 0.75, y + h * 0.82, x + w * 0.4, y + h),
                      ("L", x + w * 0.7, y + h), ("C", x + w * 0.95, y + h * 0.82, x + w * 0.4, y + h * 0.75, x + w * 0.55, y + h * 0.62), "Z"),
                    style(fill="#c79a5e", stroke=OUTLINE, sw=2)))
    r = Rand("selva")
    for k in range(9):
        tx = x + 10 + k * (w - 20) / 8.0
        ty = y + h * (0.55 + 0.08 * (k % 2))
        out.append(path(P(("M", tx, y + h), ("L", tx, ty)), style(stroke="#6b4a2b", sw=6)))
        out.append(_crown(tx, ty, 26 + r.f(0, 10), ["#3f8a3c", "#5aa64a", "#2f7332"][k % 3], seed=k))
    # a toucan on a branch
    bx, by = x + w * 0.82, y + h * 0.42
    out.append(path(P(("M", bx - 30, by + 14), ("L", bx + 24, by + 10)), style(stroke="#6b4a2b", sw=5)))
    out.append(ellipse(bx, by, 10, 13, ol("#222222", sw=2)))
    out.append(ellipse(bx + 2, by - 4, 6, 6, style(fill="#fff3c4")))
    out.append(path(P(("M", bx + 6, by - 8), ("C", bx + 26, by - 10, bx + 30, by - 2, bx + 8, by - 1), "Z"), ol("#ff9a1f", sw=2)))
    out.append(circle(bx + 3, by - 7, 1.8, style(fill=OUTLINE)))
    return out


def _crown(cx, cy, r, col, seed=0):
    from svgkit import blob
    return [blob(cx, cy, r, r * 0.8, ol(col, sw=2), wob=0.18, n=9, seed="cr%d" % seed),
            blob(cx - r * 0.3, cy - r * 0.25, r * 0.45, r * 0.3, style(fill=light(col, 0.25)), seed="crh%d" % seed)]


def _pacifico(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#9fc9e6", "#e4f1f6")]
    out += _cloud(x + 90, y + 34, 1.1) + _cloud(x + 300, y + 28, 0.9)
    # light rain from the far cloud: the Pacific is the rainiest coast
    for k in range(7):
        rx = x + 280 + k * 9
        out.append(line(rx, y + 50, rx - 6, y + 70, style(stroke="#7fa9c8", sw=2)))
    sea_y = y + h * 0.55
    out.append(rect(x, sea_y, w, h * 0.45, style(fill="#2a78b8")))
    out.append(rect(x, sea_y, w, 8, style(fill="#5fa3d6")))
    for k in range(6):
        wx = x + 20 + k * 70
        out.append(path(P(("M", wx, sea_y + 26 + (k % 2) * 14), ("q", 8, -6, 16, 0), ("q", 8, 6, 16, 0)), style(stroke="#cfe6f5", sw=2.5)))
    # a stilt house (palafito) over the water
    hx, hy = x + w * 0.62, sea_y - 10
    for px in (-34, -12, 12, 34):
        out.append(line(hx + px, hy + 30, hx + px, hy + 60, style(stroke=OUTLINE, sw=4)))
    out.append(rect(hx - 44, hy - 4, 88, 36, ol("#e9c46a")))
    out.append(rect(hx - 10, hy + 8, 18, 24, ol(C.TURQUESA, sw=2)))
    out.append(rect(hx + 18, hy + 4, 16, 12, ol("#bfe6f2", sw=2)))
    out.append(polygon([(hx - 54, hy - 2), (hx, hy - 36), (hx + 54, hy - 2)], ol(C.LADRILLO)))
    out += palm(x + 40, y + h, 120, lean=18, frond="#3f9a4b")
    out += palm(x + w - 40, y + h, 100, lean=-20, frond="#3f9a4b", s=0.9)
    return out


def _montanas(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#a8dcf2", "#eaf7fb"), _sun(x + 60, y + 44, 18)]
    out += _cloud(x + 300, y + 40, 0.9)
    out.append(_ridge(x, y, w, y + h, [80, 40, 70, 30, 64, 44, 76], style(fill="#8cc07a", stroke=OUTLINE, sw=2)))
    out.append(_ridge(x, y, w, y + h, [140, 110, 128, 96, 120, 104, 130], style(fill="#5f9e48", stroke=OUTLINE, sw=2)))
    # rows of coffee on the slope, with red cherries
    for j in range(4):
        yy = y + h * 0.66 + j * 18
        for i in range(9):
            cx = x + 18 + i * (w - 36) / 8.0 + (j % 2) * 12
            out.append(ellipse(cx, yy, 15, 8, ol("#3d7a32", sw=1.8)))
            out.append(circle(cx + 5, yy - 2, 2.4, style(fill=C.ROJO)))
    # wax palms, tall and thin
    for px, ph in ((x + w * 0.72, 150), (x + w * 0.84, 120)):
        out.append(line(px, y + h * 0.75, px, y + h * 0.75 - ph * 0.7, style(stroke=OUTLINE, sw=5)))
        out.append(line(px, y + h * 0.75, px, y + h * 0.75 - ph * 0.7, style(stroke="#d9d2c3", sw=2.5)))
        out += palm(px, y + h * 0.75 - ph * 0.7 + 8, 8, lean=0, frond="#4e8a2a", s=0.7)
    return out


def _paramo(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#9cc4ea", "#e7f0fa")]
    out += _cloud(x + 120, y + 30, 1.0) + _cloud(x + 330, y + 46, 0.7)
    out.append(_ridge(x, y, w, y + h, [70, 36, 58, 28, 50, 40, 62], style(fill="#7d95c8", stroke=OUTLINE, sw=2)))
    out.append(_ridge(x, y, w, y + h, [118, 100, 110, 92, 104, 96, 112], style(fill="#a9b86a", stroke=OUTLINE, sw=2)))
    # clay roofs of a highland village
    for k, hx in enumerate((x + w * 0.55, x + w * 0.68, x + w * 0.8)):
        hy = y + h * 0.6 + (k % 2) * 8
        out.append(rect(hx - 20, hy, 40, 26, ol(C.BLANCO, sw=2)))
        out.append(rect(hx - 5, hy + 10, 10, 16, ol(C.AZUL, sw=1.8)))
        out.append(polygon([(hx - 26, hy + 2), (hx, hy - 16), (hx + 26, hy + 2)], ol(C.TERRACOTA, sw=2)))
    # frailejones in the foreground
    for fx, fh in ((x + 40, 50), (x + 92, 36), (x + 150, 44)):
        base = y + h
        out.append(rect(fx - 5, base - fh, 10, fh, ol("#8a6a48", sw=2), rx=3))
        for k in range(7):
            a = math.radians(-90 + (k - 3) * 26)
            out.append(path(P(("M", fx, base - fh), ("Q", fx + math.cos(a) * 10 - 4, base - fh + math.sin(a) * 14,
                                                     fx + math.cos(a) * 20, base - fh + math.sin(a) * 20),
                              ("Q", fx + math.cos(a) * 10 + 4, base - fh + math.sin(a) * 8, fx, base - fh), "Z"),
                            ol("#b8c9a0", sw=1.8)))
        out.append(circle(fx + 4, base - fh - 14, 3.5, ol(C.MAIZ, sw=1.5)))
    return out


def _sabana(d, x, y, w, h):
    out = [_sky(d, x, y, w, h, "#f7b267", "#fde7b0"), _sun(x + w * 0.5, y + h * 0.5, 30, col="#ffcf4a")]
    out += _cloud(x + 70, y + 36, 0.8)
    out.append(rect(x, y + h * 0.6, w, h * 0.4, style(fill="#c8b450", stroke=OUTLINE, sw=2)))
    out.append(rect(x, y + h * 0.6, w, 8, style(fill="#a9a140")))
    for k in range(12):
        gx = x + 12 + k * 36
        out.append(path(P(("M", gx, y + h * 0.86), ("l", 4, -12), ("l", 4, 12)), style(stroke="#8a8a33", sw=2)))
    # moriche palms and a herd silhouette
    out += palm(x + 60, y + h * 0.7, 90, lean=6, frond="#4e8a2a")
    out += palm(x + w - 70, y + h * 0.68, 76, lean=-8, frond="#4e8a2a", s=0.85)
    for k, cx in enumerate((x + w * 0.5, x + w * 0.6)):
        cy = y + h * 0.7 + k * 6
        out.append(ellipse(cx, cy, 16, 8, style(fill="#5a3e2b")))
        out.append(ellipse(cx + 15, cy - 5, 6, 5, style(fill="#5a3e2b")))
        for lx in (-10, -4, 6, 11):
            out.append(line(cx + lx, cy + 5, cx + lx, cy + 14, style(stroke="#5a3e2b", sw=2.5)))
    return out


# ---------------------------------------------------------------- wall items

# The region's wall piece hangs on the far right of the wall, clear of the three seats and of
# seat 2's order bubble (it used to hang where seat 2's customer wears a hat).
WALL_ITEM = (1214, 208, 0.72)


def wall_item(region, t):
    x, y, s = WALL_ITEM
    fn = {"Caribe": _vueltiao, "Amazonas": _canasto, "Pacifico": _marimba,
          "Eje_Cafetero": _costal_cafe, "Centro_Oriente": _ruana, "Orinoquia": _arpa}[region]
    return [g([circle(0, -50, 4, ol(C.METAL_D, sw=2))] + fn(0, 0, t), transform=tr(x, y, s))]


def _vueltiao(x, y, t):
    out = [ellipse(x, y, 62, 22, ol("#f3e6c4"))]
    for k, (rx, ry) in enumerate(((54, 18), (44, 14), (34, 10))):
        out.append(ellipse(x, y, rx, ry, style(fill="none", stroke="#2b2018", sw=3)))
    crown = P(("M", x - 26, y - 4), ("C", x - 26, y - 44, x + 26, y - 44, x + 26, y - 4), "Z")
    out.append(path(crown, ol("#f3e6c4")))
    for k in range(3):
        yy = y - 12 - k * 9
        out.append(path(P(("M", x - 24 + k * 2, yy), ("C", x - 10, yy + 4, x + 10, yy + 4, x + 24 - k * 2, yy)), style(stroke="#2b2018", sw=3)))
    return out


def _canasto(x, y, t):
    body = P(("M", x - 40, y - 30), ("L", x + 40, y - 30), ("C", x + 44, y + 20, x + 30, y + 40, x, y + 42),
             ("C", x - 30, y + 40, x - 44, y + 20, x - 40, y - 30), "Z")
    out = [path(P(("M", x - 30, y - 30), ("C", x - 24, y - 70, x + 24, y - 70, x + 30, y - 30)), style(stroke=OUTLINE, sw=7)),
           path(P(("M", x - 30, y - 30), ("C", x - 24, y - 70, x + 24, y - 70, x + 30, y - 30)), style(stroke="#c99a5b", sw=3)),
           path(body, ol("#d8aa66"))]
    for k in range(4):
        yy = y - 18 + k * 14
        out.append(path(P(("M", x - 38 + k * 2, yy), ("L", x + 38 - k * 2, yy)), style(stroke="#9b6a36", sw=3)))
    for k in range(5):
        out.append(polygon([(x - 30 + k * 15, y - 24), (x - 22 + k * 15, y - 12), (x - 30 + k * 15, y)], style(fill=C.ROJO, op=0.85)))
    return out


def _marimba(x, y, t):
    out = [rect(x - 60, y - 24, 120, 12, ol("#8a5a35"), rx=4), rect(x - 60, y + 22, 120, 12, ol("#8a5a35"), rx=4)]
    for k in range(7):
        bx = x - 54 + k * 18
        hh = 54 - k * 4
        out.append(rect(bx, y - 30 + (54 - hh) / 2, 14, hh, ol("#e0b070", sw=2), rx=3))
    for k in range(7):
        bx = x - 47 + k * 18
        out.append(rect(bx - 4, y + 34, 8, 22 - k * 2, ol("#c9a15f", sw=2), rx=4))
    return out


def _costal_cafe(x, y, t):
    sack = P(("M", x - 40, y - 40), ("C", x - 20, y - 50, x + 20, y - 50, x + 40, y - 40), ("C", x + 50, y, x + 48, y + 30, x + 40, y + 44),
             ("C", x + 10, y + 52, x - 10, y + 52, x - 40, y + 44), ("C", x - 48, y + 30, x - 50, y, x - 40, y - 40), "Z")
    out = [path(sack, ol("#d9b98a")),
           path(P(("M", x - 34, y - 30), ("C", x - 10, y - 36, x + 10, y - 36, x + 34, y - 30)), style(stroke="#b08d5e", sw=3)),
           ellipse(x, y + 6, 20, 24, ol(t["accent2"], sw=2.5))]
    # a coffee bean drawn on the sack
    out.append(ellipse(x, y + 6, 10, 14, ol(C.CAFE, sw=2)))
    out.append(path(P(("M", x, y - 6), ("C", x - 5, y + 2, x + 5, y + 10, x, y + 18)), style(stroke=OUTLINE, sw=2)))
    return out


def _ruana(x, y, t):
    body = P(("M", x - 50, y - 40), ("L", x + 50, y - 40), ("L", x + 56, y + 50), ("L", x - 56, y + 50), "Z")
    out = [path(body, ol("#9b4a3a"))]
    for k, col in enumerate((C.MAIZ, "#3c64a8", C.CREMA)):
        yy = y - 24 + k * 10
        out.append(rect(x - 51 - k * 0.4, yy, 102 + k, 5, style(fill=col)))
    for k in range(12):
        fx = x - 52 + k * 9.5
        out.append(line(fx, y + 50, fx, y + 60, style(stroke="#9b4a3a", sw=3)))
    out.append(path(P(("M", x - 50, y - 40), ("L", x - 40, y - 50), ("L", x + 40, y - 50), ("L", x + 50, y - 40)), ol("#b55e4b")))
    return out


def _arpa(x, y, t):
    out = [path(P(("M", x - 30, y + 60), ("L", x - 30, y - 50), ("C", x, y - 40, x + 30, y - 30, x + 40, y + 60), "Z"),
                style(fill="none", stroke=OUTLINE, sw=9)),
           path(P(("M", x - 30, y + 60), ("L", x - 30, y - 50), ("C", x, y - 40, x + 30, y - 30, x + 40, y + 60), "Z"),
                style(fill="none", stroke="#b8793f", sw=5))]
    for k in range(1, 7):
        sx = x - 30 + k * 10
        top = y - 50 + k * 8
        out.append(line(sx, top + 4, sx, y + 58, style(stroke="#f7eccc", sw=1.5)))
    # the llanero hat hanging next to it (on the left: the harp stands at the wall's right edge)
    hx, hy = x - 72, y + 10
    out.append(ellipse(hx, hy + 12, 34, 9, ol("#3b2a1e")))
    out.append(path(P(("M", hx - 18, hy + 10), ("C", hx - 18, hy - 18, hx + 18, hy - 18, hx + 18, hy + 10), "Z"), ol("#4a3526")))
    out.append(rect(hx - 18, hy + 3, 36, 5, style(fill=C.ROJO)))
    return out
