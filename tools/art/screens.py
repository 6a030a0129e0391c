"""Art of the screens around the kitchen: the settings panel's slider and buttons, the
refusal bar, the score and clock badges, the turn-the-phone hint. Icons only: every label is
drawn by the game's text."""
import math
from svgkit import Doc, ol, style, path, circle, rect, g, P, dark, light, tr, OUTLINE
import palette as C

WOOD, WOOD_D, WOOD_L = "#b8794a", "#8a5530", "#d9a06a"
SLIDER_W, SLIDER_H = 420, 36
KNOB = 60


def write(w, cat):
    w.put("ui/deslizador_fondo.svg", slider_track())
    w.put("ui/deslizador_relleno.svg", slider_fill())
    w.put("ui/deslizador_mango.svg", slider_knob())
    w.put("ui/boton_ajustes.svg", round_icon_button(_i_gear, C.TURQUESA))
    w.put("ui/boton_cerrar.svg", round_icon_button(_i_cross, C.LADRILLO))
    w.put("ui/barra_rechazo.svg", refusal_bar())
    w.put("ui/insignia.svg", badge())
    w.put("ui/gira_telefono.svg", turn_phone())
    w.put("ui/boton_anterior.svg", round_icon_button(lambda: _i_arrow(-1), C.PLATANO))
    w.put("ui/boton_siguiente.svg", round_icon_button(lambda: _i_arrow(1), C.PLATANO))
    w.put("ui/boton_volver.svg", round_icon_button(_i_back, C.TERRACOTA))
    w.put("ui/brillo_sol.svg", sun_glow())
    w.put("recetario/libro.svg", open_book())
    w.put("recetario/pagina_izquierda.svg", page(-1))
    w.put("recetario/pagina_derecha.svg", page(1))
    w.put("recetario/marco.svg", picture_frame())
    w.put("recetario/portada.svg", cover_pot())
    w.put("recetario/mesa.svg", table_top())


def slider_track():
    d = Doc(SLIDER_W, SLIDER_H)
    d.add(rect(2, 4, SLIDER_W - 4, SLIDER_H - 6, ol(WOOD_D), rx=14))
    d.add(rect(8, 10, SLIDER_W - 16, SLIDER_H - 18, style(fill="#5a3a26"), rx=8))
    return d


def slider_fill():
    d = Doc(SLIDER_W, SLIDER_H)
    fill = d.lin([(0, C.PLATANO), (1, C.MAIZ)], 0, 0, 1, 0)
    d.add(rect(8, 10, SLIDER_W - 16, SLIDER_H - 18, style(fill=fill), rx=8))
    d.add(rect(12, 12, SLIDER_W - 24, 5, style(fill="#ffffff", op=0.45), rx=2))
    return d


def slider_knob():
    d = Doc(KNOB, KNOB)
    c = KNOB / 2
    d.add(circle(c, c + 3, 25, style(fill=C.SOMBRA, op=0.3)))
    d.add(circle(c, c, 25, ol(C.CREMA)))
    d.add(circle(c, c, 16, style(fill=C.MAIZ, stroke=dark(C.MAIZ, 0.3), sw=2.5)))
    d.add(path(P(("M", c - 14, c - 14), ("Q", c - 6, c - 22, c + 6, c - 21)), style(stroke="#ffffff", sw=3, sop=0.7)))
    return d


def round_icon_button(icon, col):
    s = 88
    d = Doc(s, s)
    c = s / 2
    d.add(circle(c, c + 4, 40, style(fill=C.SOMBRA, op=0.25)))
    d.add(circle(c, c + 3, 40, ol(dark(col, 0.2))))
    d.add(circle(c, c, 40, ol(col)))
    d.add(circle(c, c, 33, style(fill=light(col, 0.12), stroke=light(col, 0.4), sw=2)))
    d.add(g(icon(), transform=tr(c, c)))
    return d


def _i_gear():
    pts = []
    teeth = 8
    for k in range(teeth * 2):
        a = math.pi * 2 * k / (teeth * 2)
        r = 22 if k % 2 == 0 else 16
        for da in (-0.12, 0.12):
            pts.append((r * math.cos(a + da), r * math.sin(a + da)))
    d = "M" + " L".join("%.1f %.1f" % p for p in pts) + " Z"
    return [path(d, ol(C.BLANCO)), circle(0, 0, 7, ol(C.TURQUESA))]


def _i_cross():
    out = []
    for a in (45, -45):
        out.append(g([rect(-18, -5, 36, 10, ol(C.BLANCO), rx=5)], transform="rotate(%d)" % a))
    return out


def refusal_bar():
    """A dark rounded band with a small red "no" sign at its left; the message sits on it."""
    w, h = 640, 76
    d = Doc(w, h)
    d.add(rect(6, 10, w - 12, h - 12, style(fill=C.SOMBRA, op=0.3), rx=30))
    d.add(rect(4, 4, w - 8, h - 12, ol("#4a2e1e"), rx=30))
    d.add(rect(14, 10, w - 28, 6, style(fill="#ffffff", op=0.12), rx=3))
    cx, cy = 42, (h - 8) / 2 + 2
    d.add(circle(cx, cy, 22, ol(C.ROJO)))
    d.add(rect(cx - 13, cy - 4, 26, 8, style(fill=C.BLANCO), rx=3))
    return d


def badge():
    """A cream plate with a wooden rim behind the score and the clock's digits."""
    w, h = 160, 64
    d = Doc(w, h)
    d.add(rect(5, 8, w - 10, h - 10, style(fill=C.SOMBRA, op=0.28), rx=24))
    d.add(rect(3, 3, w - 6, h - 10, ol(WOOD), rx=24))
    d.add(rect(10, 9, w - 20, h - 22, style(fill=C.CREMA, stroke=WOOD_D, sw=2), rx=17))
    return d


def turn_phone():
    """A phone on its side and a curved arrow turning it."""
    s = 200
    d = Doc(s, s)
    d.add(g([rect(-36, -64, 72, 128, ol("#3a3f46"), rx=12), rect(-28, -52, 56, 100, style(fill=C.TURQUESA_L), rx=4),
             circle(0, 56, 4, style(fill=C.METAL_L))], transform=tr(100, 104, rot=-90)))
    arc = []
    for k in range(19):
        a = math.radians(200 + k * 7)
        arc.append((100 + 84 * math.cos(a), 104 + 84 * math.sin(a)))
    dd = "M" + " L".join("%.1f %.1f" % p for p in arc)
    d.add(path(dd, style(stroke=OUTLINE, sw=12)))
    d.add(path(dd, style(stroke=C.MAIZ, sw=6)))
    x, y = arc[-1]
    d.add(path(P(("M", x + 14, y - 4), ("L", x - 4, y + 14), ("L", x - 8, y - 10), "Z"), ol(C.MAIZ)))
    return d


def _i_arrow(direction):
    d = direction
    return [path(P(("M", -14 * d, -18), ("L", 14 * d, 0), ("L", -14 * d, 18), "Z"), ol(C.BLANCO))]


def _i_back():
    return [path(P(("M", -20, 0), ("L", -4, -16), ("L", -4, -7), ("L", 18, -7), ("L", 18, 7), ("L", -4, 7), ("L", -4, 16), "Z"),
                 ol(C.BLANCO))]


def open_book():
    """The open book's leather cover behind the two pages."""
    w, h = 1120, 660
    d = Doc(w, h)
    d.add(rect(10, 18, w - 20, h - 20, style(fill=C.SOMBRA, op=0.3), rx=30))
    d.add(rect(6, 6, w - 12, h - 16, ol("#7a3b22"), rx=30))
    d.add(rect(18, 18, w - 36, h - 40, style(fill="#8e4a2c", stroke="#a85d3a", sw=3), rx=22))
    d.add(rect(w / 2 - 10, 14, 20, h - 32, style(fill="#5e2b17")))
    return d


def page(side):
    w, h = 500, 600
    d = Doc(w, h)
    paper = d.lin([(0, "#fffaf0"), (1, "#f6e8cc")], 0 if side > 0 else 1, 0, 1 if side > 0 else 0, 0)
    d.add(rect(2, 2, w - 4, h - 4, style(fill=paper, stroke="#d9c39a", sw=2), rx=10))
    # a thin border of the market's colours along the outer edge
    x = w - 22 if side > 0 else 14
    for k, col in enumerate((C.BUGANVILLA, C.MAIZ, C.TURQUESA, C.PLATANO, C.LADRILLO)):
        d.add(rect(x, 40 + k * 106, 8, 90, style(fill=col, op=0.7), rx=3))
    return d


def picture_frame():
    w, h = 300, 190
    d = Doc(w, h)
    d.add(rect(4, 6, w - 8, h - 8, style(fill=C.SOMBRA, op=0.2), rx=18))
    d.add(rect(3, 3, w - 6, h - 8, ol("#fff3dc"), rx=18))
    d.add(rect(14, 14, w - 28, h - 30, style(fill="#fbe9c8", stroke="#e2c797", sw=2), rx=12))
    return d


def cover_pot():
    """A clay pot with steam: the cover's picture."""
    s = 220
    d = Doc(s, s)
    d.add(path(P(("M", 40, 110), ("Q", 40, 190, 110, 196), ("Q", 180, 190, 180, 110), "Z"), ol(C.BARRO)))
    d.add(rect(28, 96, 164, 24, ol(dark(C.BARRO, 0.15)), rx=12))
    d.add(path(P(("M", 60, 150), ("Q", 110, 170, 160, 150)), style(stroke=C.MAIZ, sw=6)))
    for k, x in enumerate((80, 110, 140)):
        d.add(path(P(("M", x, 86), ("Q", x - 12, 66, x, 50), ("Q", x + 12, 34, x, 14)), style(stroke="#ffffff", sw=7, sop=0.9)))
        d.add(path(P(("M", x, 86), ("Q", x - 12, 66, x, 50), ("Q", x + 12, 34, x, 14)), style(stroke=C.METAL_L, sw=2.5)))
    return d


def table_top():
    """The wooden kitchen table the book lies on."""
    w, h = 1280, 720
    d = Doc(w, h)
    d.add(rect(0, 0, w, h, style(fill=WOOD)))
    for k in range(9):
        y = k * 80
        d.add(rect(0, y, w, 80, style(fill=WOOD if k % 2 else light(WOOD, 0.08), stroke=WOOD_D, sw=2)))
        for j in range(4):
            x = (k * 173 + j * 311) % w
            d.add(path(P(("M", x, y + 30), ("Q", x + 60, y + 20, x + 140, y + 34)), style(stroke=WOOD_D, sw=2, sop=0.5)))
    return d


def sun_glow():
    """A soft ring of light laid over the start screen's sun."""
    s = 200
    d = Doc(s, s)
    for r, op in ((96, 0.18), (84, 0.22), (72, 0.28)):
        d.add(circle(s / 2, s / 2, r, style(fill="#ffe27a", op=op)))
    return d
