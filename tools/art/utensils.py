"""Pan, pot, plate and their steam. Every utensil's pivot (the canvas centre)
is where the food sits: the middle of the pan's floor, the pot's mouth, the
plate's centre."""
import math
from svgkit import (Doc, ol, style, ellipse, path, circle, rect, g, P, smooth,
                    mix, dark, light, OUTLINE, tr, blob)
import palette as C

PAN_W, PAN_H = 240, 160
POT_W, POT_H = 200, 180
PLATE_W, PLATE_H = 180, 130


def sarten():
    d = Doc(PAN_W, PAN_H)
    cx, cy = PAN_W / 2, PAN_H / 2
    iron, iron_l, iron_d = "#4a4f57", "#737b85", "#2f3339"
    d.add(
        ellipse(cx, cy + 26, 86, 30, style(fill=C.SOMBRA, op=0.18)),
        # handle: wooden grip on a metal neck, drawn first so the rim covers its root
        path(P(("M", cx + 66, cy - 6), ("L", cx + 88, cy - 14), ("L", cx + 92, cy - 4),
               ("L", cx + 72, cy + 8), "Z"), ol(iron_l)),
        path(P(("M", cx + 84, cy - 16), ("L", cx + 110, cy - 27), ("C", cx + 118, cy - 30, cx + 121, cy - 20, cx + 114, cy - 16),
               ("L", cx + 92, cy - 2), ("C", cx + 86, cy + 1, cx + 80, cy - 10, cx + 84, cy - 16), "Z"), ol(C.CAFE)),
        path(P(("M", cx + 90, cy - 15), ("L", cx + 110, cy - 24)), style(stroke=C.CAFE_L, sw=3)),
        circle(cx + 112, cy - 21, 2.2, style(fill=OUTLINE)),
        # body wall, rim, floor
        ellipse(cx, cy + 10, 80, 44, ol(iron_d)),
        ellipse(cx, cy, 82, 46, ol(iron_l)),
        ellipse(cx, cy + 2, 72, 38, style(fill=iron)),
        ellipse(cx, cy + 6, 62, 30, style(fill=iron_d, op=0.5)),
        path(P(("M", cx - 64, cy - 8), ("C", cx - 50, cy - 30, cx + 20, cy - 40, cx + 52, cy - 24)),
             style(stroke="#ffffff", sw=3, sop=0.35)),
        path(P(("M", cx - 72, cy + 2), ("C", cx - 60, cy + 36, cx + 60, cy + 36, cx + 72, cy + 2)),
             style(stroke=iron_d, sw=2)),
    )
    return d


def caldero():
    d = Doc(POT_W, POT_H)
    cx, cy = POT_W / 2, POT_H / 2
    al, al_l, al_d = "#aab3bd", "#dde3e8", "#7c8692"
    body = P(("M", cx - 78, cy), ("C", cx - 80, cy + 40, cx - 66, cy + 78, cx, cy + 80),
             ("C", cx + 66, cy + 78, cx + 80, cy + 40, cx + 78, cy), "Z")
    d.add(
        ellipse(cx, cy + 78, 78, 12, style(fill=C.SOMBRA, op=0.2)),
        # ear handles
        path(P(("M", cx - 74, cy + 10), ("C", cx - 98, cy + 6, cx - 98, cy + 30, cx - 74, cy + 28)),
             style(stroke=OUTLINE, sw=11)),
        path(P(("M", cx - 74, cy + 10), ("C", cx - 98, cy + 6, cx - 98, cy + 30, cx - 74, cy + 28)),
             style(stroke=al_d, sw=5)),
        path(P(("M", cx + 74, cy + 10), ("C", cx + 98, cy + 6, cx + 98, cy + 30, cx + 74, cy + 28)),
             style(stroke=OUTLINE, sw=11)),
        path(P(("M", cx + 74, cy + 10), ("C", cx + 98, cy + 6, cx + 98, cy + 30, cx + 74, cy + 28)),
             style(stroke=al_d, sw=5)),
        path(body, ol(al)),
        # shade on the right, shine on the left
        path(P(("M", cx + 40, cy + 14), ("C", cx + 60, cy + 34, cx + 58, cy + 62, cx + 30, cy + 76),
               ("C", cx + 62, cy + 70, cx + 78, cy + 40, cx + 76, cy + 12), "Z"), style(fill=al_d, op=0.8)),
        path(P(("M", cx - 58, cy + 20), ("C", cx - 60, cy + 40, cx - 50, cy + 58, cx - 36, cy + 66)),
             style(stroke=al_l, sw=6)),
        path(P(("M", cx - 40, cy + 26), ("C", cx - 42, cy + 36, cx - 38, cy + 44, cx - 32, cy + 50)),
             style(stroke=al_l, sw=3)),
        path(body, style(stroke=OUTLINE, sw=3)),
        # rim and the dark mouth
        ellipse(cx, cy, 80, 32, ol(al_l)),
        ellipse(cx, cy + 1, 70, 26, style(fill="#3e444b", stroke=OUTLINE, sw=2)),
        path(P(("M", cx - 66, cy + 6), ("C", cx - 40, cy + 30, cx + 40, cy + 30, cx + 66, cy + 6)),
             style(stroke="#5a626b", sw=3)),
    )
    return d


def plate_shapes(cx, cy, rx=84, ry=52, rim=C.BLANCO, well="#f3ece0", band=C.TURQUESA):
    """A glazed clay plate in 3/4 view with a painted band: the base of every
    served dish (the served sprite repeats it so a dish sliding off alone
    still sits on a plate)."""
    return [
        ellipse(cx, cy + 8, rx, ry, style(fill=C.SOMBRA, op=0.18)),
        ellipse(cx, cy + 4, rx - 2, ry - 2, ol("#e4d7c3")),
        ellipse(cx, cy, rx, ry, ol(rim)),
        ellipse(cx, cy, rx - 9, ry - 6, style(fill="none", stroke=band, sw=3)),
        ellipse(cx, cy + 2, rx - 22, ry - 16, style(fill=well, stroke="#e2d5c2", sw=2)),
        path(P(("M", cx - rx + 14, cy - 12), ("C", cx - rx + 26, cy - ry + 10, cx - 30, cy - ry + 4, cx - 10, cy - ry + 5)),
             style(stroke="#ffffff", sw=3)),
    ]


def plato():
    d = Doc(PLATE_W, PLATE_H)
    d.add(plate_shapes(PLATE_W / 2, PLATE_H / 2))
    return d


# ---------------------------------------------------------------- steam

STEAM_W, STEAM_H = 160, 200


def wisp(pts, width=9, col="#ffffff", edge="#b7c7d3", op=0.95):
    """A soft tapered steam ribbon: an outline stroke under a white one."""
    d = smooth(pts, closed=False)
    return g([path(d, style(stroke=edge, sw=width + 4)),
              path(d, style(stroke=col, sw=width))], op=op)


def wisp_set(frame, cx, base_y, scale=1.0):
    """Three rising ribbons; the second frame sways the other way."""
    s = 1 if frame == 0 else -1
    k = scale
    out = []
    for dx, h, w in ((-30, 62, 7), (0, 82, 9), (30, 56, 7)):
        x0 = cx + dx * k
        pts = [(x0, base_y), (x0 + 8 * s * k, base_y - h * 0.33 * k),
               (x0 - 8 * s * k, base_y - h * 0.66 * k), (x0 + 5 * s * k, base_y - h * k)]
        out.append(wisp(pts, width=w * k))
    return out


def vapor_cocinado(frame):
    d = Doc(STEAM_W, STEAM_H)
    d.add(wisp_set(frame, STEAM_W / 2, STEAM_H / 2 - 30, scale=0.8))
    return d


def cloud(circles, fill, edge=OUTLINE, sw=3, op=1.0, hi=None):
    """Overlapping circles with one outline around their union: outlines
    first, fills on top, so inner seams vanish."""
    out = [circle(x, y, r + sw / 2, style(fill=edge)) for x, y, r in circles]
    out += [circle(x, y, r - sw / 2, style(fill=fill)) for x, y, r in circles]
    if hi:
        out += [circle(x - r * 0.3, y - r * 0.3, r * 0.35, style(fill=hi, op=0.8))
                for x, y, r in circles[::2]]
    return g(out, op=op)


def plume(frame, cx, base_y, scale=1.0, n=6):
    """One rising smoke column: circles swelling as they rise, merged into a
    single outlined silhouette."""
    s = 1 if frame == 0 else -1
    circles = []
    for k in range(n):
        u = k / float(n - 1)
        x = cx + math.sin(u * 3.2 + (0 if frame == 0 else 1.6)) * 9 * scale * s
        y = base_y - u * 62 * scale
        circles.append((x, y, (7 + 11 * u) * scale))
        if k % 2 == 1:
            circles.append((x + (10 + 6 * u) * scale * s, y + 4 * scale, (5 + 7 * u) * scale))
    return circles


def smoke(d, frame, cx, base_y, scale=1.0):
    circles = plume(frame, cx, base_y, scale)
    top = min(y - r for x, y, r in circles)
    fill = d.lin([(0, "#9a948e"), (1, "#57504b")], 0, top, 0, base_y + 10, user=True)
    return cloud(circles, fill, hi="#b9b3ac", op=0.94)


def vapor_quemado(frame):
    d = Doc(STEAM_W, STEAM_H)
    cx, base = STEAM_W / 2, STEAM_H / 2 - 26
    d.add(smoke(d, frame, cx - 22, base + 6, 0.85), smoke(d, 1 - frame, cx + 20, base, 1.0))
    # a couple of sparks so a burn reads even in a still frame
    sparks = ((cx - 48, base - 34), (cx + 50, base - 56)) if frame == 0 else ((cx - 44, base - 58), (cx + 48, base - 26))
    for x, y in sparks:
        d.add(path(P(("M", x, y - 7), ("L", x + 3.5, y), ("L", x, y + 7), ("L", x - 3.5, y), "Z"),
                   ol("#ff8a2a", sw=1.5)))
    return d


def smoke_puffs_small():
    """The little smoke curl a burnt dish carries in its own sprite."""
    circles = [(0, 0, 5), (4, -9, 7), (-2, -19, 8), (5, -29, 7)]
    return [cloud(circles, "#6f6964", hi="#a39d96", sw=2.5, op=0.9)]
