"""Interface art: dialogue bubbles, hint bubble, clocks, stars, score bar,
buttons and panels. Icons only: every label is drawn by the game's text."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, tr, rounded_star,
                    wedge, arc_pts, poly_d, star_pts)
import palette as C
import juices
import utensils

WOOD, WOOD_D, WOOD_L = "#b8794a", "#8a5530", "#d9a06a"


def write(w, cat):
    for k in range(5):
        w.put("ui/globo_%d.svg" % (k + 1), bubble(k))
        w.put("ui/globo_solo_%d.svg" % (k + 1), bubble(k, solo=True))
    w.put("ui/aviso.svg", hint())
    w.put("ui/reloj_coccion.svg", cook_face())
    w.put("ui/reloj_coccion_manecilla.svg", cook_hand())
    w.put("ui/reloj_coccion_listo.svg", cook_ring(C.VERDE_OK))
    w.put("ui/reloj_coccion_alerta.svg", cook_ring(C.ROJO, bolt=True))
    w.put("ui/reloj_nivel.svg", level_face())
    w.put("ui/reloj_nivel_manecilla.svg", level_hand())
    w.put("ui/estrella_llena.svg", star(120, True))
    w.put("ui/estrella_vacia.svg", star(120, False))
    w.put("ui/estrella_marca_llena.svg", star(44, True, small=True))
    w.put("ui/estrella_marca_vacia.svg", star(44, False, small=True))
    w.put("ui/barra_marco.svg", bar_frame())
    w.put("ui/barra_fondo.svg", bar_track())
    w.put("ui/barra_relleno.svg", bar_fill())
    for name, fn in (("pausa", _i_pause), ("jugar", _i_play), ("reintentar", _i_retry), ("menu", _i_menu)):
        w.put("ui/boton_%s.svg" % name, round_button(fn))
    w.put("ui/boton_largo.svg", long_button(C.PLATANO))
    w.put("ui/boton_largo_secundario.svg", long_button(C.TURQUESA))
    w.put("ui/boton_fondo.svg", tile_button(C.CREMA, WOOD))
    w.put("ui/boton_fondo_jugo.svg", tile_button("#e8f7f5", C.TURQUESA))
    w.put("ui/panel.svg", panel())
    w.put("ui/guia_mano.svg", guide_hand())
    w.put("ui/guia_panel.svg", guide_panel())
    w.put("ui/cinta.svg", ribbon())
    w.put("ui/plato_vacio.svg", utensils.plato())
    w.put("ui/vaso_vacio.svg", juices.empty_glass())
    w.put("ui/individual.svg", placemat())
    w.put("ui/posavasos.svg", coaster())


# ---------------------------------------------------------------- dialogue bubbles

BUB_W, BUB_H = 250, 160
# Order picture slots, from the bubble's centre (px): dish left, juice right.
SLOT_PLATO, SLOT_JUGO = (-46, -10), (56, -10)

STAGES = [
    dict(fill="#ffffff", edge="#58b04a", face="feliz"),
    dict(fill="#fffbea", edge="#a8b83a", face="tranquilo"),
    dict(fill="#fff4dc", edge="#f2a22a", face="preocupado"),
    dict(fill="#ffe9dc", edge="#ec6a2a", face="molesto"),
    dict(fill="#ffe1dc", edge="#d8393a", face="furioso"),
]


def _bubble_outline(k, cx, cy, rx, ry):
    """Rounded bubble with a tail; from stage 4 on its edge turns jagged."""
    n = 36
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        # superellipse-ish rounded rectangle
        ca, sa = math.cos(a), math.sin(a)
        px = cx + rx * (abs(ca) ** 0.6) * (1 if ca >= 0 else -1)
        py = cy + ry * (abs(sa) ** 0.6) * (1 if sa >= 0 else -1)
        if k >= 3 and i % 2 == 1:
            f = 1.07 if k == 3 else 1.13
            px, py = cx + (px - cx) * f, cy + (py - cy) * f
        pts.append((px, py))
    if k >= 3:
        body = poly_d(pts)
    else:
        body = smooth(pts)
    tail = P(("M", cx - 14, cy + ry - 4), ("L", cx - 4, cy + ry + 26), ("L", cx + 18, cy + ry - 4), "Z")
    return body, tail


def bubble(k, solo=False):
    """Stage k of the order bubble. `solo`: an order without a juice, a narrower bubble around
    the dish slot alone (an empty juice slot would read as a juice still to bring). The dish
    slot stays where it is in both, so the order picture needs no move."""
    s = STAGES[k]
    d = Doc(BUB_W, BUB_H)
    cx, cy, rx, ry = BUB_W / 2, BUB_H / 2 - 12, 104, 52
    if solo:
        cx, rx = BUB_W / 2 + SLOT_PLATO[0], 58
    body, tail = _bubble_outline(k, cx, cy, rx, ry)
    sw = 3.5 + k * 0.9
    d.add(path(body, style(fill=C.SOMBRA, op=0.18)), )
    d.add(path(tail, ol(s["fill"], sw=sw)), path(body, ol(s["fill"], sw=sw)))
    d.add(path(body, style(stroke=s["edge"], sw=sw - 1.5 if k < 3 else 2.5)))
    # slot wells for the dish and the juice (from the full bubble's centre)
    bx = BUB_W / 2
    for (sx, sy), r in ((SLOT_PLATO, 40),) + (() if solo else ((SLOT_JUGO, 34),)):
        d.add(ellipse(bx + sx, cy + sy + 4, r, r * 0.82, style(fill=mix(s["fill"], s["edge"], 0.12))))
    if not solo:
        d.add(line(cx + 12, cy - 34, cx + 12, cy + 24, style(stroke=mix(s["fill"], s["edge"], 0.3), sw=2.5)))
    if k == 2:
        # dotted halo: time is passing
        for i in range(14):
            a = 2 * math.pi * i / 14
            d.add(circle(cx + math.cos(a) * (rx + 1), cy + math.sin(a) * (ry + 1), 3.2, style(fill=s["edge"])))
    if k == 1:
        for i in range(3):
            d.add(circle(cx + 40 + i * 11, cy + ry + 12, 3.5, ol(s["edge"], sw=1.5)))
    if k == 3:
        d.add(g(exclaim(s["edge"]), transform=tr(cx + rx - 4, cy - ry + 6)))
    d.add(g(face_badge(s["face"], s["edge"]), transform=tr(cx - rx + 8, cy - ry + 8)))
    if k == 4:
        d.add(g(bolt(), transform=tr(cx + rx - 4, cy - ry + 6)))
    return d


def face_badge(kind, edge):
    col = {"feliz": "#ffd85a", "tranquilo": "#ffd85a", "preocupado": "#ffc34a", "molesto": "#ff9a4a", "furioso": "#ff6a4a"}[kind]
    out = [circle(0, 0, 21, ol(col, sw=3)), circle(0, 0, 21, style(stroke=edge, sw=1.5))]
    ey = -4
    if kind in ("feliz", "tranquilo"):
        for x in (-7, 7):
            if kind == "feliz":
                out.append(path(P(("M", x - 4, ey + 1), ("Q", x, ey - 5, x + 4, ey + 1)), style(stroke=OUTLINE, sw=3)))
            else:
                out.append(circle(x, ey, 2.8, style(fill=OUTLINE)))
        if kind == "feliz":
            out.append(path(P(("M", -9, 5), ("Q", 0, 15, 9, 5), "Z"), ol("#7a2a2a", sw=2.5)))
        else:
            out.append(path(P(("M", -7, 7), ("Q", 0, 12, 7, 7)), style(stroke=OUTLINE, sw=3)))
    elif kind == "preocupado":
        for x in (-7, 7):
            out.append(circle(x, ey, 2.8, style(fill=OUTLINE)))
            out.append(line(x - 4, ey - 7 + (2 if x < 0 else -2) * 0, x + 4, ey - 7 - (1 if x < 0 else -1) * 2, style(stroke=OUTLINE, sw=2.5)))
        out.append(line(-7, 9, 7, 9, style(stroke=OUTLINE, sw=3)))
        out.append(path(P(("M", 15, -12), ("C", 19, -6, 17, -2, 14, -2), ("C", 11, -2, 11, -8, 15, -12), "Z"), ol("#7fc8f0", sw=1.5)))
    else:
        angry = kind == "furioso"
        for x in (-7, 7):
            out.append(circle(x, ey + 1, 2.8, style(fill=OUTLINE)))
            out.append(line(x - 5, ey - 8 if x < 0 else ey - 4, x + 5, ey - 4 if x < 0 else ey - 8, style(stroke=OUTLINE, sw=3)))
        if angry:
            out.append(path(P(("M", -9, 12), ("Q", 0, 2, 9, 12), "Z"), ol("#7a2a2a", sw=2.5)))
            out.append(path(P(("M", 10, -18), ("l", 4, 4), ("M", 16, -20), ("l", 0, 5), ("M", 8, -14), ("l", 5, 1)), style(stroke=C.ROJO, sw=2.5)))
        else:
            out.append(path(P(("M", -7, 11), ("Q", 0, 5, 7, 11)), style(stroke=OUTLINE, sw=3)))
    return out


def exclaim(col):
    return [circle(0, 0, 17, ol(col, sw=3)), rect(-3.5, -11, 7, 14, ol("#ffffff", sw=2), rx=3), circle(0, 9, 3.5, ol("#ffffff", sw=2))]


def bolt():
    d = P(("M", 4, -18), ("L", -10, 3), ("L", -1, 3), ("L", -5, 18), ("L", 10, -4), ("L", 1, -4), ("L", 6, -18), "Z")
    return [circle(0, 0, 19, ol(C.ROJO, sw=3)), path(d, ol(C.MAIZ, sw=2))]


# ---------------------------------------------------------------- hint

HINT_W, HINT_H = 110, 124


def hint():
    """The missing-ingredient bubble over a pan; the ingredient picture
    (80x80) goes at its centre, 6 px above the pivot."""
    d = Doc(HINT_W, HINT_H)
    cx, cy, r = HINT_W / 2, HINT_H / 2 - 6, 48
    d.add(circle(cx + 2, cy + 4, r, style(fill=C.SOMBRA, op=0.2)))
    d.add(path(P(("M", cx - 14, cy + r - 6), ("L", cx, cy + r + 14), ("L", cx + 14, cy + r - 6), "Z"), ol(C.BLANCO)))
    d.add(circle(cx, cy, r, ol(C.BLANCO)))
    d.add(circle(cx, cy, r - 6, style(stroke=C.MAIZ, sw=3)))
    d.add(path(P(("M", cx, cy + r - 8), ("L", cx, cy + r + 1)), style(stroke=C.BLANCO, sw=12)))
    # a '+' badge: this is what the pan still needs
    bx, by = cx + r - 10, cy - r + 10
    d.add(circle(bx, by, 13, ol(C.PLATANO)))
    d.add(line(bx - 6, by, bx + 6, by, style(stroke="#ffffff", sw=4)))
    d.add(line(bx, by - 6, bx, by + 6, style(stroke="#ffffff", sw=4)))
    return d


# ---------------------------------------------------------------- cooking clock

CK = 96
# Hand angles (clockwise from 12 o'clock): raw to 45, cooking to 130, the
# cooked window to 230, burning to 260.
BANDS = [(0, 45, "#f3e3a0", "crudo"), (45, 130, "#f2a43a", "cocinando"), (130, 230, "#58b04a", "listo"),
         (230, 260, "#d8393a", "quemando")]


def cook_face():
    d = Doc(CK, CK)
    c = CK / 2
    d.add(circle(c + 2, c + 3, 44, style(fill=C.SOMBRA, op=0.2)))
    d.add(circle(c, c, 44, ol(C.BLANCO, sw=3)))
    for a0, a1, col, _ in BANDS:
        d.add(path(wedge(c, c, 22, 40, a0, a1, n=max(4, int((a1 - a0) / 6))), style(fill=col)))
    d.add(path(wedge(c, c, 22, 40, 260, 360, n=16), style(fill="#dcd6cc")))
    # shape cues in the bands: a check in the cooked window, a flame while burning
    ax, ay = _polar(c, c, 31, 180)
    d.add(path(P(("M", ax - 7, ay), ("L", ax - 2, ay + 5), ("L", ax + 7, ay - 5)), style(stroke="#ffffff", sw=4)))
    fx, fy = _polar(c, c, 31, 245)
    d.add(path(P(("M", fx, fy - 8), ("C", fx + 6, fy - 2, fx + 6, fy + 6, fx, fy + 7), ("C", fx - 6, fy + 6, fx - 6, fy - 2, fx, fy - 8), "Z"),
               ol(C.MAIZ, sw=1.5)))
    bx, by = _polar(c, c, 31, 87)
    for k in (-5, 0, 5):
        d.add(path(P(("M", bx + k, by + 5), ("Q", bx + k + 3, by, bx + k, by - 5)), style(stroke="#ffffff", sw=2)))
    sx, sy = _polar(c, c, 31, 310)
    d.add(circle(sx - 3, sy + 2, 4, style(fill="#a39d96")))
    d.add(circle(sx + 3, sy - 3, 5, style(fill="#a39d96")))
    for a in (0, 45, 130, 230, 260):
        x0, y0 = _polar(c, c, 20, a)
        x1, y1 = _polar(c, c, 42, a)
        d.add(line(x0, y0, x1, y1, style(stroke=OUTLINE, sw=2.5)))
    d.add(circle(c, c, 40, style(stroke=OUTLINE, sw=2)))
    d.add(circle(c, c, 21, ol(C.CREMA, sw=2.5)))
    return d


def _polar(cx, cy, r, a):
    t = math.radians(a)
    return cx + math.sin(t) * r, cy - math.cos(t) * r


def cook_hand():
    """The hand points to 12 o'clock; the game turns it about the centre."""
    d = Doc(CK, CK)
    c = CK / 2
    hand = P(("M", c - 5, c + 6), ("L", c - 2.5, c - 38), ("L", c, c - 42), ("L", c + 2.5, c - 38), ("L", c + 5, c + 6), "Z")
    d.add(path(hand, ol(OUTLINE, sw=2)))
    d.add(path(P(("M", c, c - 34), ("L", c, c)), style(stroke=C.MAIZ_L, sw=2)))
    d.add(circle(c, c, 8, ol(C.LADRILLO, sw=2.5)))
    d.add(circle(c - 2, c - 2, 2.5, style(fill="#ffffff", op=0.8)))
    return d


def cook_ring(col, bolt_mark=False, bolt=False):
    """A glowing ring shown by the clock's animation on entering the cooked
    window (green) or the last second before burning (red, with a bolt)."""
    d = Doc(CK, CK)
    c = CK / 2
    d.add(circle(c, c, 45, style(stroke=col, sw=6, sop=0.9)))
    d.add(circle(c, c, 45, style(stroke="#ffffff", sw=2, sop=0.7)))
    if bolt:
        bd = P(("M", c + 40, c - 46), ("L", c + 30, c - 30), ("L", c + 37, c - 30), ("L", c + 33, c - 18), ("L", c + 45, c - 34),
               ("L", c + 38, c - 34), ("L", c + 43, c - 46), "Z")
        d.add(path(bd, ol(C.MAIZ, sw=2)))
    else:
        for a in (30, 150, 270):
            x, y = _polar(c, c, 45, a)
            d.add(path(rounded_star(x, y, 7, 3, n=4, rot=-90, round_k=0.2), ol("#fff3a0", sw=1.5)))
    return d


# ---------------------------------------------------------------- level clock

LC = 110


def level_face():
    d = Doc(LC, LC)
    c = LC / 2
    d.add(circle(c + 2, c + 3, 52, style(fill=C.SOMBRA, op=0.2)))
    d.add(circle(c, c, 52, ol(WOOD, sw=3)))
    d.add(circle(c, c, 52, style(stroke=WOOD_L, sw=2, sop=0.6)))
    d.add(circle(c, c, 43, ol(C.CREMA, sw=2.5)))
    # the last quarter tinted: time is running out
    d.add(path(wedge(c, c, 30, 41, 270, 360, n=16), style(fill="#f8c9b8")))
    d.add(path(wedge(c, c, 30, 41, 0, 270, n=40), style(fill="#e6f2d2")))
    for k in range(12):
        a = k * 30
        x0, y0 = _polar(c, c, 34 if k % 3 else 29, a)
        x1, y1 = _polar(c, c, 41, a)
        d.add(line(x0, y0, x1, y1, style(stroke=OUTLINE, sw=3.5 if k % 3 == 0 else 2)))
    # a little sun at 12: the start of the shift
    sx, sy = c, c - 18
    d.add(circle(sx, sy, 5, ol(C.MAIZ, sw=1.5)))
    # the bell on top
    d.add(path(P(("M", c - 10, 6), ("Q", c, -2, c + 10, 6)), style(stroke=OUTLINE, sw=4)))
    d.add(circle(c, 4, 4, ol(C.MAIZ, sw=1.5)))
    return d


def level_hand():
    d = Doc(LC, LC)
    c = LC / 2
    hand = P(("M", c - 5, c + 8), ("L", c - 3, c - 32), ("L", c, c - 38), ("L", c + 3, c - 32), ("L", c + 5, c + 8), "Z")
    d.add(path(hand, ol(C.LADRILLO, sw=2.5)))
    d.add(circle(c, c, 8, ol(C.MAIZ, sw=2.5)))
    return d


# ---------------------------------------------------------------- stars

def star(size, filled, small=False):
    d = Doc(size, size)
    c = size / 2
    r1 = size * 0.46
    r2 = r1 * 0.5
    sw = 2.5 if small else 4
    if filled:
        d.add(path(rounded_star(c + size * 0.02, c + size * 0.04, r1, r2), style(fill=C.SOMBRA, op=0.2)))
        d.add(path(rounded_star(c, c, r1, r2), ol(C.MAIZ, sw=sw)))
        d.add(path(rounded_star(c, c + r1 * 0.08, r1 * 0.62, r2 * 0.62), style(fill="#f2a81c", op=0.45)))
        d.add(path(rounded_star(c, c, r1, r2), style(stroke=OUTLINE, sw=sw)))
        d.add(path(P(("M", c - r1 * 0.35, c - r1 * 0.15), ("Q", c - r1 * 0.2, c - r1 * 0.45, c, c - r1 * 0.62)),
                   style(stroke="#fff6c8", sw=sw)))
    else:
        d.add(path(rounded_star(c, c, r1, r2), ol("#cfc4b2", sw=sw)))
        d.add(path(rounded_star(c, c + r1 * 0.06, r1 * 0.6, r2 * 0.6), style(fill="#b8ab96", op=0.6)))
    return d


# ---------------------------------------------------------------- score bar

BAR_W, BAR_H = 420, 52
# The fill and the track cover exactly this rectangle, so a fill amount f
# shows the left f of it; star markers go at threshold fractions along it.
TRACK = (14, 14, 392, 24)


def bar_frame():
    d = Doc(BAR_W, BAR_H)
    x, y, w, h = TRACK
    outer = P(("M", 8, 6), ("L", BAR_W - 8, 6), ("Q", BAR_W - 2, 6, BAR_W - 2, 14), ("L", BAR_W - 2, BAR_H - 12),
              ("Q", BAR_W - 2, BAR_H - 4, BAR_W - 8, BAR_H - 4), ("L", 8, BAR_H - 4), ("Q", 2, BAR_H - 4, 2, BAR_H - 12),
              ("L", 2, 14), ("Q", 2, 6, 8, 6), "Z")
    inner = P(("M", x + 4, y), ("L", x + w - 4, y), ("Q", x + w, y, x + w, y + 4), ("L", x + w, y + h - 4),
              ("Q", x + w, y + h, x + w - 4, y + h), ("L", x + 4, y + h), ("Q", x, y + h, x, y + h - 4), ("L", x, y + 4),
              ("Q", x, y, x + 4, y), "Z")
    d.add(path(outer + " " + inner, style(fill=WOOD, stroke=OUTLINE, sw=3, extra='fill-rule="evenodd"')))
    d.add(path(P(("M", 10, 9), ("L", BAR_W - 10, 9)), style(stroke=WOOD_L, sw=2.5)))
    d.add(path(inner, style(stroke=OUTLINE, sw=2.5)))
    for bx in (6, BAR_W - 6):
        d.add(circle(bx, BAR_H / 2 + 1, 3, style(fill=WOOD_D)))
    return d


def bar_track():
    d = Doc(BAR_W, BAR_H)
    x, y, w, h = TRACK
    d.add(rect(x, y, w, h, style(fill="#5a3a26"), rx=4))
    d.add(rect(x, y + h - 7, w, 7, style(fill="#4a2e1e"), rx=3))
    return d


def bar_fill():
    d = Doc(BAR_W, BAR_H)
    x, y, w, h = TRACK
    fill = d.lin([(0, "#f08a1c"), (1, "#ffd23a")], 0, 0, 1, 0)
    d.add(rect(x, y, w, h, style(fill=fill), rx=4))
    d.add(rect(x + 3, y + 3, w - 6, 5, style(fill="#ffffff", op=0.45), rx=2))
    d.add(rect(x, y + h - 6, w, 6, style(fill=C.SOMBRA, op=0.15), rx=3))
    for k in range(1, 20):
        sx = x + k * w / 20.0
        d.add(line(sx, y + 10, sx - 8, y + h - 2, style(stroke="#ffffff", sw=3, sop=0.18)))
    return d


# ---------------------------------------------------------------- buttons

BTN = 88


def round_button(icon):
    d = Doc(BTN, BTN)
    c = BTN / 2
    d.add(circle(c, c + 4, 40, style(fill=C.SOMBRA, op=0.25)))
    d.add(circle(c, c + 3, 40, ol(dark(C.LADRILLO, 0.15))))
    d.add(circle(c, c, 40, ol(C.TERRACOTA)))
    d.add(circle(c, c, 33, style(fill=light(C.TERRACOTA, 0.12), stroke=light(C.TERRACOTA, 0.4), sw=2)))
    d.add(path(P(("M", c - 28, c - 12), ("Q", c - 20, c - 32, c, c - 34)), style(stroke="#ffffff", sw=3.5, sop=0.6)))
    d.add(g(icon(), transform=tr(c, c)))
    return d


def _i_pause():
    return [rect(-14, -16, 10, 32, ol(C.BLANCO), rx=3), rect(4, -16, 10, 32, ol(C.BLANCO), rx=3)]


def _i_play():
    return [path(P(("M", -10, -18), ("L", 18, 0), ("L", -10, 18), "Z"), ol(C.BLANCO, extra=""))]


def _i_retry():
    """A circular arrow turning clockwise."""
    pts = arc_pts(0, 0, 15, 70, 330, n=20)
    d = "M" + " L".join("%.1f %.1f" % p for p in pts)
    a = math.radians(330)
    px, py = pts[-1]
    tx, ty = math.cos(a), math.sin(a)          # direction of travel
    nx, ny = -ty, tx
    head = [(px + tx * 11, py + ty * 11), (px + nx * 10 - tx * 2, py + ny * 10 - ty * 2),
            (px - nx * 10 - tx * 2, py - ny * 10 - ty * 2)]
    return [path(d, style(stroke=OUTLINE, sw=12)), path(head_d(head), ol(C.BLANCO)),
            path(d, style(stroke=C.BLANCO, sw=6))]


def head_d(pts):
    return poly_d(pts)


def _i_menu():
    out = []
    for y in (-12, 0, 12):
        out.append(rect(-16, y - 4, 32, 8, ol(C.BLANCO), rx=4))
    return out


def long_button(col):
    w, h = 260, 80
    d = Doc(w, h)
    d.add(rect(6, 12, w - 12, h - 14, style(fill=C.SOMBRA, op=0.25), rx=26))
    d.add(rect(4, 8, w - 8, h - 14, ol(dark(col, 0.2)), rx=26))
    d.add(rect(4, 4, w - 8, h - 16, ol(col), rx=26))
    d.add(path(P(("M", 26, 14), ("L", w - 26, 14)), style(stroke="#ffffff", sw=4, sop=0.45)))
    return d


def tile_button(face, rim):
    d = Doc(BTN, BTN)
    d.add(rect(6, 10, BTN - 12, BTN - 12, style(fill=C.SOMBRA, op=0.25), rx=18))
    d.add(rect(4, 8, BTN - 8, BTN - 10, ol(dark(rim, 0.1)), rx=18))
    d.add(rect(4, 4, BTN - 8, BTN - 12, ol(rim), rx=18))
    d.add(rect(10, 9, BTN - 20, BTN - 24, style(fill=face, stroke=dark(rim, 0.15), sw=2), rx=13))
    return d


# ---------------------------------------------------------------- panels

def panel():
    w, h = 720, 480
    d = Doc(w, h)
    d.add(rect(14, 20, w - 20, h - 22, style(fill=C.SOMBRA, op=0.3), rx=34))
    d.add(rect(6, 6, w - 12, h - 16, ol(WOOD), rx=34))
    d.add(rect(10, 10, w - 20, 10, style(fill=WOOD_L, op=0.6), rx=5))
    d.add(rect(28, 28, w - 56, h - 60, ol(C.CREMA), rx=22))
    # a woven band along the top of the paper
    cols = [C.BUGANVILLA, C.MAIZ, C.TURQUESA, C.LADRILLO, C.PLATANO]
    for k in range(22):
        x = 48 + k * (w - 96) / 21.0
        d.add(polygon([(x - 13, 44), (x + 13, 44), (x, 58)], style(fill=cols[k % len(cols)], stroke=OUTLINE, sw=1.5)))
    for x, y in ((22, 22), (w - 22, 22), (22, h - 32), (w - 22, h - 32)):
        d.add(circle(x, y, 5, ol(C.METAL_L, sw=2)))
    return d


def ribbon():
    w, h = 440, 96
    d = Doc(w, h)
    col = C.LADRILLO
    for side in (-1, 1):
        x0 = w / 2 + side * 150
        d.add(polygon([(x0, 30), (x0 + side * 66, 30), (x0 + side * 50, 54), (x0 + side * 66, 80), (x0, 80)], ol(dark(col, 0.2))))
    d.add(path(P(("M", 50, 18), ("Q", w / 2, 4, w - 50, 18), ("L", w - 50, 70), ("Q", w / 2, 56, 50, 70), "Z"), ol(col)))
    d.add(path(P(("M", 60, 26), ("Q", w / 2, 13, w - 60, 26)), style(stroke=light(col, 0.35), sw=3)))
    return d


def placemat():
    """Where a plate goes on the table: a faint woven mat."""
    w, h = 190, 110
    d = Doc(w, h)
    cx, cy = w / 2, h / 2
    d.add(ellipse(cx, cy, 88, 48, style(fill="#f3dcae", stroke="#c9a368", sw=2.5, op=0.75)))
    for k, col in enumerate((C.BUGANVILLA, C.TURQUESA)):
        d.add(ellipse(cx, cy, 80 - k * 6, 41 - k * 4, style(stroke=col, sw=2.5, sop=0.6)))
    return d


def coaster():
    w, h = 80, 40
    d = Doc(w, h)
    d.add(ellipse(w / 2, h / 2, 36, 15, ol(C.TURQUESA_L)))
    d.add(ellipse(w / 2, h / 2, 26, 10, style(stroke="#ffffff", sw=2.5)))
    return d


# ---------------------------------------------------------------- the first level's guide

def guide_hand():
    """A pointing hand, the fingertip at the bottom centre: the guide sets it above what to tap."""
    d = Doc(96, 120)
    skin, skin_d = "#ffd6a8", "#e9ae78"
    cx = 48
    # the cuff, then the fist, then the pointing finger over it
    cuff = rect(cx - 26, 6, 52, 22, ol(C.TURQUESA, sw=3), rx=6)
    fist = path(P(("M", cx - 30, 32), ("C", cx - 34, 52, cx - 30, 70, cx - 14, 74), ("L", cx + 18, 74),
                  ("C", cx + 34, 70, cx + 36, 50, cx + 30, 32), "Z"), ol(skin, sw=3))
    knuckles = [path(P(("M", cx - 14 + k * 14, 40), ("Q", cx - 10 + k * 14, 50, cx - 14 + k * 14, 58)), style(stroke=skin_d, sw=2.5))
                for k in range(3)]
    finger = path(P(("M", cx - 9, 60), ("L", cx - 9, 104), ("C", cx - 9, 116, cx + 9, 116, cx + 9, 104), ("L", cx + 9, 60), "Z"),
                  ol(skin, sw=3))
    nail = path(P(("M", cx - 5, 104), ("C", cx - 5, 110, cx + 5, 110, cx + 5, 104), ("L", cx + 5, 98), ("L", cx - 5, 98), "Z"),
                style(fill="#fff1e0"))
    d.add(fist, cuff, *knuckles, finger, nail)
    return d


def guide_panel():
    """The backdrop of the guide's line: a warm card with a turquoise edge."""
    d = Doc(760, 64)
    d.add(rect(4, 6, 752, 56, style(fill=C.SOMBRA, op=0.25), rx=20))
    d.add(rect(4, 2, 752, 56, ol("#fff8e6", sw=4), rx=20))
    d.add(rect(12, 9, 736, 42, style(fill="none", stroke=C.TURQUESA, sw=3), rx=14))
    return d
