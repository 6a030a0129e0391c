"""Colombia and its six game regions as polygons, from longitude and latitude.

The country's outline runs clockwise from the bottom of the Gulf of Urabá along the Caribbean
coast, down the borders with Venezuela, Brazil, Peru and Ecuador and up the Pacific coast.
Inside, four lines cut it into the game's regions: the southern edge of the Caribbean plains,
the foot of the Western Cordillera (the Pacific), the Magdalena river (coffee country to its
west, the eastern highlands to its east), the foot of the Eastern Cordillera (the plains) and
the Guaviare and the Andean foothills (the Amazon). The regions share these vertices exactly,
so drawn side by side they leave no gap.

`MAP_W` x `MAP_H` is the map picture in pixels; `px()` places a point on it.
"""

MAP_W, MAP_H = 1600, 1300
LEFT, TOP, K = 280.0, 50.0, 72.0   # pixel of longitude -79.2 / latitude 12.6, pixels per degree


def px(lon, lat):
    return (LEFT + (lon + 79.2) * K, TOP + (12.6 - lat) * K)


GULF = (-76.9, 7.95)      # bottom of the Gulf of Urabá
MAG = (-74.05, 7.6)       # where the Magdalena leaves the highlands
V_PERIJA = (-73.3, 9.2)   # the Venezuelan border at the Serranía de Perijá
ARAUCA = (-72.0, 7.05)    # the border where the plains begin
GUAVIARE = (-67.8, 4.0)   # the Guaviare meets the Orinoco
ECU_E = (-77.1, 0.45)     # the Ecuadorian border at the Andes' eastern foot
ECU_W = (-77.9, 0.82)     # ... and at their western foot
FOOT = (-74.3, 3.0)       # where the plains, the Amazon and the highlands meet
MAG_S = (-75.8, 1.7)      # the Magdalena's upper course

OUTLINE = [
    GULF, (-76.73, 8.09), (-76.78, 8.43), (-76.43, 8.85), (-76.1, 9.15), (-75.68, 9.4), (-75.58, 9.52),
    (-75.62, 9.95), (-75.51, 10.39), (-75.25, 10.8), (-74.85, 11.1), (-74.25, 11.0), (-74.2, 11.24),
    (-73.65, 11.27), (-72.9, 11.54), (-72.44, 11.78), (-72.17, 12.2), (-71.95, 12.24), (-71.67, 12.46),
    (-71.25, 12.3), (-71.13, 12.04), (-71.32, 11.85),
    (-71.97, 11.62), (-72.25, 11.15), (-72.7, 10.6), (-72.95, 9.85), V_PERIJA, (-72.95, 9.1), (-72.75, 8.6),
    (-72.4, 8.35), (-72.47, 7.9), (-72.2, 7.4), ARAUCA, (-71.1, 6.98), (-70.1, 6.98), (-69.4, 6.1),
    (-68.65, 6.15), (-67.48, 6.19),
    (-67.63, 5.6), (-67.82, 5.35), (-67.85, 4.5), GUAVIARE, (-67.6, 3.75), (-67.33, 3.45), (-67.82, 2.83),
    (-67.12, 1.95), (-66.87, 1.22),
    (-67.9, 1.75), (-68.2, 1.72), (-69.12, 1.73), (-69.85, 1.7), (-69.85, 1.07), (-69.15, 0.63),
    (-70.05, 0.58), (-70.05, -0.15), (-69.6, -0.55), (-69.4, -1.1), (-69.45, -1.55), (-69.95, -4.22),
    (-70.73, -3.78), (-70.3, -2.45), (-71.5, -2.25), (-72.4, -2.45), (-73.1, -1.9), (-73.6, -1.2),
    (-74.4, -0.55), (-75.2, -0.05), (-75.8, 0.25), (-76.4, 0.25), ECU_E, (-77.5, 0.75), ECU_W,
    (-78.35, 1.18), (-78.85, 1.45),
    (-78.8, 1.8), (-78.6, 2.3), (-77.9, 2.6), (-77.5, 3.2), (-77.1, 3.9), (-77.35, 4.5), (-77.4, 5.1),
    (-77.55, 5.5), (-77.4, 6.2), (-77.7, 6.7), (-77.9, 7.22),
    (-77.75, 7.6), (-77.45, 8.05), (-77.36, 8.67), (-77.1, 8.35),
]

CARIBE_SUR = [GULF, (-76.3, 7.85), (-75.6, 7.45), (-74.9, 7.7), (-74.5, 7.45), MAG, (-73.85, 7.9), (-73.55, 8.4), V_PERIJA]
PACIFICO_ESTE = [GULF, (-76.75, 7.3), (-76.4, 6.6), (-76.2, 5.8), (-76.4, 5.0), (-76.8, 4.3), (-77.0, 3.6),
                 (-77.3, 2.9), (-77.6, 2.2), (-77.8, 1.6), ECU_W]
MAGDALENA = [MAG, (-73.9, 7.05), (-74.45, 6.4), (-74.75, 5.3), (-74.85, 4.3), (-75.3, 3.0), MAG_S]
LLANOS_OESTE = [ARAUCA, (-72.45, 6.4), (-72.95, 5.55), (-73.5, 4.6), (-74.0, 3.75), FOOT]
LLANOS_SUR = [FOOT, (-73.0, 2.6), (-72.0, 2.65), (-71.0, 3.0), (-70.0, 3.1), (-69.0, 3.3), GUAVIARE]
AMAZONAS_OESTE = [FOOT, (-75.0, 2.3), MAG_S, (-76.6, 1.25), ECU_E]


def _slice(line, a, b):
    """The points of `line` from vertex a to vertex b, in the line's order or reversed."""
    i, j = line.index(a), line.index(b)
    return line[i:j + 1] if i <= j else list(reversed(line[j:i + 1]))


def _outline(a, b):
    """The outline clockwise from a to b (wrapping past its start)."""
    i, j = OUTLINE.index(a), OUTLINE.index(b)
    return OUTLINE[i:j + 1] if i <= j else OUTLINE[i:] + OUTLINE[:j + 1]


def _join(*parts):
    out = []
    for p in parts:
        for q in p:
            if not out or out[-1] != q:
                out.append(q)
    if out[0] == out[-1]:
        out.pop()
    return out


REGIONS = {
    "Caribe": _join(_outline(GULF, V_PERIJA), _slice(CARIBE_SUR, V_PERIJA, GULF)),
    "Centro_Oriente": _join(_slice(CARIBE_SUR, MAG, V_PERIJA), _outline(V_PERIJA, ARAUCA), LLANOS_OESTE,
                            _slice(AMAZONAS_OESTE, FOOT, MAG_S), _slice(MAGDALENA, MAG_S, MAG)),
    "Orinoquia": _join(_outline(ARAUCA, GUAVIARE), _slice(LLANOS_SUR, GUAVIARE, FOOT), _slice(LLANOS_OESTE, FOOT, ARAUCA)),
    "Amazonas": _join(LLANOS_SUR, _outline(GUAVIARE, ECU_E), _slice(AMAZONAS_OESTE, ECU_E, FOOT)),
    "Eje_Cafetero": _join(_slice(CARIBE_SUR, GULF, MAG), MAGDALENA, _slice(AMAZONAS_OESTE, MAG_S, ECU_E),
                          _outline(ECU_E, ECU_W), _slice(PACIFICO_ESTE, ECU_W, GULF)),
    "Pacifico": _join(PACIFICO_ESTE, _outline(ECU_W, GULF)),
}

# Where each region's name and emblem sit (longitude, latitude).
LABELS = {
    "Caribe": (-74.4, 9.75), "Pacifico": (-77.05, 6.9), "Eje_Cafetero": (-75.8, 4.4),
    "Centro_Oriente": (-73.55, 6.3), "Orinoquia": (-70.6, 5.0), "Amazonas": (-71.8, 0.5),
}

# The Caribbean and the Pacific around the country (neighbours' coasts, roughly).
CARIBE_MAR = [(-83.2, 13.4), (-60.8, 13.4), (-60.8, 10.6), (-64.0, 10.4), (-66.5, 10.6), (-68.2, 10.5),
              (-69.8, 11.5), (-70.2, 12.2), (-70.3, 11.6), (-71.3, 11.0), (-71.6, 11.6)] + \
             list(reversed(_outline(GULF, (-71.32, 11.85)))) + \
             [(-77.1, 8.35), (-77.36, 8.67), (-78.0, 9.3), (-79.5, 9.6), (-81.0, 8.9), (-82.4, 9.4), (-83.2, 10.2)]
PACIFICO_MAR = [(-83.2, 8.3), (-82.0, 8.2), (-81.2, 7.5), (-80.4, 7.3), (-80.0, 8.0), (-79.4, 8.9), (-78.4, 8.3),
                (-78.2, 7.6), (-77.9, 7.22)] + _outline((-78.85, 1.45), (-77.9, 7.22))[::-1][1:] + \
               [(-79.6, 1.0), (-80.1, 0.1), (-80.5, -0.9), (-80.9, -2.2), (-80.2, -3.3), (-81.2, -4.3), (-81.3, -4.9),
                (-83.2, -4.9)]
SAN_ANDRES = (-81.7, 12.55)

PAD = 8  # transparent margin around a region's picture, so its outline is never cut


def region_box(name):
    """The pixel box (x, y, w, h) of a region's own picture on the map."""
    pts = [px(*p) for p in REGIONS[name]]
    x0 = int(min(x for x, _ in pts)) - PAD
    y0 = int(min(y for _, y in pts)) - PAD
    x1 = int(max(x for x, _ in pts) + 0.999) + PAD
    y1 = int(max(y for _, y in pts) + 0.999) + PAD
    return x0, y0, x1 - x0, y1 - y0
