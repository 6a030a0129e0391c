"""The region map "Mapa": Colombia in six regions, and one view per region with its five level
spots on a road, the chiva and the level start menu.

- The country map ("Pantalla/Pais/Mapa") is larger than the screen and is dragged (`MapDrag`)
  as far as its four markers stay in view: the markers stand at the map's width and height
  less the screen's from each edge, so the drag reaches every edge of the map and no further.
- A region's button is its shape (`ClickableRegionBtn`: a tap on the transparent corners of
  its picture misses it) with `BtnRegion`: Caribe is open from the start (no level before it);
  each of the others needs the fifth level of the region before it, in the order Caribe,
  Centro_Oriente, Eje_Cafetero, Pacifico, Amazonas, Orinoquia. A locked region shows its lock
  (`ChangingMaps` takes the locks away) and, tapped, says on screen what opens it.
- A region's view ("Pantalla/Vista_<Region>") covers the map; its back button hides it again.
  Level spots (`BtnLevel`) send the chiva (`MovimientoChiva`) and fill the start menu
  (`StartLevelMenu`), whose play button goes to the region's kitchen through "Transicion".
Positions are reference pixels (top-left origin), as the art draws them.
"""
import os
import sys

from kitchen_scene import obj, rect, full_rect, image, sound_objects, text, long_button, transition, TEXT_DARK, TEXT_LIGHT
from menu_scenes import canvas, camera, go_to
from templates import bind
import layout as L

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art"))
import geografia as G  # noqa: E402
import mapa as A  # noqa: E402

SCENE = "Mapa"
ORDER = A.ORDEN  # the order regions open in
NAMES = {"Caribe": "Caribe", "Centro_Oriente": "Centro Oriente", "Eje_Cafetero": "Eje Cafetero",
         "Pacifico": "Pacífico", "Amazonas": "Amazonas", "Orinoquia": "Orinoquía"}
INSET = 2  # the markers sit this far inside their limit, so the start position is in view for sure
BUS_SECONDS = 0.9  # per step between two spots: quick enough that nobody waits for the bus
PATH_MAP = "Pantalla/Pais/Mapa"


def show(path):
    return bind("Pantalla", "Visibilidad", "Mostrar", {"object": path})


def hide(path):
    return bind("Pantalla", "Visibilidad", "Ocultar", {"object": path})


def map_rect(x, y, w, h):
    """A rectangle at map pixel (x, y) (top-left of the box) inside the map's own rectangle."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                "anchoredPosition": [x + w / 2 - G.MAP_W / 2, G.MAP_H / 2 - (y + h / 2)],
                                                "sizeDelta": [w, h]}}


def top_rect(x, y, w, h):
    """A rectangle at reference pixel (x, y) hung from its parent's top edge, at the middle."""
    return {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                "anchoredPosition": [x - L.SCREEN_W / 2, -y], "sizeDelta": [w, h]}}


def key(region):
    return region.lower()


# ---------------------------------------------------------------- the country map

def region_button(region, k):
    x, y, w, h = G.region_box(region)
    before = ORDER[k - 1] if k else "Caribe"
    name = "Region_" + region
    return obj(name, components=[
        map_rect(x, y, w, h), image("sprites/mapa/region_%s.svg" % key(region), raycast=True),
        {"type": "Button", "fields": {"onClick": [bind(PATH_MAP + "/" + name, "BtnRegion", "ClickBtn")]}},
        {"type": "BtnRegion", "fields": {"regionPasada": before, "ultimoNivelRegionPasada": 5 if k else 0,
                                         "fondoRegion": "Pantalla/Vista_" + region, "mapa": "Pantalla/Pais",
                                         "aviso": "Pantalla/Aviso", "nombreRegion": NAMES[region]}},
        {"type": "ClickableRegionBtn", "fields": {"alphaThreshhold": 0.1}},
    ])


def label(region):
    """A region's name, over every region and lock so no neighbour covers it; it takes no tap,
    so a tap on the name reaches the region beneath."""
    lx, ly = G.px(*G.LABELS[region])
    words = NAMES[region].split(" ")
    value = "\n".join(words) if region in ("Eje_Cafetero", "Centro_Oriente") else NAMES[region]
    lines = value.count("\n") + 1
    t = text(value, 26, TEXT_DARK)
    t["fields"]["raycastTarget"] = False
    return obj("Nombre_" + region, components=[map_rect(lx - 110, ly - 22 * lines, 220, 44 * lines), t])


def lock(region):
    x, y, w, h = G.region_box(region)
    return obj("Candado_" + region, components=[map_rect(x, y, w, h), image("sprites/mapa/candado_%s.svg" % key(region))])


def markers():
    """The drag's limits: each marker must stay on screen, so the map moves between its left
    edge at the screen's left and its right edge at the screen's right (and so vertically)."""
    x0, x1 = G.MAP_W - L.SCREEN_W + INSET, L.SCREEN_W - INSET
    y0, y1 = G.MAP_H - L.SCREEN_H + INSET, L.SCREEN_H - INSET
    spots = {"MarcaArribaIzquierda": (x0, y0), "MarcaArribaDerecha": (x1, y0),
             "MarcaAbajoIzquierda": (x0, y1), "MarcaAbajoDerecha": (x1, y1)}
    return [obj(n, components=[map_rect(x, y, 0, 0)]) for n, (x, y) in spots.items()]


def waves():
    """The seas' waves on their own sheet over the map (under the regions), swelling and
    shimmering slowly; they take no tap, so a drag on the sea still moves the map."""
    return obj("Olas", components=[full_rect(), image("sprites/mapa/olas.svg"),
                                   {"type": "Animator", "fields": {"controller": "olas_mapa"}},
                                   {"type": "AnimBackground", "fields": {"nombreAnimacion": "FondoMapa", "duracionDeseada": 5}}])


def postcard():
    """A travel postcard in the lower-left corner where the six regions' views take turns,
    slowly; it takes no tap, so the map beneath it can still be dragged."""
    x, y, w, h = A.POSTAL_WINDOW
    window = {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                                  "anchoredPosition": [x, -y], "sizeDelta": [w, h]}}
    return obj("Postal", components=[
        {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                             "anchoredPosition": [18, 16], "sizeDelta": [A.POSTAL_W, A.POSTAL_H]}},
        image("sprites/mapa/postal.svg")], children=[
        obj("Paisaje", components=[window, image("sprites/mapa/paisaje_%s.svg" % key(ORDER[0])),
                                   {"type": "ChangingImages", "fields": {
                                       "images": ["sprites/mapa/paisaje_%s.svg" % key(r) for r in ORDER],
                                       "changeInterval": 3.5, "fadeDuration": 0.6, "imageComponent": "Pantalla/Postal/Paisaje"}}])])


def country():
    regions = [region_button(r, k) for k, r in enumerate(ORDER)]
    locks = [lock(r) for r in ORDER[1:]]
    the_map = obj("Mapa", components=[
        # Hung from the usable screen's top edge, so it opens with the Caribbean first on any
        # shape (a 4:3 tablet's taller screen shows more of the south, not sea above the map).
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
                                             "anchoredPosition": [0, 0], "sizeDelta": [G.MAP_W, G.MAP_H]}},
        image("sprites/mapa/mapa_0.svg", raycast=True),
        {"type": "MapDrag", "fields": {
            "mapRect": PATH_MAP, "cam": "Main Camera",
            "topLeft": PATH_MAP + "/MarcaArribaIzquierda", "topRight": PATH_MAP + "/MarcaArribaDerecha",
            "bottomLeft": PATH_MAP + "/MarcaAbajoIzquierda", "bottomRight": PATH_MAP + "/MarcaAbajoDerecha"}},
        {"type": "ChangingMaps", "fields": {
            "mapImage": PATH_MAP, "maps": ["sprites/mapa/mapa_%d.svg" % (k + 1) for k in range(5)],
            "botonesBloqueados": [PATH_MAP + "/Candado_" + r for r in ORDER[1:]]}},
    ], children=[waves()] + regions + locks + [label(r) for r in ORDER] + markers())
    # The header hangs from the top like the map, so it stays over the same coast.
    header = [
        obj("Cinta", components=[top_rect(640, 62, 440, 96), image("sprites/ui/cinta.svg")],
            children=[obj("Titulo", components=[full_rect(), text("Elige una región", 34, TEXT_LIGHT)])]),
        obj("BotonInicio", components=[rect(70, 62, 88, 88, corner="arriba_izquierda"),
                                       image("sprites/mapa/boton_volver.svg", raycast=True),
                                       {"type": "Button", "fields": {"onClick": go_to("Inicio")}}]),
    ]
    # The country screen is the usable screen (clear of a notch; upright, the landscape band).
    return obj("Pais", components=[full_rect(), {"type": "AjustarAlAreaUtil"}], children=[the_map] + header)


def notice():
    return obj("Aviso", components=[full_rect(), {"type": "AvisoMapa", "fields": {
        "texto": "Pantalla/Aviso/Caja/Texto", "caja": "Pantalla/Aviso/Caja", "segundos": 3.5}}], children=[
        obj("Caja", active=False, components=[rect(640, 656, 820, 76), image("sprites/mapa/aviso.svg")],
            children=[obj("Texto", components=[full_rect(), text("", 26, TEXT_LIGHT)])])])


# ---------------------------------------------------------------- a region's view

def view(region):
    """The region's view: its landscape (picture, road, spots and chiva) pinned under the camera
    that `PerspectivePan` drags, kept in its own shape and covering the screen, so whatever a
    phone's shape leaves out can be dragged into view; the title, the back button and the
    level menu stay on the screen. Only a drag that starts on the landscape moves it (the
    open menu's veil covers it), and a tap on a spot stays a tap."""
    base = "Pantalla/Vista_" + region
    land = base + "/Paisaje"
    spots = []
    for n, (x, y) in enumerate(A.SPOTS, start=1):
        spots.append(obj("Nivel%d" % n, components=[
            rect(x, y, 104, 104), image("sprites/mapa/nivel_cerrado.svg", raycast=True), {"type": "Button"},
            {"type": "BtnLevel", "fields": {"level": n, "regionName": region,
                                            "unlockedSprite": "sprites/mapa/nivel_abierto.svg",
                                            "startLevelMenu": base + "/MenuNivel", "movimientoChiva": land + "/Chiva"}}],
            children=[obj("Numero", components=[
                {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                     "anchoredPosition": [0, 2], "sizeDelta": [60, 50]}},
                text(str(n), 34, TEXT_DARK)])]))
    x, y = A.SPOTS[0]
    bus = obj("Chiva", components=[
        # The pivot sits under the wheels, a little below the picture: the bus stands on the
        # road beside the spot's sign instead of hiding its number.
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": [0.5, -0.35],
                                             "anchoredPosition": [x - L.SCREEN_W / 2, L.SCREEN_H / 2 - y],
                                             "sizeDelta": [A.BUS_W, A.BUS_H]}},
        image("sprites/mapa/chiva.svg"),
        {"type": "AudioSource", "fields": {"clip": "sounds/motor_chiva.wav", "loop": True, "volume": 0.8,
                                           "output": "mezcla/Efectos"}},
        {"type": "MovimientoChiva", "fields": {
            "screenPositionTransforms": [land + "/Nivel%d" % n for n in range(1, 6)],
            "startLevelMenu": base + "/MenuNivel", "startLevelMenuBg": base + "/MenuFondo",
            "closemapbutton": base + "/BotonCerrar", "moveDuration": BUS_SECONDS,
            "smokeParticles": "Humo", "moveAudioSource": land + "/Chiva", "escape": [-81, 78]}}])
    landscape = obj("Paisaje", components=[rect(L.SCREEN_W / 2, L.SCREEN_H / 2, L.SCREEN_W, L.SCREEN_H),
                                           {"type": "PaisajeAnclado", "fields": {"pan": base}}], children=[
        obj("Fondo", components=[full_rect(), image("sprites/mapa/paisaje_%s.svg" % key(region), raycast=True)])]
        + spots + [bus])
    close = obj("BotonCerrar", components=[rect(70, 62, 88, 88), image("sprites/mapa/boton_volver.svg", raycast=True),
                                           {"type": "Button", "fields": {"onClick": [hide(base), show("Pantalla/Pais")]}}])
    title = obj("Cinta", components=[rect(640, 62, 440, 96), image("sprites/ui/cinta.svg")],
                children=[obj("Titulo", components=[full_rect(), text(NAMES[region], 36, TEXT_LIGHT)])])
    veil = obj("MenuFondo", active=False, components=[full_rect(), image(color=[0.12, 0.06, 0.03, 0.55], raycast=True)])
    return obj("Vista_" + region, active=False, components=[
        full_rect(),
        {"type": "PerspectivePan", "fields": {"boundMin": "Recorrido/Min", "boundMax": "Recorrido/Max", "cam": "Main Camera",
                                              "useCamera": False}},
    ], children=[landscape, title, close, veil, start_menu(base, region)])


def start_menu(base, region):
    menu = base + "/MenuNivel"
    stars = []
    for k, (x, y) in enumerate(((510, 330), (640, 305), (770, 330)), start=1):
        stars.append(obj("Estrella%d" % k, components=[rect(x, y, 116, 116), image("sprites/ui/estrella_llena.svg")]))
    return obj("MenuNivel", active=False, components=[
        full_rect(),
        {"type": "StartLevelMenu", "fields": {"textoNivel": menu + "/Cinta/Titulo", "btnJugar": menu + "/Jugar",
                                              "Stars": [menu + "/Estrella%d" % k for k in (1, 2, 3)],
                                              "sceneChanger": "Transicion"}}], children=[
        obj("Panel", components=[rect(640, 380, 720, 480), image("sprites/ui/panel.svg")]),
        obj("Cinta", components=[rect(640, 170, 440, 96), image("sprites/ui/cinta.svg")],
            children=[obj("Titulo", components=[full_rect(), text("Nivel 1", 40, TEXT_LIGHT)])]),
        obj("Region", components=[rect(640, 230, 600, 40), text(NAMES[region], 26, [0.55, 0.25, 0.12, 1])]),
    ] + stars + [
        long_button("Jugar", 640, 500, "Jugar", "sprites/ui/boton_largo.svg", []),
        obj("Cerrar", components=[rect(960, 180, 88, 88), image("sprites/mapa/boton_cerrar.svg", raycast=True),
                                  {"type": "Button", "fields": {"onClick": [hide(menu), hide(base + "/MenuFondo"),
                                                                            show(base + "/BotonCerrar")]}}]),
    ])


# ---------------------------------------------------------------- the scene

def pan_bounds():
    """The region views' pan limits, in the world: each open view sets them to what its
    landscape hangs over the screen."""
    return obj("Recorrido", [0, 0, 0], children=[obj("Min", [0, 0, -10]), obj("Max", [0, 0, -10])])


def smoke():
    """The chiva's exhaust: soft grey puffs that grow and fade as they rise behind it."""
    return obj("Humo", [0, 0, 0], [{"type": "ParticleSystem", "fields": {
        "burst": 2, "rate": 16, "duration": 1, "loop": True, "playOnAwake": False, "lifetime": 0.9,
        "speed": 0.55, "direction": 160, "spread": 40, "gravity": 0.4,
        "startColor": "#8A8580CC", "endColor": "#C8C4C000", "startSize": 0.14, "endSize": 0.42,
        "maxParticles": 40, "sortingOrder": 50}}])


def region_map(cat):
    # The shop's button stands over the country map; a region's view covers it.
    shop = long_button("Tienda", 1120, 62, "Tienda", "sprites/ui/boton_largo_secundario.svg", go_to("Tienda"))
    shop["components"][0] = rect(1120, 62, 260, 80, corner="arriba_derecha")  # hung from the top, like the map
    screen = canvas("Pantalla", [country(), shop, postcard(), notice()] + [view(r) for r in ORDER])
    screen["components"].append({"type": "Visibilidad"})
    # Inside the safe area on every phone, letterboxed with a hint when it is turned upright.
    screen["components"].append({"type": "AreaSegura"})
    screen["children"].insert(0, {"template": "Girar"})
    return {"comment": "Generated by tools/content/map_scene.py (make_content.py); do not edit by hand.",
            "objects": [camera([0.35, 0.76, 0.84, 1]), obj("Multiplicadores", components=[{"type": "ItemsMultipliers"}]),
                        obj("InitGame", components=[{"type": "InitGame"}]), smoke(), pan_bounds()] + sound_objects() + [screen, transition()]}


def scenes(cat):
    """{scene name: scene document} for make_content.py."""
    return {SCENE: region_map(cat)}
