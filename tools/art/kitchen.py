"""Kitchen backgrounds (one per region) and the shared furniture."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, tr, blob, Rand, poly_d, num)
import palette as C
import views

BG_W, BG_H = 1280, 720
RAIL_Y = 318          # chair rail: tiles below, painted wall above
FLOOR_Y = 640


def write(w, cat):
    for reg in cat["regiones"]:
        name = reg["region"]
        w.put("kitchen/fondo_%s.svg" % name.lower(), background(name))
        w.put("kitchen/pared_%s.svg" % name.lower(), wall_bands(name))
        w.put("kitchen/pared_alta_%s.svg" % name.lower(), wall_above(name))
    w.put("kitchen/estufa.svg", estufa())
    w.put("kitchen/mesa.svg", mesa())
    w.put("kitchen/mostrador.svg", mostrador())
    w.put("kitchen/basura.svg", basura())


# ---------------------------------------------------------------- background

def background(region):
    t = C.REGIONES[region]
    d = Doc(BG_W, BG_H)
    wall = d.lin([(0, t["wall"]), (1, t["wall2"])])
    d.add(rect(0, 0, BG_W, RAIL_Y, style(fill=wall)))
    d.add(_wall_texture(t))
    d.add(_window(d, region, t, 430, 58, 420, 214))
    d.add(_shelf(t, 70, 196))
    d.add(_ristra(1130, 40))
    d.add(views.wall_item(region, t))
    d.add(_bunting(t))
    d.add(_tiles(t))
    d.add(_floor(t))
    return d


def wall_bands(region):
    """The kitchen's wall, tiles and floor without its furniture and window: stretched over the
    whole view behind the background, it carries the room on at the sides of a wide phone."""
    t = C.REGIONES[region]
    d = Doc(BG_W, BG_H)
    wall = d.lin([(0, t["wall"]), (1, t["wall2"])])
    d.add(rect(0, 0, BG_W, RAIL_Y, style(fill=wall)))
    d.add(_wall_texture(t))
    d.add(_tiles(t))
    d.add(_floor(t))
    return d


def wall_above(region):
    """The wall above the background's top edge, in the colour that edge has, as wide as the
    counter: what a screen narrower than 16:9 shows over the kitchen, behind the score and clock."""
    t = C.REGIONES[region]
    d = Doc(COUNTER_W, BG_H)
    d.add(rect(0, 0, COUNTER_W, BG_H, style(fill=t["wall"])))
    r = Rand("wall_above")
    for _ in range(30):
        x, y = r.f(20, COUNTER_W - 20), r.f(40, BG_H - 40)
        d.add(ellipse(x, y, r.f(14, 34), r.f(4, 8), style(fill=t["wall2"], op=0.3)))
    # a wooden beam along the kitchen's top edge, where the bunting hangs from
    d.add(rect(-4, BG_H - 18, COUNTER_W + 8, 20, ol(t["wood"])))
    d.add(rect(-4, BG_H - 14, COUNTER_W + 8, 4, style(fill=light(t["wood"], 0.3))))
    return d


def _wall_texture(t):
    r = Rand("wall")
    out = []
    for _ in range(26):
        x, y = r.f(20, BG_W - 20), r.f(60, RAIL_Y - 30)
        out.append(ellipse(x, y, r.f(14, 34), r.f(4, 8), style(fill=t["wall2"], op=0.35)))
    return out


def _bunting(t):
    cols = [t["accent"], C.MAIZ, t["accent2"], C.PLATANO, C.BUGANVILLA, C.TURQUESA]
    out = []
    for seg, (x0, x1) in enumerate(((0, 640), (640, 1280))):
        pts = []
        n = 9
        for k in range(n + 1):
            u = k / n
            x = x0 + (x1 - x0) * u
            y = 14 + 26 * math.sin(math.pi * u)
            pts.append((x, y))
        out.append(path(smooth(pts, closed=False), style(stroke=OUTLINE, sw=2.5)))
        for k in range(n):
            (xa, ya), (xb, yb) = pts[k], pts[k + 1]
            mx, my = (xa + xb) / 2, (ya + yb) / 2
            col = cols[(k + seg * 3) % len(cols)]
            out.append(polygon([(xa + 6, ya + 1), (xb - 6, yb + 1), (mx, my + 34)], ol(col, sw=2.5)))
            out.append(line(xa + 12, ya + 6, xb - 12, yb + 6, style(stroke="#ffffff", sw=2, sop=0.6)))
    return out


def _window(d, region, t, x, y, w, h):
    wood = t["wood"]
    out = [rect(x - 8, y + h - 4, w + 16, 20, ol(light(wood, 0.1)), ),
           rect(x, y, w, h, ol("#bfe6f2"))]
    out.append(views.view(d, region, x, y, w, h))
    # frame, mullions, shutters
    fr = ol(wood, sw=3)
    out += [path(poly_d([(x - 10, y - 10), (x + w + 10, y - 10), (x + w + 10, y + h + 2), (x - 10, y + h + 2)]) +
                 " " + poly_d([(x + 4, y + 4), (x + 4, y + h - 4), (x + w - 4, y + h - 4), (x + w - 4, y + 4)]),
                 style(fill=wood, stroke=OUTLINE, sw=3, extra='fill-rule="evenodd"')),
            rect(x + w / 2 - 5, y, 10, h, fr),
            rect(x, y + h * 0.45 - 4, w, 8, fr)]
    for side in (-1, 1):
        sx = x - 10 - 70 if side < 0 else x + w + 10
        out.append(rect(sx, y - 6, 70, h + 4, ol(t["accent"]), rx=4))
        for k in range(7):
            yy = y + 10 + k * (h - 16) / 7.0
            out.append(rect(sx + 10, yy, 50, 16, style(fill=dark(t["accent"], 0.2), stroke=OUTLINE, sw=1.5), rx=2))
    # flower box under the window
    bx = x + 20
    out.append(rect(bx, y + h + 14, w - 40, 26, ol(C.TERRACOTA), rx=5))
    out.append(rect(bx + 8, y + h + 20, w - 56, 5, style(fill=light(C.TERRACOTA, 0.35))))
    r = Rand(region + "flowers")
    for k in range(11):
        fx = bx + 18 + k * (w - 76) / 10.0
        out.append(blob(fx, y + h + 10, 16, 11, ol(C.PLATANO, sw=2.5), seed="leaf%d" % k))
        col = [C.BUGANVILLA, C.MAIZ, "#ff7a59", C.BUGANVILLA_L][k % 4]
        for j in range(5):
            a = j * 2 * math.pi / 5
            out.append(circle(fx + math.cos(a) * 5, y + h + 4 + math.sin(a) * 5, 4.5, ol(col, sw=1.5)))
        out.append(circle(fx, y + h + 4, 3, style(fill=C.MAIZ_L, stroke=OUTLINE, sw=1.2)))
        _ = r
    return out


def _shelf(t, x, y):
    wood = t["wood"]
    out = [rect(x, y, 250, 14, ol(wood), rx=3),
           path(P(("M", x + 30, y + 14), ("L", x + 30, y + 40), ("L", x + 56, y + 14)), ol(dark(wood, 0.15))),
           path(P(("M", x + 220, y + 14), ("L", x + 220, y + 40), ("L", x + 194, y + 14)), ol(dark(wood, 0.15)))]
    # clay pots and a jar on the shelf
    out += _clay_pot(x + 46, y, 34, 46, C.BARRO, t["accent"])
    out += _clay_pot(x + 112, y, 26, 34, C.TERRACOTA, C.CREMA)
    out += _jar(x + 170, y, t["accent2"])
    out += _clay_pot(x + 222, y, 22, 28, dark(C.BARRO, 0.1), C.MAIZ)
    return out


def _clay_pot(cx, base, rw, h, col, band):
    top = base - h
    body = P(("M", cx - rw * 0.55, top + 6), ("C", cx - rw * 1.2, top + h * 0.35, cx - rw * 1.1, base, cx - rw * 0.4, base),
             ("L", cx + rw * 0.4, base), ("C", cx + rw * 1.1, base, cx + rw * 1.2, top + h * 0.35, cx + rw * 0.55, top + 6), "Z")
    return [path(body, ol(col)),
            path(P(("M", cx - rw * 0.95, top + h * 0.45), ("C", cx - rw * 0.3, top + h * 0.55, cx + rw * 0.3, top + h * 0.55, cx + rw * 0.95, top + h * 0.45)),
                 style(stroke=band, sw=4)),
            path(P(("M", cx - rw * 0.6, top + h * 0.3), ("C", cx - rw * 0.8, top + h * 0.5, cx - rw * 0.7, top + h * 0.8, cx - rw * 0.5, base - 4)),
                 style(stroke=light(col, 0.35), sw=3)),
            rect(cx - rw * 0.65, top, rw * 1.3, 8, ol(light(col, 0.12)), rx=3)]


def _jar(cx, base, lid):
    return [rect(cx - 18, base - 44, 36, 44, ol("#d9eef0", fop=0.95), rx=8),
            rect(cx - 14, base - 30, 28, 26, style(fill=C.MAIZ), rx=5),
            rect(cx - 20, base - 52, 40, 11, ol(lid), rx=4),
            line(cx - 10, base - 38, cx - 10, base - 10, style(stroke="#ffffff", sw=3, sop=0.7))]


def _ristra(x, y):
    """A string of garlic heads and red chillies hanging from a nail."""
    out = [circle(x, y, 4, ol(C.METAL_D, sw=2)),
           path(P(("M", x, y), ("C", x - 4, y + 60, x + 4, y + 120, x, y + 190)), style(stroke=C.CAFE, sw=3))]
    for k in range(6):
        yy = y + 30 + k * 27
        side = -1 if k % 2 == 0 else 1
        out.append(path(P(("M", x, yy - 14), ("C", x - 16, yy - 10, x - 16, yy + 12, x, yy + 12),
                          ("C", x + 16, yy + 12, x + 16, yy - 10, x, yy - 14), "Z"), ol("#f4ead6")))
        out.append(path(P(("M", x - 5, yy - 8), ("C", x - 7, yy, x - 5, yy + 7, x - 2, yy + 10)), style(stroke="#d8c7a6", sw=2)))
        cx = x + side * 22
        out.append(path(P(("M", cx, yy - 10), ("C", cx + side * 10, yy - 6, cx + side * 12, yy + 14, cx + side * 4, yy + 24),
                          ("C", cx - side * 2, yy + 12, cx - side * 4, yy - 4, cx, yy - 10), "Z"), ol(C.ROJO, sw=2.5)))
        out.append(path(P(("M", cx - 2, yy - 12), ("L", cx + 2, yy - 6)), style(stroke=C.PLATANO_D, sw=3)))
    return out


def _dot(x, y, r):
    return "M%s %s a%s %s 0 1 0 %s 0 a%s %s 0 1 0 %s 0 Z" % (num(x - r), num(y), num(r), num(r), num(2 * r),
                                                             num(r), num(r), num(-2 * r))


def _tiles(t):
    """Painted tiles, each motif kind merged into one path so the big
    background stays quick to rasterise."""
    out = [rect(0, RAIL_Y, BG_W, FLOOR_Y - RAIL_Y, style(fill=t["tile2"]))]
    s = 48
    t1, t2 = t["tile1"], t["tile2"]
    soft = mix(t1, t2, 0.72)
    diamonds, centres, corners, grid = [], [], [], []
    top = RAIL_Y + 14
    rows = int((FLOOR_Y - top) / s) + 1
    for j in range(rows):
        for i in range(int(BG_W / s) + 1):
            x, y = i * s, top + j * s
            if y + s / 2 > FLOOR_Y:
                continue
            cx, cy = x + s / 2, y + s / 2
            diamonds.append(poly_d([(cx, cy - 15), (cx + 15, cy), (cx, cy + 15), (cx - 15, cy)]))
            centres.append(_dot(cx, cy, 5))
            corners.append(_dot(x, y, 6))
    for i in range(int(BG_W / s) + 1):
        grid.append("M%d %d L%d %d" % (i * s, top, i * s, FLOOR_Y))
    for j in range(rows):
        grid.append("M0 %d L%d %d" % (top + j * s, BG_W, top + j * s))
    out += [path(" ".join(diamonds), style(fill=soft)),
            path(" ".join(centres), style(fill=t1, op=0.6)),
            path(" ".join(corners), style(fill=t1, op=0.45)),
            path(" ".join(grid), style(stroke=mix(t2, OUTLINE, 0.12), sw=1.5))]
    # the chair rail
    out.append(rect(-4, RAIL_Y - 4, BG_W + 8, 20, ol(t["wood"])))
    out.append(rect(-4, RAIL_Y + 1, BG_W + 8, 4, style(fill=light(t["wood"], 0.3))))
    return out


def _floor(t):
    f = t["floor"]
    out = [rect(0, FLOOR_Y, BG_W, BG_H - FLOOR_Y, style(fill=f)),
           rect(0, FLOOR_Y, BG_W, 6, style(fill=dark(f, 0.2)))]
    for i in range(17):
        x = i * 80 + (0 if True else 40)
        out.append(line(x, FLOOR_Y + 6, x - 30, BG_H, style(stroke=dark(f, 0.15), sw=2)))
    out.append(line(0, FLOOR_Y + 44, BG_W, FLOOR_Y + 44, style(stroke=dark(f, 0.15), sw=2)))
    return out


# ---------------------------------------------------------------- furniture

STOVE_W, STOVE_H = 440, 200
# Burner centres relative to the stove's centre, where the pans go.
BURNERS = ((-100, -22), (100, -22))


def estufa():
    d = Doc(STOVE_W, STOVE_H)
    cx, cy = STOVE_W / 2, STOVE_H / 2
    enamel, enamel_d = "#f2efe8", "#d6d0c4"
    top = [(14, 46), (STOVE_W - 14, 46), (STOVE_W - 4, 124), (4, 124)]
    d.add(rect(10, 110, STOVE_W - 20, 86, style(fill=C.SOMBRA, op=0.15), rx=10))
    d.add(polygon(top, ol("#dcd6cb")))
    d.add(polygon([(22, 52), (STOVE_W - 22, 52), (STOVE_W - 14, 118), (14, 118)], style(fill=enamel)))
    for bx, by in BURNERS:
        x, y = cx + bx, cy + by
        d.add(ellipse(x, y + 4, 80, 31, style(fill="#2d3035", stroke=OUTLINE, sw=2.5)))
        d.add(ellipse(x, y + 2, 46, 17, ol("#55595f")))
        d.add(ellipse(x, y + 2, 30, 11, style(fill="#3d4147", stroke=OUTLINE, sw=2)))
        # little blue flames peeking
        for k in range(9):
            a = math.pi * 2 * k / 9
            fx, fy = x + math.cos(a) * 38, y + 2 + math.sin(a) * 14
            d.add(path(P(("M", fx - 3, fy + 2), ("C", fx - 3, fy - 4, fx, fy - 8, fx, fy - 9),
                         ("C", fx, fy - 8, fx + 3, fy - 4, fx + 3, fy + 2), "Z"), style(fill="#5ab8ff", op=0.85)))
        # grate arms
        for ang in (0, 60, 120):
            a = math.radians(ang)
            d.add(line(x - math.cos(a) * 66, y + 2 - math.sin(a) * 25, x + math.cos(a) * 66, y + 2 + math.sin(a) * 25,
                       style(stroke="#1c1e21", sw=6)))
    # enamel front with oven door and knobs
    d.add(rect(4, 122, STOVE_W - 8, 74, ol(enamel), rx=8))
    d.add(rect(4, 122, STOVE_W - 8, 12, ol(enamel_d), rx=4))
    d.add(rect(120, 142, 200, 46, ol("#e7e1d4"), rx=6))
    d.add(rect(134, 150, 172, 30, style(fill="#3b3f45", stroke=OUTLINE, sw=2), rx=4))
    d.add(line(146, 156, 190, 156, style(stroke="#ffffff", sw=3, sop=0.4)))
    d.add(rect(150, 136, 140, 6, ol(C.METAL_L, sw=2), rx=3))
    for kx in (40, 84, 356, 400):
        d.add(circle(kx, 160, 15, ol(C.LADRILLO)))
        d.add(circle(kx, 160, 8, style(fill=light(C.LADRILLO, 0.3))))
        d.add(line(kx, 160, kx, 148, style(stroke=OUTLINE, sw=3)))
    return d


TABLE_W, TABLE_H = 1200, 130


def mesa():
    d = Doc(TABLE_W, TABLE_H)
    wood, wood_d, wood_l = "#c08552", "#95613a", "#dba572"
    d.add(rect(12, 96, TABLE_W - 24, 32, style(fill=C.SOMBRA, op=0.15), rx=8))
    d.add(path(poly_d([(40, 8), (TABLE_W - 40, 8), (TABLE_W - 6, 82), (6, 82)]), ol(wood)))
    for k in range(1, 4):
        y = 8 + k * 74 / 4.0
        x0 = 40 - 34 * k / 4.0
        d.add(line(x0 + 4, y, TABLE_W - x0 - 4, y, style(stroke=wood_d, sw=2, sop=0.6)))
    r = Rand("mesa")
    for _ in range(14):
        x, y = r.f(80, TABLE_W - 80), r.f(18, 74)
        d.add(path(P(("M", x, y), ("C", x + 14, y - 3, x + 30, y + 3, x + 46, y)), style(stroke=wood_l, sw=2, sop=0.8)))
    cols = [C.BUGANVILLA, C.MAIZ, C.TURQUESA, C.LADRILLO]
    d.add(rect(4, 80, TABLE_W - 8, 30, ol(wood_d), rx=6))
    d.add(rect(4, 80, TABLE_W - 8, 8, style(fill=wood), rx=4))
    for k in range(24):
        x = 30 + k * (TABLE_W - 60) / 23.0
        d.add(polygon([(x - 12, 92), (x + 12, 92), (x, 104)], style(fill=cols[k % 4], stroke=OUTLINE, sw=1.5)))
    d.add(path(poly_d([(40, 8), (TABLE_W - 40, 8), (TABLE_W - 6, 82), (6, 82)]), style(stroke=OUTLINE, sw=3)))
    return d


# Wider than the reference screen, so the counter runs on across the widest phones (21:9).
COUNTER_W, COUNTER_H = 1920, 90


def mostrador():
    d = Doc(COUNTER_W, COUNTER_H)
    wood, wood_d = "#a86c40", "#7d4c2a"
    d.add(rect(-4, 4, COUNTER_W + 8, 22, ol(light(wood, 0.15))))
    d.add(rect(-4, 8, COUNTER_W + 8, 5, style(fill=light(wood, 0.4))))
    d.add(rect(-4, 24, COUNTER_W + 8, 64, ol(C.LADRILLO)))
    for j in range(3):
        y = 28 + j * 20
        off = 0 if j % 2 == 0 else 30
        for i in range(-1, COUNTER_W // 60 + 2):
            x = i * 60 + off
            d.add(rect(x + 3, y + 2, 54, 16, style(fill=mix(C.LADRILLO, C.TERRACOTA, 0.5 + 0.2 * ((i + j) % 2)),
                                                   stroke=dark(C.LADRILLO, 0.3), sw=1.5), rx=3))
    d.add(rect(-4, 24, COUNTER_W + 8, 6, style(fill=wood_d, op=0.5)))
    return d


TRASH_W, TRASH_H = 120, 140


def basura():
    d = Doc(TRASH_W, TRASH_H)
    cx = TRASH_W / 2
    green, green_d = "#5e9e46", "#467a33"
    d.add(ellipse(cx, 130, 44, 8, style(fill=C.SOMBRA, op=0.2)))
    body = P(("M", cx - 40, 40), ("L", cx - 32, 128), ("C", cx - 20, 134, cx + 20, 134, cx + 32, 128), ("L", cx + 40, 40), "Z")
    d.add(path(body, ol(green)))
    for k in (-20, 0, 20):
        d.add(path(P(("M", cx + k * 1.1, 50), ("L", cx + k * 0.9, 120)), style(stroke=green_d, sw=5)))
    d.add(path(P(("M", cx - 34, 48), ("L", cx - 28, 122)), style(stroke=light(green, 0.35), sw=4)))
    # banana peel over the rim, a readable 'waste' sign without words
    d.add(path(P(("M", cx - 8, 38), ("C", cx - 26, 24, cx - 30, 36, cx - 34, 50), ("C", cx - 24, 44, cx - 16, 42, cx - 8, 44), "Z"), ol(C.MAIZ)))
    d.add(path(P(("M", cx + 2, 38), ("C", cx + 14, 20, cx + 24, 26, cx + 28, 44), ("C", cx + 18, 40, cx + 10, 42, cx + 2, 44), "Z"), ol(C.MAIZ)))
    d.add(ellipse(cx, 40, 46, 10, ol(green_d)))
    d.add(rect(cx - 48, 30, 96, 14, ol(light(green, 0.15)), rx=6))
    d.add(rect(cx - 14, 20, 28, 12, ol(green_d), rx=5))
    return d
