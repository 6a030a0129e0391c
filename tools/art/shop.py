"""The upgrade shop: a market stall behind six upgrade cards, each card's
picture (the upgrade's icon on a soft halo), its stars, the money coin, the
wooden plaques of the stars and money display and the shop's buttons.

An upgrade keeps one accent colour everywhere: its card's header band and the
halo behind its icon. Icons only: every word on them is the game's text."""
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, dark, OUTLINE, tr, Rand, rounded_star)
import palette as C
import juices
import ui
import utensils

WOOD, WOOD_D, WOOD_L = ui.WOOD, ui.WOOD_D, ui.WOOD_L

# The six upgrades, in Upgrades order: sprite key and accent colour.
UPGRADES = (
    ("sarten", C.TERRACOTA),
    ("olla", C.BARRO),
    ("jugos", C.TURQUESA),
    ("clientes", C.BUGANVILLA),
    ("quemaduras", C.PLATANO_D),
    ("propina", "#e0a21a"),
)

CARD_W, CARD_H = 400, 285
HEADER_H = 52          # the name band at the top of a card
ICON = 120
HALO_W, HALO_H = 120, 110
STAR = 52


def write(w, cat):
    w.put("shop/fondo.svg", background())
    for key, accent in UPGRADES:
        w.put("shop/tarjeta_%s.svg" % key, card(accent))
        w.put("shop/icono_%s.svg" % key, ICONS[key]())
    w.put("shop/halo.svg", halo())
    w.put("shop/estrella_llena.svg", ui.star(STAR, True, small=True))
    w.put("shop/estrella_vacia.svg", ui.star(STAR, False, small=True))
    w.put("shop/moneda.svg", coin(48))
    w.put("shop/placa_estrellas.svg", plaque(150, 72))
    w.put("shop/placa_dinero.svg", plaque(270, 72))
    w.put("shop/boton_mejorar.svg", pill_button(170, 64, C.PLATANO))
    w.put("shop/boton_volver.svg", back_button())


# ---------------------------------------------------------------- the stall

BG_W, BG_H = 1280, 720


def background():
    """A market stall seen from the front: a striped awning, a warm painted wall
    with shelves of pots and fruit, bunting, and a wooden counter at the foot."""
    d = Doc(BG_W, BG_H)
    wall = d.lin([(0, "#f7dcae"), (1, "#eec48a")])
    d.add(rect(0, 0, BG_W, BG_H, style(fill=wall)))
    r = Rand("tienda")
    for _ in range(30):
        d.add(ellipse(r.f(20, BG_W - 20), r.f(150, 640), r.f(16, 40), r.f(4, 9), style(fill="#e8b878", op=0.35)))
    for y in (300, 500):
        d.add(_shelf(y, r))
    d.add(_bunting(136))
    d.add(_awning())
    d.add(rect(0, 660, BG_W, 60, ol(WOOD)))
    d.add(rect(0, 668, BG_W, 6, style(fill=WOOD_L, op=0.7)))
    for x in range(40, BG_W, 160):
        d.add(line(x, 680, x, 720, style(stroke=WOOD_D, sw=2, sop=0.6)))
    return d


def _awning():
    out = [rect(0, 0, BG_W, 20, ol(WOOD_D))]
    stripes = 16
    w = BG_W / stripes
    for k in range(stripes):
        col = C.BUGANVILLA if k % 2 == 0 else C.CREMA
        x = k * w
        out.append(path(P(("M", x, 16), ("L", x + w, 16), ("L", x + w, 96),
                          ("Q", x + w / 2, 124, x, 96), "Z"), ol(col)))
    out.append(path(P(("M", 0, 26), ("L", BG_W, 26)), style(stroke="#ffffff", sw=3, sop=0.35)))
    return out


def _bunting(y0):
    cols = [C.MAIZ, C.AZUL, C.ROJO, C.PLATANO, C.TURQUESA, C.BUGANVILLA]
    out = [path(P(("M", 0, y0), ("Q", BG_W / 4, y0 + 26, BG_W / 2, y0), ("Q", BG_W * 3 / 4, y0 + 26, BG_W, y0)),
                style(stroke=OUTLINE, sw=2))]
    n = 24
    for k in range(n):
        x = (k + 0.5) * BG_W / n
        u = (x % (BG_W / 2)) / (BG_W / 2)
        y = y0 + 26 * 4 * u * (1 - u) * 0.5
        out.append(polygon([(x - 14, y), (x + 14, y), (x, y + 26)], style(fill=cols[k % len(cols)], stroke=OUTLINE, sw=1.5)))
    return out


def _shelf(y, r):
    out = [rect(30, y, BG_W - 60, 16, ol(WOOD)), rect(30, y + 16, BG_W - 60, 6, style(fill=C.SOMBRA, op=0.2))]
    x = 60
    while x < BG_W - 80:
        kind = r.i(0, 2)
        if kind == 0:      # a clay pot
            out.append(ellipse(x, y - 22, 24, 22, ol(C.BARRO)))
            out.append(rect(x - 14, y - 48, 28, 8, ol(dark(C.BARRO, 0.15)), rx=3))
        elif kind == 1:    # a jar of ají
            out.append(rect(x - 14, y - 46, 28, 46, ol("#f7efe0"), rx=6))
            out.append(rect(x - 11, y - 30, 22, 27, style(fill=C.ROJO, op=0.8), rx=4))
            out.append(rect(x - 16, y - 52, 32, 8, ol(C.TURQUESA), rx=3))
        else:              # a bunch of fruit
            for k, col in enumerate((C.MAIZ, C.PLATANO, C.TERRACOTA)):
                out.append(circle(x - 14 + k * 14, y - 12 - (k % 2) * 8, 11, ol(col, sw=2.5)))
        x += r.f(70, 120)
    return out


# ---------------------------------------------------------------- the cards

def card(accent):
    d = Doc(CARD_W, CARD_H)
    w, h = CARD_W, CARD_H
    d.add(rect(8, 12, w - 12, h - 14, style(fill=C.SOMBRA, op=0.28), rx=26))
    d.add(rect(4, 4, w - 8, h - 12, ol(WOOD), rx=26))
    d.add(rect(14, 14, w - 28, h - 32, ol(C.CREMA, sw=2.5), rx=18))
    # the header band where the upgrade's name sits
    d.add(path(P(("M", 14, 32), ("Q", 14, 14, 32, 14), ("L", w - 32, 14), ("Q", w - 14, 14, w - 14, 32),
                 ("L", w - 14, HEADER_H + 6), ("L", 14, HEADER_H + 6), "Z"), ol(accent, sw=2.5)))
    d.add(path(P(("M", 30, 22), ("L", w - 30, 22)), style(stroke="#ffffff", sw=3, sop=0.35)))
    # a thin woven line under the band
    cols = [C.MAIZ, C.TURQUESA, C.BUGANVILLA, C.PLATANO]
    for k in range(18):
        x = 26 + k * (w - 52) / 17.0
        d.add(circle(x, HEADER_H + 14, 3, style(fill=cols[k % len(cols)])))
    for x, y in ((12, 12), (w - 12, 12)):
        d.add(circle(x, y, 4, ol(C.METAL_L, sw=2)))
    return d


def halo():
    """The soft light behind an icon. No outline: in the confirmation panel it is
    stretched into a wide spotlight, and a stretched outline would show it."""
    d = Doc(HALO_W, HALO_H)
    # flat rings, lighter towards the middle
    for k, (col, op) in enumerate((("#ffd56b", 0.35), ("#ffe08a", 0.5), ("#ffeeb8", 0.7), ("#fff8e0", 0.9))):
        f = 1 - k * 0.2
        d.add(ellipse(HALO_W / 2, HALO_H / 2, HALO_W / 2 * f, HALO_H / 2 * f, style(fill=col, op=op)))
    return d


def coin(size):
    d = Doc(size, size)
    c = size / 2
    r = size * 0.44
    d.add(circle(c + 1, c + 2, r, style(fill=C.SOMBRA, op=0.25)))
    d.add(circle(c, c, r, ol("#f2b72a", sw=2.5)))
    d.add(circle(c, c, r * 0.72, style(fill="#ffd65a", stroke="#c98a12", sw=1.8)))
    d.add(path(rounded_star(c, c, r * 0.42, r * 0.2), style(fill="#e09a14")))
    d.add(path(P(("M", c - r * 0.6, c - r * 0.35), ("Q", c - r * 0.45, c - r * 0.7, c - r * 0.05, c - r * 0.78)),
               style(stroke="#fff6c8", sw=2)))
    return d


def plaque(w, h):
    d = Doc(w, h)
    d.add(rect(5, 9, w - 8, h - 10, style(fill=C.SOMBRA, op=0.28), rx=18))
    d.add(rect(3, 4, w - 6, h - 10, ol(WOOD), rx=18))
    d.add(rect(10, 10, w - 20, h - 22, style(fill=dark(WOOD, 0.35)), rx=12))
    d.add(path(P(("M", 18, 8), ("L", w - 18, 8)), style(stroke=WOOD_L, sw=2.5, sop=0.8)))
    return d


def pill_button(w, h, col):
    d = Doc(w, h)
    r = (h - 14) / 2.2
    d.add(rect(5, 10, w - 10, h - 12, style(fill=C.SOMBRA, op=0.25), rx=r))
    d.add(rect(3, 7, w - 6, h - 12, ol(dark(col, 0.2)), rx=r))
    d.add(rect(3, 3, w - 6, h - 14, ol(col), rx=r))
    d.add(path(P(("M", 22, 12), ("L", w - 22, 12)), style(stroke="#ffffff", sw=3.5, sop=0.45)))
    return d


def back_button():
    """"Volver": a turquoise pill with an arrow pointing back at its left end."""
    w, h = 200, 72
    d = pill_button(w, h, C.TURQUESA)
    cx, cy = 38, h / 2 - 3
    arrow = [(cx - 16, cy), (cx - 2, cy - 14), (cx - 2, cy - 6), (cx + 16, cy - 6), (cx + 16, cy + 6),
             (cx - 2, cy + 6), (cx - 2, cy + 14)]
    d.add(polygon(arrow, ol(C.BLANCO, sw=2.5)))
    return d


# ---------------------------------------------------------------- icons

def _speed_lines(x, ys, length=22):
    """Motion streaks behind something quick."""
    out = []
    for k, y in enumerate(ys):
        x0 = x - (k % 2) * 6
        out.append(line(x0 - length, y, x0, y, style(stroke=OUTLINE, sw=7)))
        out.append(line(x0 - length, y, x0, y, style(stroke="#ffffff", sw=3)))
    return out


def _embedded(src, dst, x, y, s):
    """The drawing of another sprite, placed and scaled inside this one."""
    dst.defs.extend(src.defs)
    return g(src.body, transform="translate(%s %s) scale(%.3f)" % (x, y, s))


def icon_sarten():
    d = Doc(ICON, ICON)
    pan = utensils.sarten()
    s = 0.42
    d.add(_embedded(pan, d, 64 - utensils.PAN_W * s / 2, 64 - utensils.PAN_H * s / 2, s))
    d.add(_speed_lines(30, (46, 62, 78)))
    return d


def icon_olla():
    d = Doc(ICON, ICON)
    pot = utensils.caldero()
    s = 0.46
    d.add(_embedded(pot, d, 68 - utensils.POT_W * s / 2, 62 - utensils.POT_H * s / 2, s))
    d.add(_speed_lines(30, (48, 64, 80)))
    return d


def icon_jugos():
    d = Doc(ICON, ICON)
    inner = juices.glass_back() + juices.juice_body("#f5b51c", 0.85) + juices.glass_front()
    s = 0.78
    d.add(g(inner, transform="translate(%s %s) scale(%.3f)" % (72 - juices.GLASS_W * s / 2, 58 - juices.GLASS_H * s / 2, s)))
    # a straw
    d.add(line(80, 26, 92, 8, style(stroke=OUTLINE, sw=7)))
    d.add(line(80, 26, 92, 8, style(stroke=C.BUGANVILLA, sw=3.5)))
    d.add(_speed_lines(36, (50, 66, 82)))
    return d


def icon_clientes():
    """A calm, smiling customer with a small clock: they wait longer."""
    d = Doc(ICON, ICON)
    skin = "#c98a5a"
    d.add(ellipse(54, 108, 34, 6, style(fill=C.SOMBRA, op=0.18)))
    d.add(circle(54, 56, 40, ol(skin)))
    d.add(path(P(("M", 16, 48), ("Q", 24, 12, 58, 14), ("Q", 90, 16, 92, 46), ("Q", 72, 32, 50, 36), ("Q", 30, 38, 16, 48), "Z"),
               ol("#3a2418")))
    for ex in (40, 68):
        d.add(path(P(("M", ex - 7, 58), ("Q", ex, 52, ex + 7, 58)), style(stroke=OUTLINE, sw=3.5)))
    d.add(path(P(("M", 38, 74), ("Q", 54, 88, 70, 74)), style(stroke=OUTLINE, sw=3.5)))
    d.add(circle(30, 70, 6, style(fill=C.BUGANVILLA_L, op=0.6)))
    d.add(circle(78, 70, 6, style(fill=C.BUGANVILLA_L, op=0.6)))
    # the clock badge
    cx, cy = 90, 88
    d.add(circle(cx, cy, 22, ol(C.CREMA)))
    d.add(circle(cx, cy, 17, style(stroke=C.BUGANVILLA, sw=3)))
    d.add(line(cx, cy, cx, cy - 11, style(stroke=OUTLINE, sw=3.5)))
    d.add(line(cx, cy, cx + 8, cy + 4, style(stroke=OUTLINE, sw=3.5)))
    d.add(circle(cx, cy, 2.5, style(fill=OUTLINE)))
    return d


def icon_quemaduras():
    """A green shield in front of a flame: food that does not burn so soon."""
    d = Doc(ICON, ICON)
    flame = P(("M", 60, 6), ("C", 78, 26, 96, 40, 92, 70), ("C", 90, 96, 72, 108, 60, 108),
              ("C", 44, 108, 26, 96, 28, 70), ("C", 30, 50, 44, 44, 46, 24), ("C", 52, 34, 56, 30, 60, 6), "Z")
    d.add(path(flame, ol("#f08a1c")))
    d.add(path(P(("M", 60, 40), ("C", 72, 56, 80, 66, 76, 84), ("C", 72, 100, 48, 100, 44, 84), ("C", 42, 70, 54, 62, 60, 40), "Z"),
               style(fill="#ffd23a")))
    shield = P(("M", 60, 50), ("L", 88, 60), ("C", 88, 86, 78, 104, 60, 114), ("C", 42, 104, 32, 86, 32, 60), "Z")
    d.add(path(shield, ol(C.PLATANO_D)))
    d.add(path(P(("M", 60, 58), ("L", 81, 65), ("C", 80, 84, 73, 97, 60, 105)), style(fill=C.PLATANO, op=0.7)))
    d.add(path(P(("M", 46, 80), ("L", 56, 90), ("L", 75, 68)), style(stroke=OUTLINE, sw=9)))
    d.add(path(P(("M", 46, 80), ("L", 56, 90), ("L", 75, 68)), style(stroke=C.BLANCO, sw=4.5)))
    return d


def icon_propina():
    """A stack of coins with a plus: more money for every point."""
    d = Doc(ICON, ICON)
    d.add(ellipse(54, 108, 40, 7, style(fill=C.SOMBRA, op=0.2)))
    for k in range(4):
        y = 96 - k * 14
        d.add(ellipse(54, y + 5, 36, 11, ol("#c98a12", sw=2.5)))
        d.add(ellipse(54, y, 36, 11, ol("#f2b72a", sw=2.5)))
        d.add(ellipse(54, y, 24, 6, style(fill="#ffd65a")))
    d.add(g(coin(48).body, transform=tr(30, 8)))
    cx, cy = 92, 34
    d.add(circle(cx, cy, 18, ol(C.VERDE_OK)))
    d.add(rect(cx - 10, cy - 3, 20, 6, style(fill=C.BLANCO), rx=2))
    d.add(rect(cx - 3, cy - 10, 6, 20, style(fill=C.BLANCO), rx=2))
    return d


ICONS = {"sarten": icon_sarten, "olla": icon_olla, "jugos": icon_jugos, "clientes": icon_clientes,
         "quemaduras": icon_quemaduras, "propina": icon_propina}
