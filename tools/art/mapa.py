"""The region map and the regions' own views: Colombia in six regions, the seas and neighbours
around it, the progress stamps, the locks, the level spots on a road, the chiva and the map's
buttons. Geography in geografia.py."""
import math

from svgkit import (Doc, ol, style, rect, circle, ellipse, path, polygon, line, g, P, smooth, poly_d,
                    dark, light, OUTLINE, Rand, tr)
import palette as C
import ui
import views
import geografia as G

ORDEN = ["Caribe", "Centro_Oriente", "Eje_Cafetero", "Pacifico", "Amazonas", "Orinoquia"]
COLOR = {"Caribe": "#f3907a", "Pacifico": "#6cc3a0", "Eje_Cafetero": "#d99a5b",
         "Centro_Oriente": "#98a8de", "Orinoquia": "#efc04a", "Amazonas": "#4fa357"}
MAR, MAR_L, VECINO = "#58c3d6", "#a4e2ea", "#efe0bf"

# Level spots of every region's view, reference pixels (top-left origin), level 1 first.
SPOTS = [(170, 560), (410, 440), (640, 556), (870, 430), (1110, 540)]
BUS_W, BUS_H = 170, 112
# The map's postcard and, inside it, the window its slideshow fills (x, y, w, h).
POSTAL_W, POSTAL_H = 282, 152
POSTAL_WINDOW = (16, 16, 208, 117)


def write(w, cat):
    for k in range(6):
        w.put("mapa/mapa_%d.svg" % k, country_map(k))
    for name in ORDEN:
        w.put("mapa/region_%s.svg" % name.lower(), region_button(name))
    for name in ORDEN[1:]:
        w.put("mapa/candado_%s.svg" % name.lower(), lock_overlay(name))
    for name in ORDEN:
        w.put("mapa/paisaje_%s.svg" % name.lower(), landscape(name))
    w.put("mapa/nivel_abierto.svg", spot(True))
    w.put("mapa/nivel_cerrado.svg", spot(False))
    w.put("mapa/chiva.svg", chiva())
    w.put("mapa/boton_cerrar.svg", ui.round_button(_i_cross))
    w.put("mapa/boton_volver.svg", ui.round_button(_i_back))
    w.put("mapa/aviso.svg", notice_box())
    w.put("mapa/olas.svg", waves_overlay())
    w.put("mapa/postal.svg", postcard())


# ---------------------------------------------------------------- the country map

def _pts(lonlat, dx=0.0, dy=0.0):
    return [(x - dx, y - dy) for x, y in (G.px(*p) for p in lonlat)]


def country_map(stamped):
    """The seas, the neighbours, the country's shadow and, in the Venezuelan corner, the
    travel stamps of the finished regions: `stamped` of them (0 to 5)."""
    d = Doc(G.MAP_W, G.MAP_H)
    d.add(rect(0, 0, G.MAP_W, G.MAP_H, style(fill=VECINO)))
    r = Rand("vecinos")
    for _ in range(40):  # a little texture on the neighbouring land
        x, y = r.f(0, G.MAP_W), r.f(0, G.MAP_H)
        d.add(ellipse(x, y, r.f(18, 40), r.f(6, 12), style(fill="#e4d2aa", op=0.6)))
    for sea in (G.CARIBE_MAR, G.PACIFICO_MAR):
        d.add(path(poly_d(_pts(sea)), style(fill=d.lin([(0, MAR_L), (1, MAR)]), stroke=OUTLINE, sw=3)))
    # the country's shadow, and its border under the regions' own pictures
    d.add(path(poly_d(_pts(G.OUTLINE, -6, -8)), style(fill=C.SOMBRA, op=0.25)))
    d.add(path(poly_d(_pts(G.OUTLINE)), ol(dark(C.CREMA, 0.1), sw=6)))
    sx, sy = G.px(*G.SAN_ANDRES)
    d.add(ellipse(sx, sy, 9, 14, ol(COLOR["Caribe"], sw=2.5)), ellipse(sx + 24, sy + 26, 5, 7, ol(COLOR["Caribe"], sw=2)))
    d.add(_compass(150, 960))
    d.add(_stamps(stamped))
    return d


def waves_overlay():
    """The seas' white wave strokes on their own transparent sheet the size of the map: the
    scene lays it over the map and lets it swell and shimmer, so the sea looks alive."""
    d = Doc(G.MAP_W, G.MAP_H)
    d.add(_waves())
    return d


def postcard():
    """The map's travel postcard: a cream card around a 16:9 window where the regions' views
    take turns (the scene's slideshow), its stamp and postmark in the right margin."""
    w, h = POSTAL_W, POSTAL_H
    d = Doc(w, h)
    d.add(rect(5, 7, w - 8, h - 8, style(fill=C.SOMBRA, op=0.25), rx=12))
    d.add(rect(2, 2, w - 8, h - 8, ol("#fff6e4"), rx=12))
    x, y, ww, wh = POSTAL_WINDOW
    d.add(rect(x - 3, y - 3, ww + 6, wh + 6, style(fill="#e8d9b8", stroke="#c9b48e", sw=2), rx=5))
    sx, sy = x + ww + 10, y + 2  # the stamp
    d.add(rect(sx, sy, 30, 36, style(fill="#fffaf0", stroke="#c9b48e", sw=1.5), rx=2))
    d.add(rect(sx + 4, sy + 4, 22, 28, style(fill=COLOR["Pacifico"]), rx=2))
    d.add(circle(sx + 15, sy + 14, 6, style(fill=C.MAIZ)))
    for k in range(3):  # the postmark's wavy lines
        d.add(path(P(("M", sx - 2, sy + 52 + k * 9), ("q", 8, -5, 16, 0), ("q", 8, 5, 16, 0)), style(stroke=C.CAFE_L, sw=2)))
    return d


def _waves():
    out = []
    r = Rand("olas")
    for x, y in ((120, 120), (230, 190), (900, 70), (1080, 140), (1250, 60), (80, 420), (170, 620), (90, 760),
                 (210, 1120), (70, 1200), (260, 300), (1420, 150)):
        s = r.f(0.8, 1.2)
        out.append(path(P(("M", x, y), ("q", 12 * s, -8 * s, 24 * s, 0), ("q", 12 * s, 8 * s, 24 * s, 0)),
                        style(stroke="#ffffff", sw=3, sop=0.8)))
    return out


def _compass(cx, cy):
    out = [circle(cx, cy, 62, ol(C.CREMA, sw=3)), circle(cx, cy, 50, style(stroke=C.CAFE_L, sw=2))]
    for k, (ln, col) in enumerate(((56, C.LADRILLO), (40, C.CAFE), (56, C.CAFE), (40, C.CAFE))):
        a = math.radians(k * 90)
        tip = (cx + math.sin(a) * ln, cy - math.cos(a) * ln)
        left = (cx + math.sin(a - math.pi / 2) * 10, cy - math.cos(a - math.pi / 2) * 10)
        right = (cx + math.sin(a + math.pi / 2) * 10, cy - math.cos(a + math.pi / 2) * 10)
        out.append(polygon([tip, left, (cx, cy), right], ol(col, sw=2)))
    # an N made of strokes above the north point
    out.append(path(P(("M", cx - 7, cy - 70), ("L", cx - 7, cy - 86), ("L", cx + 7, cy - 70), ("L", cx + 7, cy - 86)),
                    style(stroke=OUTLINE, sw=3)))
    out.append(circle(cx, cy, 6, ol(C.MAIZ, sw=2)))
    return out


STAMP_X, STAMP_Y0, STAMP_DY = 1320, 200, 112


def _stamps(stamped):
    """One stamp per region whose last level opens the next: empty circles until finished."""
    out = [rect(STAMP_X - 84, STAMP_Y0 - 90, 168, STAMP_DY * 5 + 60, style(fill=C.SOMBRA, op=0.2), rx=24),
           rect(STAMP_X - 90, STAMP_Y0 - 96, 168, STAMP_DY * 5 + 60, ol(C.CREMA), rx=24),
           rect(STAMP_X - 74, STAMP_Y0 - 82, 136, 12, style(fill=C.LADRILLO), rx=6)]
    for k, name in enumerate(ORDEN[:5]):
        cx, cy = STAMP_X - 6, STAMP_Y0 + k * STAMP_DY
        if k < stamped:
            col = COLOR[name]
            out.append(circle(cx, cy, 46, style(fill=light(col, 0.2), stroke=dark(col, 0.35), sw=4)))
            out.append(circle(cx, cy, 37, style(stroke=dark(col, 0.35), sw=2)))
            out.append(g(EMBLEM[name](0, 0, 0.8), transform=tr(cx, cy - 4, rot=-8)))
            out.append(path(P(("M", cx + 18, cy + 30), ("l", 10, 10), ("l", 22, -26)), style(stroke="#2e7d32", sw=7)))
        else:
            out.append(circle(cx, cy, 44, style(fill="#f3e7cf", stroke="#c9b48e", sw=3)))
            out.append(g(EMBLEM[name](0, 0, 0.8), transform=tr(cx, cy - 4), op=0.18))
    return out


# ---------------------------------------------------------------- region emblems (drawn around 0, 0)

def _e_caribe(x, y, s):
    return views.palm(x - 4 * s, y + 34 * s, 52 * s, lean=14 * s, s=0.9 * s) + [
        path(P(("M", x - 40 * s, y + 34 * s), ("q", 10 * s, -8 * s, 20 * s, 0), ("q", 10 * s, 8 * s, 20 * s, 0),
               ("q", 10 * s, -8 * s, 20 * s, 0), ("q", 10 * s, 8 * s, 20 * s, 0)), style(stroke=C.TURQUESA, sw=4 * s))]


def _e_pacifico(x, y, s):
    """A humpback's tail over a wave."""
    tail = P(("M", x, y + 20 * s), ("C", x - 4 * s, y, x - 10 * s, y - 8 * s, x - 30 * s, y - 16 * s),
             ("C", x - 18 * s, y - 22 * s, x - 6 * s, y - 16 * s, x, y - 8 * s),
             ("C", x + 6 * s, y - 16 * s, x + 18 * s, y - 22 * s, x + 30 * s, y - 16 * s),
             ("C", x + 10 * s, y - 8 * s, x + 4 * s, y, x, y + 20 * s), "Z")
    return [path(tail, ol("#3d5a80", sw=2.5)),
            path(P(("M", x - 34 * s, y + 26 * s), ("q", 17 * s, -12 * s, 34 * s, 0), ("q", 17 * s, 12 * s, 34 * s, 0)),
                 style(stroke="#1d6fa5", sw=5 * s))]


def _e_cafe(x, y, s):
    """A coffee cup with steam and two red cherries."""
    return [path(P(("M", x - 22 * s, y - 6 * s), ("L", x + 22 * s, y - 6 * s), ("C", x + 22 * s, y + 20 * s, x + 12 * s, y + 26 * s, x, y + 26 * s),
                   ("C", x - 12 * s, y + 26 * s, x - 22 * s, y + 20 * s, x - 22 * s, y - 6 * s), "Z"), ol(C.BLANCO, sw=2.5)),
            path(P(("M", x + 22 * s, y), ("c", 12 * s, 0, 12 * s, 14 * s, 0, 14 * s)), style(stroke=OUTLINE, sw=3)),
            ellipse(x, y - 6 * s, 20 * s, 5 * s, ol(C.CAFE, sw=2)),
            path(P(("M", x - 6 * s, y - 16 * s), ("c", -6 * s, -8 * s, 6 * s, -12 * s, 0, -20 * s)), style(stroke="#ffffff", sw=3)),
            path(P(("M", x + 6 * s, y - 16 * s), ("c", -6 * s, -8 * s, 6 * s, -12 * s, 0, -20 * s)), style(stroke="#ffffff", sw=3)),
            circle(x + 30 * s, y + 22 * s, 6 * s, ol(C.ROJO, sw=2)), circle(x + 40 * s, y + 16 * s, 6 * s, ol(C.ROJO, sw=2))]


def _e_centro(x, y, s):
    """A frailejón of the páramo in front of a snowy peak."""
    out = [polygon([(x - 34 * s, y + 26 * s), (x, y - 30 * s), (x + 34 * s, y + 26 * s)], ol("#7d95c8", sw=2.5)),
           polygon([(x - 11 * s, y - 12 * s), (x, y - 30 * s), (x + 11 * s, y - 12 * s), (x, y - 8 * s)], ol(C.BLANCO, sw=2)),
           rect(x + 10 * s, y - 2 * s, 8 * s, 28 * s, ol("#8a6a48", sw=2), rx=3)]
    for k in range(7):
        a = math.radians(-90 + (k - 3) * 28)
        bx, by = x + 14 * s, y - 2 * s
        out.append(path(P(("M", bx, by), ("Q", bx + math.cos(a) * 8 * s - 3, by + math.sin(a) * 12 * s,
                                            bx + math.cos(a) * 16 * s, by + math.sin(a) * 16 * s),
                          ("Q", bx + math.cos(a) * 8 * s + 3, by + math.sin(a) * 6 * s, bx, by), "Z"), ol("#b8c9a0", sw=1.5)))
    return out


def _e_orinoquia(x, y, s):
    """The plains' sun over a moriche palm."""
    return views._sun(x + 14 * s, y - 10 * s, 14 * s, col="#ff9f1c") + views.palm(x - 12 * s, y + 28 * s, 46 * s, lean=4 * s,
                                                                                  frond="#4e8a2a", s=0.8 * s)


def _e_amazonas(x, y, s):
    """Two jungle crowns and a toucan's beak between them."""
    out = []
    for dx, col in ((-16, "#2f7332"), (16, "#3f8a3c")):
        out.append(rect(x + dx * s - 3 * s, y + 6 * s, 6 * s, 22 * s, style(fill="#6b4a2b")))
        out.append(circle(x + dx * s, y - 4 * s, 18 * s, ol(col, sw=2)))
    out.append(ellipse(x, y + 4 * s, 8 * s, 10 * s, ol("#222222", sw=2)))
    out.append(path(P(("M", x + 4 * s, y), ("C", x + 22 * s, y - 2 * s, x + 24 * s, y + 6 * s, x + 6 * s, y + 7 * s), "Z"), ol("#ff9a1f", sw=2)))
    return out


EMBLEM = {"Caribe": _e_caribe, "Pacifico": _e_pacifico, "Eje_Cafetero": _e_cafe, "Centro_Oriente": _e_centro,
          "Orinoquia": _e_orinoquia, "Amazonas": _e_amazonas}


# ---------------------------------------------------------------- region pictures

def _region_doc(name):
    x0, y0, w, h = G.region_box(name)
    return Doc(w, h), x0, y0


def region_button(name):
    """The region's shape in its colour with its emblem; transparent around the shape, so a tap
    on a corner of the picture that is not the region misses it."""
    d, x0, y0 = _region_doc(name)
    pts = _pts(G.REGIONS[name], x0, y0)
    col = COLOR[name]
    d.add(path(poly_d(pts), style(fill=d.lin([(0, light(col, 0.18)), (1, col)]), stroke=OUTLINE, sw=3)))
    r = Rand("relieve" + name)
    cx, cy = G.px(*G.LABELS[name])
    d.add(g(EMBLEM[name](0, 0, 1.0), transform=tr(cx - x0, cy - y0 + 52)))
    # a few soft dots of relief inside, near the label, in the region's shade
    for _ in range(4):
        d.add(ellipse(cx - x0 + r.f(-50, 50), cy - y0 + r.f(90, 120), r.f(10, 18), r.f(4, 6), style(fill=dark(col, 0.15), op=0.5)))
    return d


def lock_overlay(name):
    """A locked region: its shape under a pale mist (not travelled yet), a padlock on it."""
    d, x0, y0 = _region_doc(name)
    d.add(path(poly_d(_pts(G.REGIONS[name], x0, y0)), style(fill="#f4ede2", stroke=OUTLINE, sw=3, fop=0.6)))
    cx, cy = G.px(*G.LABELS[name])
    d.add(g(_padlock(1.2), transform=tr(cx - x0, cy - y0 + (78 if name in ("Eje_Cafetero", "Centro_Oriente") else 56))))
    return d


def _padlock(s):
    return [path(P(("M", -14 * s, -4 * s), ("L", -14 * s, -16 * s), ("C", -14 * s, -36 * s, 14 * s, -36 * s, 14 * s, -16 * s),
                   ("L", 14 * s, -4 * s)), style(stroke=OUTLINE, sw=10 * s)),
            path(P(("M", -14 * s, -4 * s), ("L", -14 * s, -16 * s), ("C", -14 * s, -36 * s, 14 * s, -36 * s, 14 * s, -16 * s),
                   ("L", 14 * s, -4 * s)), style(stroke=C.METAL_L, sw=5 * s)),
            rect(-22 * s, -6 * s, 44 * s, 34 * s, ol(C.MAIZ, sw=3), rx=6 * s),
            circle(0, 8 * s, 5 * s, style(fill=OUTLINE)), rect(-2 * s, 8 * s, 4 * s, 10 * s, style(fill=OUTLINE))]


# ---------------------------------------------------------------- the regions' views

SKY = {"Caribe": ("#5cc6ee", "#c8eef8"), "Pacifico": ("#8dbde0", "#dcebf2"), "Eje_Cafetero": ("#7fcbef", "#d6f0f8"),
       "Centro_Oriente": ("#86b4e4", "#dde9f6"), "Orinoquia": ("#f59e4c", "#fddfa4"), "Amazonas": ("#9fdcb8", "#e2f5da")}
HILLS = {"Caribe": ("#f5dc9c", "#a8d46f"), "Pacifico": ("#5aa64a", "#3f8a3c"), "Eje_Cafetero": ("#8cc07a", "#5f9e48"),
         "Centro_Oriente": ("#a9b86a", "#8fa356"), "Orinoquia": ("#d8c261", "#c8b450"), "Amazonas": ("#5aa64a", "#3f8a3c")}


def landscape(name):
    """The region's own view: its sky and land, what grows there, and the road of five levels."""
    d = Doc(1280, 720)
    top, bottom = SKY[name]
    d.add(rect(0, 0, 1280, 720, style(fill=d.lin([(0, top), (1, bottom)]))))
    far, near = HILLS[name]
    d.add(views._cloud(220, 90, 1.6), views._cloud(960, 70, 1.3))
    d.add(SCENERY[name](d))
    d.add(_hill([(-20, 330), (200, 290), (460, 320), (720, 280), (980, 310), (1300, 290)], far))
    d.add(_hill([(-20, 400), (260, 370), (560, 395), (860, 360), (1300, 385)], near))
    d.add(FOREGROUND[name]())
    d.add(_road())
    return d


def _hill(pts, col):
    dd = smooth(pts, closed=False) + " L1300 740 L-20 740 Z"
    return path(dd, style(fill=col, stroke=OUTLINE, sw=3))


def _road_points():
    pts = [(-60, 620)] + SPOTS + [(1340, 470)]
    out = []
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        for k in range(12):
            t = k / 12.0
            e = (1 - math.cos(t * math.pi)) / 2  # eased between two spots: a winding road
            out.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * e))
    out.append(pts[-1])
    return out


def _road():
    pts = _road_points()
    dd = poly_d(pts, closed=False)
    out = [path(dd, style(stroke=OUTLINE, sw=66)), path(dd, style(stroke="#a86a42", sw=58)),
           path(dd, style(stroke="#c98a58", sw=44))]
    for k in range(2, len(pts) - 2, 3):
        (x0, y0), (x1, y1) = pts[k], pts[k + 1]
        out.append(line(x0, y0, x0 + (x1 - x0) * 0.6, y0 + (y1 - y0) * 0.6, style(stroke="#fff6e0", sw=5)))
    return out


def _s_sea(d):
    return [rect(0, 250, 1280, 120, style(fill=C.TURQUESA)), rect(0, 250, 1280, 10, style(fill=C.TURQUESA_L))] + \
        views._sun(1120, 120, 40)


def _s_mountains(d, col="#a9a8d8", snow=False):
    pts = [(-20, 300), (140, 170), (300, 250), (480, 140), (660, 240), (840, 150), (1020, 230), (1180, 160), (1300, 220)]
    out = [path(smooth(pts, closed=False) + " L1300 740 L-20 740 Z", style(fill=col, stroke=OUTLINE, sw=3))]
    return out


def _s_pacifico(d):
    out = [rect(0, 240, 1280, 140, style(fill="#2a78b8")), rect(0, 240, 1280, 8, style(fill="#5fa3d6"))]
    out += _e_pacifico(960, 260, 1.6)
    for k in range(9):  # rain from a grey cloud: the rainiest coast
        out.append(line(300 + k * 14, 120, 292 + k * 14, 150, style(stroke="#7fa9c8", sw=3)))
    return out + views._cloud(360, 100, 1.4)


def _s_orinoquia(d):
    return views._sun(640, 250, 70, col="#ffcf4a")


SCENERY = {"Caribe": _s_sea, "Pacifico": _s_pacifico, "Eje_Cafetero": lambda d: _s_mountains(d, "#9fb7d8"),
           "Centro_Oriente": lambda d: _s_mountains(d, "#7d95c8"), "Orinoquia": _s_orinoquia,
           "Amazonas": lambda d: views._sun(1100, 110, 36)}


def _f_caribe():
    out = []
    for x, h, lean in ((60, 260, 30), (1220, 230, -26)):
        out += views.palm(x, 700, h, lean=lean, s=1.8)
    out += _houses(760, 380)
    return out


def _houses(x, base):
    out = []
    for k, col in enumerate((C.MAIZ, C.BUGANVILLA_L, C.TURQUESA_L)):
        hx = x + k * 92
        out.append(rect(hx, base - 70, 86, 74, ol(col)))
        out.append(rect(hx - 4, base - 80, 94, 12, ol(C.TERRACOTA), rx=3))
        out.append(rect(hx + 32, base - 40, 22, 44, ol(C.CAFE_L, sw=2), rx=3))
        out.append(rect(hx + 8, base - 60, 18, 18, ol("#6fb7c9", sw=2), rx=3))
        out.append(rect(hx + 60, base - 60, 18, 18, ol("#6fb7c9", sw=2), rx=3))
    return out


def _f_pacifico():
    out = views.palm(70, 700, 250, lean=26, frond="#3f9a4b", s=1.8) + views.palm(1210, 700, 220, lean=-22, frond="#3f9a4b", s=1.7)
    hx, hy = 560, 330  # a stilt house
    for px_ in (-50, -18, 18, 50):
        out.append(line(hx + px_, hy + 40, hx + px_, hy + 80, style(stroke=OUTLINE, sw=6)))
    out.append(rect(hx - 66, hy - 10, 132, 52, ol("#e9c46a")))
    out.append(rect(hx - 14, hy + 6, 26, 36, ol(C.TURQUESA, sw=2.5)))
    out.append(polygon([(hx - 80, hy - 6), (hx, hy - 56), (hx + 80, hy - 6)], ol(C.LADRILLO)))
    return out


def _f_cafe():
    out = []
    r = Rand("cafe-view")
    for j in range(4):
        y = 440 + j * 34
        for i in range(12):
            x = 40 + i * 112 + (j % 2) * 50
            out.append(ellipse(x, y, 38, 16, ol("#3d7a32", sw=2.5)))
            out.append(circle(x + 12 + r.f(-4, 4), y - 4, 4.5, style(fill=C.ROJO)))
    for x, hgt in ((1080, 300), (1180, 250), (120, 260)):  # wax palms
        out.append(line(x, 460, x, 460 - hgt, style(stroke=OUTLINE, sw=9)))
        out.append(line(x, 460, x, 460 - hgt, style(stroke="#d9d2c3", sw=5)))
        out += views.palm(x, 460 - hgt + 14, 14, lean=0, frond="#4e8a2a", s=1.2)
    return out


def _f_centro():
    out = _houses(860, 400)
    for fx, fh in ((80, 120), (170, 90), (1200, 110), (1120, 80)):
        base = 700
        out.append(rect(fx - 9, base - fh, 18, fh, ol("#8a6a48", sw=2.5), rx=5))
        for k in range(9):
            a = math.radians(-90 + (k - 4) * 22)
            bx, by = fx, base - fh
            out.append(path(P(("M", bx, by), ("Q", bx + math.cos(a) * 18 - 6, by + math.sin(a) * 26,
                                                bx + math.cos(a) * 38, by + math.sin(a) * 38),
                              ("Q", bx + math.cos(a) * 18 + 6, by + math.sin(a) * 14, bx, by), "Z"), ol("#b8c9a0", sw=2)))
        out.append(circle(fx + 8, base - fh - 30, 7, ol(C.MAIZ, sw=2)))
    return out


def _f_orinoquia():
    out = views.palm(90, 700, 240, lean=10, frond="#4e8a2a", s=1.8) + views.palm(1200, 690, 200, lean=-12, frond="#4e8a2a", s=1.6)
    for k, cx in enumerate((760, 860, 960)):
        cy = 380 + k * 8
        out.append(ellipse(cx, cy, 30, 15, style(fill="#5a3e2b")))
        out.append(ellipse(cx + 28, cy - 9, 11, 9, style(fill="#5a3e2b")))
        for lx in (-18, -8, 10, 20):
            out.append(line(cx + lx, cy + 8, cx + lx, cy + 26, style(stroke="#5a3e2b", sw=4)))
    return out


def _f_amazonas():
    out = []
    out.append(path(P(("M", 560, 360), ("C", 300, 420, 900, 520, 520, 740), ("L", 820, 740), ("C", 1100, 520, 560, 420, 760, 360), "Z"),
                    style(fill="#c79a5e", stroke=OUTLINE, sw=3)))
    r = Rand("selva-view")
    for k in range(10):
        x = 30 + k * 136
        y = 330 + (k % 2) * 30
        out.append(rect(x - 8, y, 16, 120, style(fill="#6b4a2b")))
        out.append(views._crown(x, y, 60 + r.f(0, 16), ["#3f8a3c", "#5aa64a", "#2f7332"][k % 3], seed=k + 20))
    return out


FOREGROUND = {"Caribe": _f_caribe, "Pacifico": _f_pacifico, "Eje_Cafetero": _f_cafe, "Centro_Oriente": _f_centro,
              "Orinoquia": _f_orinoquia, "Amazonas": _f_amazonas}


# ---------------------------------------------------------------- spots, bus, buttons

def spot(open_):
    """A level's stop on the road: a bright sign with a flag when open, a grey one with a
    padlock when locked. The number is the game's label over it."""
    s = 104
    d = Doc(s, s)
    c = s / 2
    d.add(ellipse(c, c + 30, 40, 12, style(fill=C.SOMBRA, op=0.3)))
    face = C.MAIZ if open_ else "#b9b2a8"
    d.add(circle(c, c + 2, 40, ol(dark(face, 0.2))))
    d.add(circle(c, c - 2, 40, ol(face)))
    d.add(circle(c, c - 2, 31, style(fill=light(face, 0.35), stroke=dark(face, 0.15), sw=2)))
    if open_:
        d.add(line(c + 30, c - 30, c + 30, c - 58, style(stroke=OUTLINE, sw=4)))
        d.add(polygon([(c + 30, c - 58), (c + 52, c - 50), (c + 30, c - 42)], ol(C.ROJO, sw=2)))
    else:
        d.add(g(_padlock(0.7), transform=tr(c + 28, c + 22)))
    return d


def chiva():
    """The chiva: a country bus with a wooden body painted in stripes, luggage and a bunch of
    plantains on the roof rack. Facing right."""
    d = Doc(BUS_W, BUS_H)
    d.add(ellipse(86, 104, 74, 7, style(fill=C.SOMBRA, op=0.3)))
    # roof rack and luggage
    d.add(rect(22, 8, 120, 8, ol(C.CAFE, sw=2.5), rx=3))
    d.add(rect(30, 0, 30, 12, ol(C.LADRILLO, sw=2), rx=3), rect(66, 2, 24, 10, ol(C.AZUL, sw=2), rx=3))
    for k in range(4):
        d.add(path(P(("M", 100 + k * 8, 12), ("q", 4, -12, 10, -10)), style(stroke=OUTLINE, sw=6)))
        d.add(path(P(("M", 100 + k * 8, 12), ("q", 4, -12, 10, -10)), style(stroke=C.MAIZ, sw=3.5)))
    # the body
    d.add(path(P(("M", 10, 20), ("L", 140, 20), ("Q", 160, 22, 162, 50), ("L", 164, 84), ("L", 8, 84), "Z"), ol(C.MAIZ)))
    for y, col in ((56, C.ROJO), (64, C.AZUL), (72, C.PLATANO)):
        d.add(rect(10, y, 153, 6, style(fill=col)))
    for k in range(5):  # open windows along the side
        d.add(rect(18 + k * 24, 28, 18, 22, ol("#bfe6f2", sw=2), rx=3))
    d.add(path(P(("M", 138, 28), ("L", 150, 28), ("Q", 157, 32, 158, 50), ("L", 138, 50), "Z"), ol("#bfe6f2", sw=2)))
    d.add(rect(6, 80, 160, 8, ol(C.CAFE, sw=2), rx=3))
    d.add(circle(160, 74, 4, ol(C.MAIZ_L, sw=1.5)))  # a headlight
    for x in (40, 130):
        d.add(circle(x, 92, 13, ol("#3b3b3b", sw=2.5)))
        d.add(circle(x, 92, 5, style(fill=C.METAL_L)))
    d.add(rect(0, 70, 8, 6, ol(C.METAL, sw=1.5), rx=2))  # the exhaust at the back
    return d


def _i_cross():
    return [path(P(("M", -14, -14), ("L", 14, 14), ("M", 14, -14), ("L", -14, 14)), style(stroke=OUTLINE, sw=12)),
            path(P(("M", -14, -14), ("L", 14, 14), ("M", 14, -14), ("L", -14, 14)), style(stroke=C.BLANCO, sw=6))]


def _i_back():
    d = P(("M", 16, 0), ("L", -10, 0))
    head = [(-18, 0), (-4, -14), (-4, 14)]
    return [path(d, style(stroke=OUTLINE, sw=12)), polygon(head, ol(C.BLANCO)), path(d, style(stroke=C.BLANCO, sw=6))]


def notice_box():
    w, h = 820, 76
    d = Doc(w, h)
    d.add(rect(6, 8, w - 8, h - 10, style(fill=C.SOMBRA, op=0.3), rx=24))
    d.add(rect(3, 3, w - 8, h - 12, style(fill="#4a2a1a", stroke=C.MAIZ, sw=3, fop=0.92), rx=24))
    return d
