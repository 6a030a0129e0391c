"""Every dish in its four cooking states, served on a plate, and its icons.

Coordinates inside each dish function are relative to the food's centre:
the middle of the pan floor or of the pot's mouth, which is the pivot of the
state sprites (150x150) and of the utensils. Served dishes are relative to
the plate's centre (the pivot of the 180x130 served sprite).

Dishes that need side ingredients show them from the cooking look on: the
stove only starts cooking once they are all in.
"""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, smooth, mix, dark, light, OUTLINE, Rand, blob, tr)
import palette as C
import food
from food import Cook, STATES
import sides
import utensils

DISH = 150
SERVED_W, SERVED_H = utensils.PLATE_W, utensils.PLATE_H
ICON = 80


def write(w, cat):
    for p in cat["platos"]:
        look = LOOKS[p["id"]]
        for st in STATES:
            w.put("dishes/%s/%s.svg" % (p["id"], st), state_doc(look, st, p["utensilio"]))
        w.put("dishes/%s/servido.svg" % p["id"], served_doc(look))
        for sid in p["opcionales"]:
            w.put("dishes/%s/extra_%s.svg" % (p["id"], sid), extra_doc(look, sid))
        w.put("dishes/%s/icono.svg" % p["id"], icon_doc(look, p["opcionales"]))
        w.put("dishes/%s/boton.svg" % p["id"], button_doc(look, p["utensilio"]))


# ---------------------------------------------------------------- documents

# The glow of a cooked dish on the pan floor or in the pot's mouth: a bright ring around the
# food that reads as "ready" without colour.
READY_RING = {"Sarten": (0, 3, 68, 36), "Olla": (0, 1, 66, 24)}


def state_art(look, st, utensilio="Sarten"):
    ck = Cook(st)
    body = look["pan"](ck)
    out = []
    ring = READY_RING[utensilio]
    if ck.cooked:
        out.append(ellipse(*ring, style(fill="#ffe27a", op=0.55)))
    if ck.burnt:
        out.append(g(body, transform="translate(0 4) scale(0.9)"))
        out.append(g(utensils.smoke_puffs_small(), transform=tr(28, -36)))
    else:
        out.append(g(body))
    if ck.cooking:
        out += utensils.wisp_set(0, -34, -22, scale=0.5)[1:2]
    if ck.cooked:
        # The glowing rim goes over the food: a stew fills the whole mouth of its pot.
        out.append(ellipse(*ring, style(fill="none", stroke="#fff6c8", sw=7, sop=0.95)))
        # A glossy sheen across the food: dark stews shine too.
        x, y, rx, ry = ring
        out.append(path(P(("M", x - rx * 0.62, y - ry * 0.05), ("Q", x - rx * 0.4, y - ry * 0.62, x + rx * 0.05, y - ry * 0.55)),
                        style(stroke="#fffbe8", sw=6, sop=0.9)))
        out += utensils.wisp_set(1, -34, -22, scale=0.5)[1:2]
        out += utensils.wisp_set(0, 36, -20, scale=0.45)[1:2]
        out.append(food.sparkle(46, -34, 12))
        out.append(food.sparkle(-50, -20, 8))
        out.append(food.sparkle(56, 10, 7))
    return out


def state_doc(look, st, utensilio):
    d = Doc(DISH, DISH)
    d.add(g(state_art(look, st, utensilio), transform=tr(DISH / 2, DISH / 2)))
    return d


def served_doc(look):
    d = Doc(SERVED_W, SERVED_H)
    d.add(g(utensils.plate_shapes(0, 0) + look["plate"](), transform=tr(SERVED_W / 2, SERVED_H / 2)))
    return d


def extra_doc(look, sid):
    d = Doc(SERVED_W, SERVED_H)
    x, y, s = look["spots"][sid]
    d.add(g([sides.on_plate(sid, x, y, s)], transform=tr(SERVED_W / 2, SERVED_H / 2)))
    return d


def icon_doc(look, extras):
    """The order picture: the served dish with every side the order asks for."""
    d = Doc(ICON, ICON)
    items = utensils.plate_shapes(0, 0) + look["plate"]()
    for sid in extras:
        x, y, s = look["spots"][sid]
        items.append(sides.on_plate(sid, x, y, s))
    d.add(g(items, transform=tr(40, 44, 0.43)))
    return d


def button_doc(look, utensilio):
    """The main-ingredient button: the dish as customers picture it (so it
    matches their order bubble) and a badge of the utensil it cooks in."""
    d = Doc(ICON, ICON)
    d.add(ellipse(40, 66, 30, 8, style(fill=C.SOMBRA, op=0.18)))
    d.add(g(look["plate"](), transform=tr(40, 40, 0.5)))
    d.add(g(_badge(utensilio), transform=tr(64, 64)))
    return d


def _badge(utensilio):
    out = [circle(0, 0, 14, ol(C.CREMA, sw=2.5))]
    if utensilio == "Sarten":
        out += [line(4, -2, 12, -8, style(stroke=C.CAFE, sw=4)),
                ellipse(-2, 1, 9, 6, ol("#4a4f57", sw=2))]
    else:
        out += [path(P(("M", -9, -2), ("C", -9, 10, 9, 10, 9, -2), "Z"), ol("#aab3bd", sw=2)),
                ellipse(0, -2, 10, 3.5, ol("#dde3e8", sw=2))]
    return out


# ---------------------------------------------------------------- shared bits

SOUP = dict(x=0, y=3, rx=64, ry=23)


def soup_base(ck, broth, seed):
    return food.surface(ck, SOUP["x"], SOUP["y"], SOUP["rx"], SOUP["ry"], broth, seed=seed)


def _k(ck):
    """Pieces shrink a little in a pot that boiled dry."""
    return 0.85 if ck.burnt else 1.0


def bowl(broth, pieces, x=0, y=-6, rx=50, ry=20, col=C.BARRO, band=C.MAIZ):
    """A clay bowl on the plate with the soup and its pieces."""
    back = [ellipse(x, y, rx, ry, ol(light(col, 0.1))),
            ellipse(x, y + 1, rx - 5, ry - 4, style(fill=broth, stroke=dark(broth, 0.2), sw=2))]
    front = [path(P(("M", x - rx, y), ("C", x - rx, y + ry * 2.8, x + rx, y + ry * 2.8, x + rx, y),
                    ("C", x + rx * 0.8, y + ry * 1.2, x - rx * 0.8, y + ry * 1.2, x - rx, y), "Z"), ol(col)),
             path(P(("M", x - rx * 0.85, y + ry * 1.0), ("C", x - rx * 0.3, y + ry * 1.9, x + rx * 0.3, y + ry * 1.9, x + rx * 0.85, y + ry * 1.0)),
                  style(stroke=band, sw=3)),
             path(P(("M", x - rx * 0.75, y + ry * 1.25), ("C", x - rx * 0.6, y + ry * 1.8, x - rx * 0.4, y + ry * 2.0, x - rx * 0.2, y + ry * 2.1)),
                  style(stroke=light(col, 0.35), sw=3))]
    return back + pieces + front


def potato(x, y, s, ck=None, seed="pa"):
    col = "#f6dc8a" if ck is None else ck.c("#f2ead0", "#f3d27a")
    return food.chunk(x, y, 9 * s, 7 * s, col, seed)


def fish_piece(x, y, s, ck=None, seed="fp"):
    col = "#fbf3e2" if ck is None else ck.c("#f2c9c0", "#fbf1dc")
    skin = "#b8a27a" if ck is None else ck.c("#9aa3ad", "#c59a5c")
    out = food.chunk(x, y, 12 * s, 8 * s, col, seed)
    out.append(path(P(("M", x - 10 * s, y - 3 * s), ("C", x - 4 * s, y - 9 * s, x + 6 * s, y - 9 * s, x + 11 * s, y - 3 * s)),
                    style(stroke=skin, sw=3 * s)))
    out.append(line(x - 3 * s, y - 4 * s, x - 1 * s, y + 5 * s, style(stroke=dark(col, 0.12), sw=1.5)))
    out.append(line(x + 4 * s, y - 4 * s, x + 6 * s, y + 5 * s, style(stroke=dark(col, 0.12), sw=1.5)))
    return out


def yuca_piece(x, y, s, ck=None, seed="yu"):
    col = "#fbf4de" if ck is None else ck.c("#fbf6e6", "#f7e7b4")
    return [g([rect(-11, -7, 22, 14, ol(col, sw=2.5), rx=5), line(-6, -2, 6, -2, style(stroke=dark(col, 0.12), sw=2))],
              transform=tr(x, y, s, rot=-12))]


def corn_slice(x, y, s, ck=None):
    col = C.MAIZ if ck is None else ck.c("#f7dc7a", C.MAIZ)
    out = [ellipse(x, y + 3 * s, 12 * s, 7 * s, ol(dark(col, 0.12), sw=2.5)), ellipse(x, y, 12 * s, 7 * s, ol(col, sw=2.5)),
           ellipse(x, y, 4.5 * s, 2.8 * s, style(fill="#f6efd0", stroke=dark(col, 0.25), sw=1.5))]
    for k in range(8):
        a = 2 * math.pi * k / 8
        out.append(circle(x + math.cos(a) * 8 * s, y + math.sin(a) * 4.6 * s, 1.5 * s, style(fill=light(col, 0.4))))
    return out


def plantain_slice(x, y, s, green=True, ck=None):
    col = ("#e9e2a0" if green else "#e98a2e") if ck is None else ck.c("#eae6b8", "#e9cf6a")
    return [ellipse(x, y, 9 * s, 6 * s, ol(col, sw=2.5)), ellipse(x, y, 5 * s, 3 * s, style(fill=dark(col, 0.1)))]


def flecks(x, y, rx, ry, n, col, seed, r=2.2):
    rr = Rand(seed)
    return [circle(x + rr.f(-rx, rx), y + rr.f(-ry, ry), r, style(fill=col)) for _ in range(n)]


def chicken(x, y, s, ck=None, rot=0):
    col = "#e9b877" if ck is None else ck.c("#f1d2c2", "#e0a45e")
    d = P(("M", -14, -6), ("C", -18, 8, 0, 14, 8, 4), ("L", 16, -2), ("C", 20, -2, 22, -8, 18, -10), ("C", 18, -14, 12, -14, 12, -10),
          ("L", 4, -8), ("C", 0, -16, -10, -14, -14, -6), "Z")
    out = [path(d, ol(col)), path(P(("M", -8, -6), ("C", -6, -10, 0, -10, 2, -6)), style(stroke=light(col, 0.4), sw=2.5))]
    return [g(out, transform=tr(x, y, s, rot))]


# ---------------------------------------------------------------- the dishes

def mojarra_pan(ck):
    return [food.fish(ck, 2, 0, 108, 62, ("#e8958a", "#d98432"), ("#f5d6cc", "#f3b65a"))]


def mojarra_plate():
    return [food.fish(Cook("cocinado"), -4, -6, 98, 56, ("#e8958a", "#d98432"), ("#f5d6cc", "#f3b65a"))]


def _arepa_egg(ck, x, y, s):
    """The slit of an arepa de huevo with the egg showing."""
    if ck.raw:
        return []
    white = ck.c("#f7f3e8", "#fff8e8", "#4a3a30")
    yolk = ck.c("#ffd54a", "#f6b21a", "#3b2412")
    return [path(P(("M", x - 24 * s, y), ("C", x - 10 * s, y + 8 * s, x + 10 * s, y + 8 * s, x + 24 * s, y),
                   ("C", x + 10 * s, y + 2 * s, x - 10 * s, y + 2 * s, x - 24 * s, y), "Z"), ol(white, sw=2.5)),
            ellipse(x + 2 * s, y + 4 * s, 7 * s, 3.5 * s, ol(yolk, sw=2))]


def arepa_huevo_pan(ck):
    out = food.disc(ck, 0, -6, 52, 28, 12, ("#f1e2b2", "#eaa93a"), ("#e4cf98", "#c98a2e"), seed="arh", marks=False)
    return out + _arepa_egg(ck, 0, -4, 1.2)


def arepa_huevo_plate():
    ck = Cook("cocinado")
    return food.disc(ck, -8, -10, 48, 26, 11, ("#f1e2b2", "#eaa93a"), ("#e4cf98", "#c98a2e"), seed="arhp", marks=False) + _arepa_egg(ck, -8, -8, 1.1)


def _rice_surface(ck, seed, broth=("#e7eef0", "#b9814a"), grain=("#ffffff", "#d9ab6e")):
    out = soup_base(ck, broth, seed)
    out += food.grains(0, 2, 54, 17, 46, ck.c(*grain), seed, 3.2)
    return out


def arroz_coco_pan(ck):
    out = _rice_surface(ck, "arc")
    if not ck.raw:
        k = _k(ck)
        for x, y, rot in ((-28, -2, -20), (20, 4, 15), (-2, 8, 5)):
            out.append(g([path(P(("M", -9, 3), ("C", -8, -6, 8, -6, 9, 3), "Z"), ol(ck.c("#fffdf5", "#f3e2bf"), sw=2)),
                          path(P(("M", -9, 3), ("L", 9, 3)), style(stroke="#7a4a2a", sw=3))], transform=tr(x * k, y * k, rot=rot)))
    if ck.cooked or ck.cooking:
        out += flecks(0, 2, 46, 13, 8, "#4a2418", "pasas", 2.6)
    return out


def arroz_coco_plate():
    out = [blob(-10, -8, 46, 24, ol("#c99059"), wob=0.08, n=10, seed="acp"),
           path(P(("M", -48, 0), ("C", -30, 14, 10, 16, 30, 2)), style(stroke="#a8703f", sw=3))]
    out += food.grains(-10, -10, 36, 16, 34, "#e0b57a", "acpg", 3.0)
    out += flecks(-10, -10, 30, 12, 8, "#4a2418", "pasasp", 2.6)
    out += food.shine(Cook("cocinado"), -22, -24, 30)
    return out


def _moqueo_sticks(ck):
    col = ck.c("#a8703f", "#8a5a35", "#2b1b13")
    return [line(-50, 14, 52, -6, style(stroke=OUTLINE, sw=7)), line(-50, 14, 52, -6, style(stroke=col, sw=4)),
            line(-52, -4, 50, 16, style(stroke=OUTLINE, sw=7)), line(-52, -4, 50, 16, style(stroke=col, sw=4))]


def moqueado_pan(ck):
    return _moqueo_sticks(ck) + [food.fish(ck, 0, -2, 112, 52, ("#b9c0c8", "#a4682f"), ("#e6e2dc", "#d79a4f"), scored=False)]


def moqueado_plate():
    return [food.leaf(-4, -2, 130, 34, "#3f9a4b", rot=-6, vein=False),
            food.fish(Cook("cocinado"), -6, -8, 100, 46, ("#b9c0c8", "#a4682f"), ("#e6e2dc", "#d79a4f"), scored=False)]


def _parcel(ck, x, y, s):
    leafc = ck.c("#4fae54", "#8d9a3e", "#1f1a12")
    vein = dark(leafc, 0.3)
    body = P(("M", -46, 4), ("C", -48, -20, -20, -26, 0, -24), ("C", 24, -26, 48, -20, 46, 4),
             ("C", 44, 22, 20, 26, 0, 24), ("C", -22, 26, -44, 22, -46, 4), "Z")
    out = [path(body, ol(leafc)),
           path(P(("M", -40, -8), ("C", -20, 0, 20, 0, 40, -8)), style(stroke=vein, sw=2.5)),
           path(P(("M", -44, 8), ("C", -20, 16, 20, 16, 44, 8)), style(stroke=vein, sw=2)),
           path(P(("M", -46, 4), ("C", -58, -2, -62, 10, -54, 16), ("C", -50, 10, -48, 8, -46, 4), "Z"), ol(leafc)),
           path(P(("M", 46, 4), ("C", 58, -2, 62, 10, 54, 16), ("C", 50, 10, 48, 8, 46, 4), "Z"), ol(leafc)),
           # the palm-fibre tie
           path(P(("M", -6, -24), ("C", -8, -6, -8, 10, -6, 24)), style(stroke=ck.c("#e9cf8a", "#d2b06a", "#3a2c20"), sw=4)),
           path(P(("M", 6, -24), ("C", 8, -6, 8, 10, 6, 24)), style(stroke=ck.c("#e9cf8a", "#d2b06a", "#3a2c20"), sw=4))]
    if not ck.raw:
        out += food.char_spots(Cook("quemado") if ck.burnt else ck, [(-26, -8, 7), (24, 6, 6), (30, -12, 5)])
        if not ck.burnt:
            for sx, sy, r in ((-28, -6, 6), (26, 8, 5)):
                out.append(blob(sx, sy, r, r * 0.7, style(fill=dark(leafc, 0.35), op=0.6), n=6, seed="pch%d" % sx))
    out += food.shine(ck, -20, -18, 26)
    out += food.cracks(ck, [(-30, 0, 20), (12, -10, 16)], seed="parc")
    return [g(out, transform=tr(x, y, s))]


def patarasca_pan(ck):
    if ck.raw:
        return fish_piece(-24, -2, 2.0, ck, "pt1") + fish_piece(22, -6, 1.9, ck, "pt2") + fish_piece(0, 12, 1.8, ck, "pt3")
    return _parcel(ck, 0, -2, 1.1)


def patarasca_plate():
    ck = Cook("cocinado")
    out = [food.leaf(-6, -4, 124, 40, "#7d9a3e", rot=-4)]
    out += fish_piece(-26, -8, 1.3, None, "pp1") + fish_piece(6, -12, 1.3, None, "pp2") + fish_piece(-8, 2, 1.2, None, "pp3")
    out += [circle(-40, 0, 4, ol(C.ROJO, sw=1.5)), circle(16, 0, 4, ol(C.ROJO, sw=1.5)), circle(-14, -18, 3.5, ol("#f3e6c0", sw=1.5))]
    out += food.shine(ck, -20, -20, 24)
    return out


def gamitana_pan(ck):
    out = soup_base(ck, ("#dfe6d8", "#eac576"), "gam")
    k = _k(ck)
    out += fish_piece(-24 * k, -2, 1.2 * k, ck, "g1") + fish_piece(20 * k, 2, 1.1 * k, ck, "g2")
    if not ck.raw:
        out += yuca_piece(-2 * k, 4, 1.0 * k, ck, "gy1") + yuca_piece(40 * k, -4, 0.8 * k, ck, "gy2")
        out += flecks(0, 2, 48, 15, 12, ck.c("#5fb648", "#3f9a3a", "#1a1a10"), "gcil", 2.4)
    return out


def gamitana_plate():
    broth = "#eac576"
    pieces = fish_piece(-14, -10, 1.0, None, "gp1") + yuca_piece(14, -8, 0.8, None, "gpy") + flecks(0, -8, 30, 6, 10, "#3f9a3a", "gpc", 2.2)
    return bowl(broth, pieces, x=-6, y=-6)


def camarones_pan(ck):
    out = []
    for x, y, rot in ((-34, -8, -20), (-4, -14, 10), (28, -6, 30), (-20, 12, -5), (14, 12, 20)):
        out.append(food.shrimp(ck, x, y, 1.05, rot))
    return out


def camarones_plate():
    ck = Cook("cocinado")
    return [food.shrimp(ck, x, y, 0.95, rot) for x, y, rot in ((-30, -10, -25), (-4, -16, 5), (22, -10, 25), (-16, 6, -10), (8, 4, 15))]


def encocado_pan(ck):
    sauce = ("#f4efe2", "#f0a24a") if True else None
    if ck.raw:
        sauce = ("#f4efe2", "#f4efe2")
        out = soup_base(ck, ("#e8ddc8", "#e8ddc8"), "enc")
    else:
        out = soup_base(ck, ("#f7f1e0", "#f0a24a"), "enc")
    k = _k(ck)
    out += fish_piece(-22 * k, -2, 1.3 * k, ck, "e1") + fish_piece(20 * k, 0, 1.2 * k, ck, "e2")
    out += flecks(0, 2, 46, 15, 7, ck.c("#e84a3a", "#d8352a", "#2a1410"), "encp", 3)
    if not ck.raw:
        out += flecks(0, 2, 46, 15, 8, ck.c("#5fb648", "#3f9a3a", "#1a1a10"), "encc", 2.2)
    _ = sauce
    return out


def _coconut_bowl(x, y, inside_col, pieces):
    shell = "#8a5a35"
    back = [ellipse(x, y, 44, 15, ol("#fffdf5")), ellipse(x, y + 1, 38, 11, style(fill=inside_col, stroke=dark(inside_col, 0.2), sw=2))]
    front = [path(P(("M", x - 44, y), ("C", x - 44, y + 40, x + 44, y + 40, x + 44, y), ("C", x + 36, y + 12, x - 36, y + 12, x - 44, y), "Z"), ol(shell)),
             path(P(("M", x - 30, y + 18), ("l", 4, 6), ("M", x - 10, y + 24), ("l", 2, 6), ("M", x + 12, y + 24), ("l", -1, 6),
                    ("M", x + 30, y + 16), ("l", -3, 6)), style(stroke="#6b4226", sw=2))]
    return back + pieces + front


def encocado_plate():
    pieces = fish_piece(-12, -8, 1.0, None, "ep1") + fish_piece(12, -6, 0.9, None, "ep2") + flecks(0, -6, 28, 5, 8, "#3f9a3a", "epc", 2.2) + \
        flecks(0, -6, 28, 5, 5, "#d8352a", "epr", 2.6)
    return _coconut_bowl(-6, -10, "#f0a24a", pieces)


def sancocho_pescado_pan(ck):
    out = soup_base(ck, ("#e4e9d8", "#efc766"), "sap")
    k = _k(ck)
    out += fish_piece(-26 * k, -2, 1.2 * k, ck, "sp1") + plantain_slice(12 * k, -4, 1.1 * k, ck=ck) + plantain_slice(30 * k, 4, 1.0 * k, ck=ck)
    out += corn_slice(-2 * k, 6, 0.9 * k, ck)
    if not ck.raw:
        out += flecks(0, 2, 48, 15, 14, ck.c("#5fb648", "#3f9a3a", "#1a1a10"), "sapc", 2.4)
    return out


def sancocho_pescado_plate():
    pieces = fish_piece(-16, -9, 1.0, None, "spp") + plantain_slice(10, -10, 0.9) + corn_slice(16, -4, 0.7) + flecks(0, -8, 28, 5, 12, "#3f9a3a", "sppc", 2.2)
    return bowl("#efc766", pieces, x=-4, y=-8)


def trucha_pan(ck):
    return [food.fish(ck, 0, 0, 126, 42, ("#a9b7a6", "#cfa060"), ("#eee8de", "#f1d49a"), stripe=("#f0a3a3", "#e9857a"), dots=True)]


def trucha_plate():
    return [food.fish(Cook("cocinado"), -4, -6, 116, 40, ("#a9b7a6", "#cfa060"), ("#eee8de", "#f1d49a"),
                      stripe=("#f0a3a3", "#e9857a"), dots=True)]


def _calentado_mass(ck, x, y, rx, ry, seed):
    base = ck.c("#d9c7b0", "#b5773f")
    out = [blob(x, y, rx, ry, ol(base), wob=0.1, n=11, seed=seed)]
    out += food.grains(x, y, rx * 0.8, ry * 0.7, 26, ck.c("#ffffff", "#f1dfb8", "#5a4a3a"), seed + "r", 3.0)
    r = Rand(seed + "b")
    bean = ck.c("#c98d7a", "#7a2e22", "#1a0c08")
    for _ in range(16):
        bx, by = x + r.f(-0.75, 0.75) * rx, y + r.f(-0.6, 0.6) * ry
        out.append(ellipse(bx, by, 4.2, 3, style(fill=bean, stroke=dark(bean, 0.3), sw=1)))
    out += food.shine(ck, x - rx * 0.3, y - ry * 0.6, rx * 0.6)
    out += food.cracks(ck, [(x - rx * 0.5, y, rx * 0.4)], seed=seed)
    return out


def calentado_pan(ck):
    out = _calentado_mass(ck, 0, 0, 60, 30, "cal")
    if not ck.raw:
        out.append(food.fried_egg(10, -8, 1.1, ck))
    return out


def calentado_plate():
    return _calentado_mass(Cook("cocinado"), -8, -4, 50, 26, "calp") + [food.fried_egg(-4, -12, 1.0)]


def bandeja_pan(ck):
    out = soup_base(ck, ("#cdb09a", "#7e3b22"), "ban")
    r = Rand("beans")
    bean = ck.c("#d8b59a", "#8c3a26", "#1a0c08")
    k = _k(ck)
    for _ in range(26):
        a, rr = r.f(0, 6.28), math.sqrt(r.f(0, 0.85))
        bx, by = math.cos(a) * 54 * rr * k, 3 + math.sin(a) * 17 * rr * k
        out.append(ellipse(bx, by, 5.5, 3.6, style(fill=bean, stroke=dark(bean, 0.35), sw=1.2)))
        out.append(ellipse(bx - 1.5, by - 1, 1.8, 1, style(fill=light(bean, 0.4))))
    if not ck.raw:
        cc = ck.c("#f0c080", "#e8a640", "#2b1b13")
        out.append(g([sides._chicharron(0, 0, 0.8)], transform=tr(24 * k, -4)) if not ck.burnt else
                   g([sides._chicharron(0, 0, 0.8)], transform=tr(24 * k, -4), op=0.35))
        _ = cc
    return out


def bandeja_plate():
    out = []
    # beans in a small bowl, rice, ground meat, sweet plantain, arepa, chicharrón
    beans = flecks(0, -2, 18, 4, 14, "#7e2e20", "bb", 3.4)
    out += bowl("#7e3b22", beans, x=-44, y=-14, rx=26, ry=9, col=C.BLANCO, band=C.TURQUESA)
    out += sides._rice(26, -16, 22, 12, "bpr")
    out.append(blob(-2, -20, 18, 10, ol("#8a5230"), wob=0.2, n=9, seed="molida"))
    out += flecks(-2, -20, 12, 5, 10, "#6a3a20", "mol", 2.2)
    out.append(g([path(P(("M", -24, 0), ("C", -20, -10, 18, -10, 24, 0), ("C", 18, 8, -20, 8, -24, 0), "Z"), ol("#e0802a")),
                  path(P(("M", -16, -2), ("C", -6, -6, 8, -6, 16, -2)), style(stroke="#f4b25a", sw=3))], transform=tr(-40, 14, rot=-8)))
    out += food.disc(Cook("cocinado"), 2, 12, 17, 9, 5, ("#f1e2b2", "#f4e3b0"), ("#e4cf98", "#e4cf98"), seed="bar", marks=False, spots=False)
    out.append(sides._chicharron(30, 8, 0.7))
    return out


def _queso_melt(ck, x, y, s):
    col = ck.c("#fffaf0", "#fff4d6", "#4a3a30")
    d = P(("M", -22, -6), ("L", 22, -10), ("L", 24, 4), ("C", 20, 6, 18, 14, 14, 14), ("C", 10, 14, 10, 6, 6, 6),
          ("C", 0, 6, -2, 16, -8, 16), ("C", -14, 16, -12, 6, -20, 6), "Z")
    return [g([path(d, ol(col, sw=2.5)), line(-14, -4, 12, -7, style(stroke="#ffffff", sw=2.5, sop=0.8))], transform=tr(x, y, s))]


def arepa_boyacense_pan(ck):
    out = food.disc(ck, 0, -6, 54, 28, 14, ("#f6e39e", "#eeb04a"), ("#eed28a", "#cf8f36"), seed="arb")
    if not ck.raw:
        out += _queso_melt(ck, 0, -8, 1.2)
    return out


def arepa_boyacense_plate():
    ck = Cook("cocinado")
    return food.disc(ck, 0, -8, 54, 28, 13, ("#f6e39e", "#eeb04a"), ("#eed28a", "#cf8f36"), seed="arbp") + _queso_melt(ck, 0, -10, 1.1)


def _poached(x, y, s, ck):
    white = ck.c("#f4f1ea", "#fffdf5", "#4a3a30")
    yolk = ck.c("#ffd54a", "#f6b21a", "#3b2412")
    return [g([blob(0, 0, 14, 9, ol(white, sw=2.5), wob=0.15, n=7, seed="po%d" % x), ellipse(1, -1, 6, 4.5, ol(yolk, sw=2))],
              transform=tr(x, y, s))]


def changua_pan(ck):
    out = soup_base(ck, ("#f6f4ee", "#f3e4c4"), "cha")
    k = _k(ck)
    if not ck.raw:
        out += _poached(-20 * k, 0, 1.1 * k, ck) + _poached(22 * k, 2, 1.0 * k, ck)
    r = Rand("ceb")
    ring = ck.c("#8fd16a", "#4fae3a", "#1a1a10")
    for _ in range(7):
        cx, cy = r.f(-48, 48) * k, 2 + r.f(-9, 9) * k
        out.append(ellipse(cx, cy, 4, 2.5, style(fill="none", stroke=ring, sw=2.2)))
    return out


def changua_plate():
    ck = Cook("cocinado")
    pieces = _poached(-14, -8, 0.9, ck) + _poached(14, -6, 0.8, ck)
    for x, y in ((-2, -12), (26, -10), (-28, -4)):
        pieces.append(g([rect(-5, -5, 10, 9, ol("#e6b65c", sw=2), rx=2), rect(-5, -5, 10, 3, style(fill="#f4d28a"), rx=1)], transform=tr(x, y)))
    pieces += [ellipse(4, -4, 3.5, 2.2, style(fill="none", stroke="#4fae3a", sw=2)), ellipse(-24, -10, 3.5, 2.2, style(fill="none", stroke="#4fae3a", sw=2))]
    return bowl("#f3e4c4", pieces, x=-4, y=-8, col=C.BLANCO, band="#3c64a8")


def ajiaco_pan(ck):
    out = soup_base(ck, ("#efe8c8", "#e8c445"), "aji")
    k = _k(ck)
    out += potato(-30 * k, 0, 1.2 * k, ck, "ap1") + potato(26 * k, 4, 1.1 * k, ck, "ap2")
    out += chicken(-4 * k, 6, 0.8 * k, ck, rot=10)
    if not ck.raw:
        out += [sides._cob(8 * k, -6, 0.55 * k, -20, husk=False, length=38)] if not ck.burnt else \
            [g([sides._cob(8 * k, -6, 0.55 * k, -20, husk=False, length=38)], op=0.3)]
        out += flecks(0, 2, 48, 15, 12, ck.c("#6a8a3a", "#3f6a2a", "#1a1a10"), "guascas", 2.2)
    return out


def ajiaco_plate():
    pieces = potato(-18, -8, 0.9, None, "app") + chicken(16, -8, 0.6) + [sides._cob(0, -16, 0.45, 60, husk=False, length=36)] + \
        flecks(0, -8, 28, 5, 10, "#3f6a2a", "apg", 2.0)
    return bowl("#e8c445", pieces, x=-6, y=-6, col=C.BARRO, band=C.CREMA)


def carne_pan(ck):
    return [food.meat(ck, -22, -4, 32, 20, "m1", rot=-10), food.meat(ck, 24, -6, 28, 18, "m2", rot=12),
            food.meat(ck, 2, 12, 30, 16, "m3", rot=4)]


def carne_plate():
    ck = Cook("cocinado")
    return [food.meat(ck, -24, -10, 28, 17, "mp1", rot=-10), food.meat(ck, 12, -12, 26, 16, "mp2", rot=12),
            food.meat(ck, -6, 4, 26, 14, "mp3", rot=4)]


def _cachapa(ck, x, y, s, folded):
    col = ck.c("#f7e7a0", "#eeb44a")
    edge = dark(col, 0.15)
    if folded:
        d = P(("M", -46, 6), ("C", -46, -30, 46, -30, 46, 6), ("C", 30, 12, -30, 12, -46, 6), "Z")
    else:
        d = None
    out = []
    if d:
        out += [path(P(("M", -46, 6), ("C", -30, 18, 30, 18, 46, 6)), style(stroke=OUTLINE, sw=8)),
                path(P(("M", -46, 6), ("C", -30, 18, 30, 18, 46, 6)), style(stroke="#fff4d6", sw=5)),
                path(d, ol(col))]
    else:
        out.append(blob(0, 0, 54, 30, ol(col), wob=0.05, n=12, seed="cach"))
    r = Rand("kern")
    for _ in range(14):
        kx, ky = r.f(-36, 36), r.f(-16, 2) if folded else r.f(-20, 20)
        out.append(ellipse(kx, ky, 3, 2.2, style(fill=light(col, 0.35) if ck.raw else edge)))
    if not ck.raw:
        for _ in range(5):
            out.append(blob(r.f(-30, 30), r.f(-14, 0), 6, 4, style(fill=dark(col, 0.3), op=0.7), n=6, seed="cs%d" % _))
    out += food.shine(ck, -14, -18, 30)
    out += food.cracks(ck, [(-30, -6, 20), (6, -12, 16)], seed="cach")
    return [g(out, transform=tr(x, y, s))]


def cachapa_pan(ck):
    if ck.raw:
        return _cachapa(ck, 0, 0, 1.05, folded=False)
    return _cachapa(ck, 0, 4, 1.15, folded=True) + [g([sides._wedge(0.8)], transform=tr(6, -16, rot=-4))] if not ck.burnt else \
        _cachapa(ck, 0, 4, 1.15, folded=True)


def cachapa_plate():
    return _cachapa(Cook("cocinado"), -4, -2, 1.05, folded=True) + [g([sides._wedge(0.75)], transform=tr(0, -20, rot=-4))]


def sancocho_gallina_pan(ck):
    out = soup_base(ck, ("#ece8d4", "#e9c25a"), "sag")
    k = _k(ck)
    out += chicken(-24 * k, 0, 1.0 * k, ck, rot=-10) + corn_slice(20 * k, -2, 1.0 * k, ck) + potato(38 * k, 6, 0.8 * k, ck, "sgp")
    if not ck.raw:
        out += yuca_piece(0, 6, 1.0 * k, ck, "sgy") + yuca_piece(-44 * k, 6, 0.7 * k, ck, "sgy2")
        out += flecks(0, 2, 48, 15, 10, ck.c("#5fb648", "#3f9a3a", "#1a1a10"), "sagc", 2.2)
    return out


def sancocho_gallina_plate():
    pieces = chicken(-12, -10, 0.7) + corn_slice(14, -8, 0.7) + yuca_piece(2, -4, 0.7, None, "sgpy") + flecks(0, -8, 28, 5, 10, "#3f9a3a", "sgpc", 2.2)
    return bowl("#e9c25a", pieces, x=-4, y=-8)


# Optional sides: where each goes on the plate (x, y, scale from the plate centre)
R1, L1 = (50, 14, 0.85), (-52, 16, 0.85)

LOOKS = {
    "mojarra_frita": dict(pan=mojarra_pan, plate=mojarra_plate, spots={"patacon": R1, "limon": L1}),
    "arepa_de_huevo": dict(pan=arepa_huevo_pan, plate=arepa_huevo_plate, spots={"queso": (44, 14, 0.9)}),
    "arroz_con_coco": dict(pan=arroz_coco_pan, plate=arroz_coco_plate, spots={"patacon": (46, 14, 0.85)}),
    "pescado_moqueado": dict(pan=moqueado_pan, plate=moqueado_plate, spots={"farina": (48, 16, 0.9), "aji": (-52, 16, 1.0)}),
    "patarasca": dict(pan=patarasca_pan, plate=patarasca_plate, spots={"yuca": (48, 14, 0.9)}),
    "caldo_de_gamitana": dict(pan=gamitana_pan, plate=gamitana_plate, spots={"aji": (54, 12, 1.0)}),
    "camarones_apanados": dict(pan=camarones_pan, plate=camarones_plate, spots={"patacon": (48, 16, 0.8), "limon": (-52, 16, 0.85)}),
    "encocado_de_pescado": dict(pan=encocado_pan, plate=encocado_plate, spots={"arroz": (52, 12, 0.8)}),
    "sancocho_de_pescado": dict(pan=sancocho_pescado_pan, plate=sancocho_pescado_plate, spots={"arroz": (52, 12, 0.8), "limon": (-56, 16, 0.8)}),
    "trucha_frita": dict(pan=trucha_pan, plate=trucha_plate, spots={"patacon": R1, "limon": L1}),
    "calentado": dict(pan=calentado_pan, plate=calentado_plate, spots={"aguacate": (50, 12, 0.9)}),
    "bandeja_paisa": dict(pan=bandeja_pan, plate=bandeja_plate, spots={"huevo": (28, -20, 0.7), "aguacate": (-10, 16, 0.8)}),
    "arepa_boyacense": dict(pan=arepa_boyacense_pan, plate=arepa_boyacense_plate, spots={}),
    "changua": dict(pan=changua_pan, plate=changua_plate, spots={"cilantro": (46, 12, 0.9)}),
    "ajiaco": dict(pan=ajiaco_pan, plate=ajiaco_plate, spots={"crema": (-8, -14, 0.6), "alcaparras": (52, 14, 0.9)}),
    "carne_a_la_llanera": dict(pan=carne_pan, plate=carne_plate, spots={"yuca": (46, 14, 0.85), "aji": (-52, 16, 1.0)}),
    "cachapa": dict(pan=cachapa_pan, plate=cachapa_plate, spots={}),
    "sancocho_de_gallina": dict(pan=sancocho_gallina_pan, plate=sancocho_gallina_plate, spots={"arroz": (52, 12, 0.8), "aguacate": (-56, 16, 0.8)}),
}
