"""The start screen's backdrop: a warm Colombian panorama, from the Caribbean on the left over
the coffee mountains to a row of colonial houses in front, with the centre kept calm for the
title and the menu column."""
from svgkit import Doc, ol, style, rect, circle, ellipse, path, polygon, line, P, smooth, OUTLINE, Rand
import palette as C
import views

W, H = 1280, 720


def write(w, cat):
    w.put("inicio/fondo.svg", backdrop())
    w.put("inicio/marco_titulo.svg", title_frame())


def backdrop():
    d = Doc(W, H)
    d.add(rect(0, 0, W, H, style(fill=d.lin([(0, "#ffcf7a"), (0.55, "#ffe7b5"), (1, "#fff3d6")]))))
    d.add(views._sun(1060, 150, 58, col="#ffc43d"))
    d.add(views._cloud(230, 90, 1.8), views._cloud(900, 70, 1.4), views._cloud(640, 120, 1.1))
    d.add(_ridges(d))
    d.add(_sea())
    d.add(_coffee_rows())
    d.add(views.palm(70, 560, 200, lean=40, s=2.2), views.palm(200, 580, 150, lean=-20, s=1.7))
    d.add(_houses())
    d.add(_street())
    d.add(_bunting())
    return d


def _ridge(points, base, st):
    dd = smooth(points, closed=False)
    dd += " L%d %d L%d %d Z" % (points[-1][0], base, points[0][0], base)
    return path(dd, st)


def _ridges(d):
    far = [(-20, 330), (150, 250), (330, 300), (520, 210), (700, 280), (880, 200), (1060, 270), (1300, 230)]
    mid = [(-20, 400), (200, 340), (420, 380), (640, 320), (860, 370), (1080, 330), (1300, 360)]
    out = [_ridge(far, H, style(fill="#a9a8d8", stroke=OUTLINE, sw=3)),
           _ridge(mid, H, style(fill="#8cc07a", stroke=OUTLINE, sw=3))]
    return out


def _sea():
    """The Caribbean on the left edge, below the hills."""
    out = [path(P(("M", -10, 430), ("C", 120, 420, 250, 436, 380, 450), ("L", 380, 720), ("L", -10, 720), "Z"),
                ol(C.TURQUESA)),
           path(P(("M", -10, 440), ("C", 120, 430, 250, 446, 360, 458)), style(stroke=C.TURQUESA_L, sw=8))]
    for k in range(5):
        x, y = 30 + k * 62, 478 + (k % 2) * 16
        out.append(path(P(("M", x, y), ("q", 10, -7, 20, 0), ("q", 10, 7, 20, 0)), style(stroke="#ffffff", sw=3)))
    # a small sail boat
    bx, by = 250, 462
    out.append(path(P(("M", bx - 30, by), ("L", bx + 30, by), ("L", bx + 20, by + 12), ("L", bx - 20, by + 12), "Z"),
                    ol(C.LADRILLO, sw=2.5)))
    out.append(polygon([(bx, by - 2), (bx, by - 44), (bx + 26, by - 4)], ol(C.BLANCO, sw=2.5)))
    return out


def _coffee_rows():
    out = [_ridge([(300, 470), (520, 430), (760, 455), (980, 420), (1300, 450)], H, style(fill="#5f9e48", stroke=OUTLINE, sw=3))]
    r = Rand("cafetal")
    for j in range(3):
        y = 470 + j * 22
        for i in range(14):
            x = 420 + i * 64 + (j % 2) * 30
            if x > 1270:
                continue
            out.append(ellipse(x, y, 24, 11, ol("#3d7a32", sw=2)))
            out.append(circle(x + 8 + r.f(-3, 3), y - 3, 3.2, style(fill=C.ROJO)))
    return out


HOUSE_COLOURS = [C.MAIZ, C.BUGANVILLA_L, C.TURQUESA_L, "#f4a261", "#b8e0a0", "#f7d6e0", "#9fd3f0", C.MAIZ_L]


def _houses():
    """Colonial facades with wooden balconies and bougainvillea, as on the walled city's streets."""
    out = []
    x = 300
    k = 0
    while x < W + 20:
        wdt = 150 + (k % 3) * 20
        hgt = 146 + (k % 2) * 22
        top = 600 - hgt
        col = HOUSE_COLOURS[k % len(HOUSE_COLOURS)]
        out.append(rect(x, top, wdt, hgt + 10, ol(col)))
        out.append(rect(x - 6, top - 12, wdt + 12, 16, ol(C.TERRACOTA), rx=3))
        # door and two windows
        door = 562
        out.append(path(P(("M", x + wdt / 2 - 18, 610), ("L", x + wdt / 2 - 18, door), ("Q", x + wdt / 2, door - 20, x + wdt / 2 + 18, door),
                          ("L", x + wdt / 2 + 18, 610), "Z"), ol(C.CAFE_L, sw=2.5)))
        for wx in (x + 18, x + wdt - 46):
            out.append(rect(wx, top + 26, 28, 34, ol("#6fb7c9", sw=2.5), rx=4))
            out.append(line(wx + 14, top + 26, wx + 14, top + 60, style(stroke=OUTLINE, sw=2)))
        # the balcony
        out.append(rect(x + 10, top + 62, wdt - 20, 10, ol(C.CAFE, sw=2.5)))
        for bx in range(int(x + 18), int(x + wdt - 12), 12):
            out.append(line(bx, top + 72, bx, top + 86, style(stroke=C.CAFE, sw=3)))
        out.append(rect(x + 10, top + 84, wdt - 20, 6, ol(C.CAFE, sw=2)))
        if k % 2 == 0:
            out += _bougainvillea(x + wdt - 8, top + 10, k)
        x += wdt
        k += 1
    return out


def _bougainvillea(x, y, seed):
    r = Rand("buganvilla%d" % seed)
    out = [path(P(("M", x, y + 100), ("C", x - 10, y + 60, x + 8, y + 30, x - 4, y)), style(stroke="#5a7a2a", sw=4))]
    for _ in range(9):
        cx, cy = x + r.f(-26, 14), y + r.f(-4, 60)
        out.append(circle(cx, cy, r.f(7, 12), ol(C.BUGANVILLA, sw=1.8)))
    return out


def _street():
    out = [rect(-10, 606, W + 20, 120, ol("#e3b27a")),
           rect(-10, 606, W + 20, 14, style(fill="#c98f56"))]
    for k in range(18):
        x = 10 + k * 74
        out.append(ellipse(x, 660 + (k % 2) * 24, 26, 8, style(fill="#d39c62")))
    return out


def _bunting():
    cols = [C.MAIZ, C.AZUL, C.ROJO, C.BUGANVILLA, C.PLATANO, C.TURQUESA]
    out = []
    for x0, x1, sag in ((-10, 420, 40), (420, 860, 34), (860, 1290, 40)):
        out.append(path(P(("M", x0, 8), ("Q", (x0 + x1) / 2, 8 + sag * 2, x1, 8)), style(stroke=OUTLINE, sw=2.5)))
        n = 9
        for k in range(n):
            t = (k + 0.5) / n
            px = x0 + (x1 - x0) * t
            py = 8 + sag * 2 * 2 * t * (1 - t)
            out.append(polygon([(px - 14, py), (px + 14, py), (px, py + 28)], ol(cols[k % len(cols)], sw=2)))
    return out


def title_frame():
    """A wooden sign under the game's name (the name itself is drawn by the text renderer)."""
    w, h = 640, 170
    d = Doc(w, h)
    d.add(rect(16, 22, w - 24, h - 26, style(fill=C.SOMBRA, op=0.3), rx=40))
    d.add(rect(8, 10, w - 16, h - 22, ol("#8c5a34"), rx=40))
    d.add(rect(24, 24, w - 48, h - 52, ol(C.CREMA), rx=28))
    for x in (30, w - 30):
        d.add(circle(x, h / 2 - 6, 6, ol(C.METAL_L, sw=2)))
    return d
