"""The two local customers of each region, dressed the way people of that
region are pictured at a fiesta: a man (local_1) and a woman (local_2)."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, polygon, line, g,
                    P, mix, dark, light, OUTLINE, tr)
import palette as C
from people import (W, H, CX, HEAD_Y, HEAD_R, legs, torso, arm, head, face, hearts, shadow, _vueltiao)

MEN = {
    "Caribe": dict(skin="#a8704a", shirt="#fbf8ef", trousers="#d8c7a0", hat="vueltiao", extra="panuelo", moustache=True),
    "Amazonas": dict(skin="#9a6238", shirt="#3f9a4b", trousers="#6b5a48", hat="paja", extra="collar", moustache=False),
    "Pacifico": dict(skin="#6e4028", shirt=C.MAIZ, trousers="#f3ecd8", hat="paja", extra="rayas", moustache=False),
    "Eje_Cafetero": dict(skin="#c58a5e", shirt="#fbf8ef", trousers="#5a4a3a", hat="aguadeno", extra="carriel", moustache=True),
    "Centro_Oriente": dict(skin="#c88a60", shirt="#e9e2d2", trousers="#4a4a58", hat="fieltro", extra="ruana", moustache=False),
    "Orinoquia": dict(skin="#b07248", shirt="#fbf8ef", trousers="#e9dcc0", hat="llanero", extra="panuelo", moustache=True),
}

WOMEN = {
    "Caribe": dict(skin="#8a5636", top=C.MAIZ, skirt=C.TURQUESA, bands=(C.BUGANVILLA, C.CREMA, C.MAIZ), hair="mono", flower=C.BUGANVILLA),
    "Amazonas": dict(skin="#8e5a36", top="#ef8f2f", skirt="#3f7a3a", bands=(C.MAIZ, "#b8d24a"), hair="largo", flower="#e8452a"),
    "Pacifico": dict(skin="#5e3620", top=C.PLATANO, skirt="#2a78b8", bands=(C.MAIZ, "#ef8f2f"), hair="turbante", flower="#ef8f2f"),
    "Eje_Cafetero": dict(skin="#d39a6a", top="#d8393a", skirt="#fbf8ef", bands=(C.ROJO, C.PLATANO), hair="sombrero", flower=C.ROJO),
    "Centro_Oriente": dict(skin="#b87a50", top="#9b4a3a", skirt="#3c4a78", bands=(C.MAIZ, C.CREMA), hair="trenzas", flower=C.BUGANVILLA_L),
    "Orinoquia": dict(skin="#a86c44", top="#fbf8ef", skirt=C.ROJO, bands=(C.MAIZ, C.CREMA, C.PLATANO), hair="trenza_flor", flower=C.MAIZ),
}


def write(w, cat):
    for reg in cat["regiones"]:
        r = reg["region"]
        base = "customers/%s/" % r.lower()
        w.put(base + "local_1.svg", man(r, False))
        w.put(base + "local_1_servido.svg", man(r, True))
        w.put(base + "local_2.svg", woman(r, False))
        w.put(base + "local_2_servido.svg", woman(r, True))


# ---------------------------------------------------------------- hats

def hat(kind, y):
    x = CX
    if kind == "vueltiao":
        return _vueltiao(x, y)
    if kind == "paja":
        straw, band = "#eed9a0", C.ROJO
        return [ellipse(x, y + 6, 60, 13, ol(straw)),
                path(P(("M", x - 32, y + 4), ("L", x - 28, y - 22), ("Q", x, y - 28, x + 28, y - 22), ("L", x + 32, y + 4), "Z"), ol(straw)),
                path(P(("M", x - 31, y - 4), ("Q", x, y + 2, x + 31, y - 4)), style(stroke=band, sw=6)),
                path(P(("M", x - 40, y + 10), ("Q", x, y + 20, x + 40, y + 10)), style(stroke="#d3bb7a", sw=2))]
    if kind == "aguadeno":
        straw = "#f6efdc"
        return [ellipse(x, y + 6, 64, 14, ol(straw)),
                path(P(("M", x - 30, y + 4), ("C", x - 32, y - 34, x + 32, y - 34, x + 30, y + 4), "Z"), ol(straw)),
                path(P(("M", x - 10, y - 26), ("Q", x, y - 18, x + 10, y - 26)), style(stroke="#d9cfb8", sw=2.5)),
                path(P(("M", x - 30, y - 4), ("Q", x, y + 3, x + 30, y - 4)), style(stroke="#2b2018", sw=7))]
    if kind == "fieltro":
        felt = "#5a4636"
        return [ellipse(x, y + 8, 52, 11, ol(felt)),
                path(P(("M", x - 28, y + 6), ("C", x - 30, y - 30, x + 30, y - 30, x + 28, y + 6), "Z"), ol(felt)),
                path(P(("M", x - 29, y - 2), ("Q", x, y + 4, x + 29, y - 2)), style(stroke=C.ROJO, sw=5)),
                path(P(("M", x - 14, y - 20), ("Q", x - 6, y - 24, x + 4, y - 22)), style(stroke=light(felt, 0.3), sw=3))]
    if kind == "llanero":
        felt = "#3b2a1e"
        return [ellipse(x, y + 8, 74, 15, ol(felt)),
                ellipse(x, y + 6, 60, 10, style(fill=light(felt, 0.12))),
                path(P(("M", x - 30, y + 6), ("C", x - 30, y - 22, x + 30, y - 22, x + 30, y + 6), "Z"), ol(felt)),
                path(P(("M", x - 30, y), ("Q", x, y + 5, x + 30, y)), style(stroke="#c9a66a", sw=5))]
    return []


# ---------------------------------------------------------------- the man

def man(region, happy):
    m = MEN[region]
    skin, shirt = m["skin"], m["shirt"]
    d = Doc(W, H)
    d.add(shadow(), legs(m["trousers"], "#6b4226"))
    sleeve = shirt
    d.add(arm(sleeve, skin, -1), arm(sleeve, skin, 1, up=happy))
    d.add(torso(shirt))
    ex = m["extra"]
    if ex == "rayas":
        for k, col in enumerate((C.PLATANO, C.ROJO, C.PLATANO)):
            d.add(path(P(("M", CX - 40, 160 + k * 16), ("L", CX + 40, 160 + k * 16)), style(stroke=col, sw=5)))
        d.add(path(P(("M", CX - 42, 150), ("C", CX - 40, 136, CX + 40, 136, CX + 42, 150), ("L", CX + 38, 214),
                     ("C", CX + 20, 220, CX - 20, 220, CX - 38, 214), "Z"), style(stroke=OUTLINE, sw=3)))
    elif shirt in ("#fbf8ef", "#e9e2d2"):
        for x in (CX - 14, CX + 14):
            d.add(line(x, 150, x, 210, style(stroke=dark(shirt, 0.08), sw=3)))
        for y in (160, 178, 196):
            d.add(circle(CX, y, 2.5, style(fill=dark(shirt, 0.2))))
    if ex == "panuelo":
        d.add(polygon([(CX - 20, 134), (CX + 20, 134), (CX, 160)], ol(C.ROJO, sw=2.5)))
    if ex == "collar":
        for k in range(9):
            a = math.radians(200 + k * 17.5)
            d.add(circle(CX + math.cos(a) * 22, 146 - math.sin(a) * 12 - 12, 3.5, ol([C.ROJO, C.MAIZ, "#2b2018"][k % 3], sw=1.2)))
    if ex == "carriel":
        d.add(path(P(("M", CX - 34, 140), ("L", CX + 26, 196)), style(stroke="#6b4226", sw=5)))
        d.add(rect(CX + 14, 188, 30, 26, ol("#8a5a35"), rx=6))
        d.add(path(P(("M", CX + 14, 196), ("Q", CX + 29, 204, CX + 44, 196)), style(stroke="#5a3a22", sw=2.5)))
        # the white poncho over the shoulder
        d.add(path(P(("M", CX + 10, 136), ("C", CX + 34, 134, CX + 52, 150, CX + 54, 184), ("L", CX + 42, 186),
                     ("C", CX + 40, 160, CX + 28, 146, CX + 8, 146), "Z"), ol("#fffdf5")))
    if ex == "ruana":
        wool = "#8a3f2e"
        d.add(path(P(("M", CX - 20, 134), ("C", CX - 50, 138, CX - 66, 160, CX - 64, 206), ("L", CX + 64, 206),
                     ("C", CX + 66, 160, CX + 50, 138, CX + 20, 134), ("L", CX, 154), "Z"), ol(wool)))
        for k, col in enumerate((C.MAIZ, "#2b2018", C.MAIZ)):
            y = 188 + k * 5
            d.add(line(CX - 62, y, CX + 62, y, style(stroke=col, sw=2.5)))
        for k in range(14):
            x = CX - 60 + k * 9.2
            d.add(line(x, 206, x, 214, style(stroke=wool, sw=3)))
    d.add(head(skin))
    d.add(path(P(("M", CX - 40, HEAD_Y - 10), ("C", CX - 40, HEAD_Y - 40, CX + 40, HEAD_Y - 40, CX + 40, HEAD_Y - 10),
                 ("C", CX + 30, HEAD_Y - 22, CX - 30, HEAD_Y - 22, CX - 40, HEAD_Y - 10), "Z"), ol("#2b2018")))
    d.add(face(skin, happy))
    if m["moustache"]:
        d.add(path(P(("M", CX - 13, HEAD_Y + 21), ("Q", CX - 6, HEAD_Y + 14, CX, HEAD_Y + 19), ("Q", CX + 6, HEAD_Y + 14, CX + 13, HEAD_Y + 21),
                     ("Q", CX, HEAD_Y + 22, CX - 13, HEAD_Y + 21), "Z"), ol("#2b2018", sw=2)))
    d.add(hat(m["hat"], HEAD_Y - 30))
    d.add(hearts(happy))
    return d


# ---------------------------------------------------------------- the woman

def woman(region, happy):
    f = WOMEN[region]
    skin = f["skin"]
    d = Doc(W, H)
    d.add(shadow())
    for x in (CX - 16, CX + 16):
        d.add(ellipse(x, 268, 14, 6, ol("#b5603d")))
    skirt = P(("M", CX - 34, 200), ("L", CX + 34, 200), ("C", CX + 56, 230, CX + 64, 250, CX + 66, 262),
              ("C", CX + 30, 270, CX - 30, 270, CX - 66, 262), ("C", CX - 64, 250, CX - 56, 230, CX - 34, 200), "Z")
    d.add(path(skirt, ol(f["skirt"])))
    for k, col in enumerate(f["bands"]):
        y = 236 + k * 9
        d.add(path(P(("M", CX - 50 - k * 5, y), ("Q", CX, y + 8, CX + 50 + k * 5, y)), style(stroke=col, sw=4)))
    if f["hair"] == "sombrero":
        # a coffee picker's basket at the waist
        d.add(path(P(("M", CX - 56, 200), ("L", CX - 24, 200), ("L", CX - 28, 230), ("Q", CX - 40, 236, CX - 52, 230), "Z"), ol("#d8aa66")))
        d.add(line(CX - 54, 212, CX - 26, 212, style(stroke="#9b6a36", sw=2.5)))
        for k in range(4):
            d.add(circle(CX - 50 + k * 7, 198, 3.5, ol(C.ROJO, sw=1.2)))
    d.add(arm(skin, skin, -1), arm(skin, skin, 1, up=happy))
    d.add(torso(f["top"], P(("M", CX - 38, 150), ("C", CX - 36, 140, CX + 36, 140, CX + 38, 150), ("L", CX + 34, 206),
                             ("C", CX + 16, 210, CX - 16, 210, CX - 34, 206), "Z")))
    if region == "Eje_Cafetero":
        for k in range(4):
            d.add(line(CX - 34, 160 + k * 12, CX + 34, 160 + k * 12, style(stroke="#ffffff", sw=3, sop=0.8)))
            d.add(line(CX - 24 + k * 16, 146, CX - 24 + k * 16, 204, style(stroke="#ffffff", sw=3, sop=0.8)))
    if region == "Centro_Oriente":
        # a wool shawl over the shoulders
        d.add(path(P(("M", CX - 40, 146), ("C", CX - 30, 176, CX + 30, 176, CX + 40, 146), ("L", CX + 30, 140), ("L", CX - 30, 140), "Z"),
                   ol("#c9a66a")))
    for k in range(7):
        x = CX - 42 + k * 14
        d.add(circle(x, 150, 8, ol(light(f["top"], 0.35), sw=2)))
    if f["hair"] == "largo":
        d.add(_long_hair_back())
    d.add(head(skin))
    d.add(_hair(f, happy))
    d.add(face(skin, happy, lashes=True))
    for x in (CX - HEAD_R + 2, CX + HEAD_R - 2):
        d.add(circle(x, HEAD_Y + 22, 6, style(stroke="#f2b81a", sw=2.5)))
    if f["hair"] == "sombrero":
        d.add(hat("paja", HEAD_Y - 34))
        d.add(g(_flower(f["flower"]), transform=tr(CX + 26, HEAD_Y - 38, 0.8)))
    if f["hair"] == "trenzas":
        d.add(hat("fieltro", HEAD_Y - 34))
    d.add(hearts(happy))
    return d


def _flower(col):
    out = []
    for k in range(5):
        a = 2 * math.pi * k / 5
        out.append(circle(math.cos(a) * 8, math.sin(a) * 8, 7, ol(col, sw=2)))
    out.append(circle(0, 0, 4, ol(C.MAIZ_L, sw=1.5)))
    return out


def _long_hair_back():
    """Long loose hair falling behind the shoulders (drawn before the head)."""
    return [path(P(("M", CX - 48, HEAD_Y - 10), ("C", CX - 62, HEAD_Y + 40, CX - 58, HEAD_Y + 70, CX - 44, HEAD_Y + 80),
                   ("L", CX + 44, HEAD_Y + 80), ("C", CX + 58, HEAD_Y + 70, CX + 62, HEAD_Y + 40, CX + 48, HEAD_Y - 10), "Z"), ol("#1e1410"))]


def _hair(f, happy):
    hair = "#1e1410"
    kind = f["hair"]
    cap = path(P(("M", CX - 44, HEAD_Y + 4), ("C", CX - 50, HEAD_Y - 50, CX + 50, HEAD_Y - 50, CX + 44, HEAD_Y + 4),
                 ("C", CX + 30, HEAD_Y - 26, CX - 30, HEAD_Y - 26, CX - 44, HEAD_Y + 4), "Z"), ol(hair))
    if kind == "mono":
        return [circle(CX + 6, HEAD_Y - 48, 20, ol(hair)), cap,
                path(P(("M", CX - 20, HEAD_Y - 32), ("Q", CX - 4, HEAD_Y - 38, CX + 12, HEAD_Y - 30)), style(stroke="#4a3a30", sw=3)),
                g(_flower(f["flower"]), transform=tr(CX - 30, HEAD_Y - 34))]
    if kind == "largo":
        return [cap, g(_flower(f["flower"]), transform=tr(CX + 34, HEAD_Y - 26, 0.9))]
    if kind == "turbante":
        wrap = f["flower"]
        return [path(P(("M", CX - 46, HEAD_Y - 6), ("C", CX - 56, HEAD_Y - 70, CX + 56, HEAD_Y - 70, CX + 46, HEAD_Y - 6),
                       ("C", CX + 20, HEAD_Y - 22, CX - 20, HEAD_Y - 22, CX - 46, HEAD_Y - 6), "Z"), ol(wrap)),
                path(P(("M", CX - 40, HEAD_Y - 30), ("C", CX - 10, HEAD_Y - 60, CX + 20, HEAD_Y - 40, CX + 42, HEAD_Y - 24)), style(stroke=C.PLATANO, sw=6)),
                path(P(("M", CX - 30, HEAD_Y - 48), ("C", CX, HEAD_Y - 30, CX + 24, HEAD_Y - 56, CX + 36, HEAD_Y - 44)), style(stroke=C.MAIZ, sw=5)),
                path(P(("M", CX + 24, HEAD_Y - 60), ("C", CX + 44, HEAD_Y - 84, CX + 64, HEAD_Y - 64, CX + 40, HEAD_Y - 50), "Z"), ol(wrap))]
    if kind in ("trenzas", "trenza_flor"):
        out = []
        for side in ((-1, 1) if kind == "trenzas" else (1,)):
            x = CX + side * 40
            for k in range(5):
                out.append(ellipse(x + side * 2, HEAD_Y + 10 + k * 14, 8, 9, ol(hair, sw=2.5)))
            out.append(circle(x + side * 2, HEAD_Y + 82, 4, ol(f["flower"], sw=1.5)))
        out.append(cap)
        if kind == "trenza_flor":
            out.append(g(_flower(f["flower"]), transform=tr(CX - 32, HEAD_Y - 32)))
            out.append(g(_flower(C.ROJO), transform=tr(CX - 16, HEAD_Y - 44, 0.7)))
        return out
    return [cap]
