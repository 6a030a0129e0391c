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
