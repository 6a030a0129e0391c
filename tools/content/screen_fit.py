"""Fitting every scene to the phone's screen: the camera's markers, the background that fills
the whole view, the interface kept inside the safe area, and the letterbox of a portrait screen.

- `fitted_camera(colour)`: the main camera with `cameraSize`; its markers stand in the object
  `encuadre()` returns (the reference screen's bottom corners and its top edge, so every shape
  from 4:3 to 21:9 shows the whole 1280x720 layout: narrower screens show more wall above, wider
  ones more room at the sides).
- `interface_fit()`: the components a canvas root adds to keep its corner elements in the safe
  area; `{"template": "Girar"}` as the canvas's first child draws the portrait letterbox bands
  and the "Gira el teléfono" hint (content/templates/Girar.json, written from here).
"""
import layout as L
from kitchen_scene import TEXT_LIGHT, full_rect, image, obj, text


def world_px(x, y):
    return L.world(x, y)


def encuadre():
    return obj("Encuadre", [0, 0, 0], children=[
        obj("AbajoIzquierda", world_px(0, L.SCREEN_H)),
        obj("AbajoDerecha", world_px(L.SCREEN_W, L.SCREEN_H)),
        obj("Arriba", world_px(L.SCREEN_W / 2, 0)),
    ])


def fitted_camera(colour):
    return obj("Main Camera", [0, 0, -10], [
        {"type": "Camera", "fields": {"orthographicSize": L.CAMERA_SIZE, "backgroundColor": colour}},
        {"type": "cameraSize", "fields": {"bottomLeftPos": "Encuadre/AbajoIzquierda", "bottomRightPos": "Encuadre/AbajoDerecha",
                                          "topPos": "Encuadre/Arriba"}}])


def interface_fit():
    return [{"type": "AreaSegura"}]


BAND = [0.16, 0.08, 0.04, 1]


def _band(name, top):
    y = 1 if top else 0
    return obj(name, components=[
        {"type": "RectTransform", "fields": {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y], "sizeDelta": [0, 0]}},
        image(color=BAND, raycast=True)])


def girar_template():
    top = _band("Arriba", True)
    top["children"] = [obj("Aviso", components=[{"type": "RectTransform", "fields": {"sizeDelta": [900, 140]}}], children=[
        obj("Icono", components=[{"type": "RectTransform", "fields": {"anchoredPosition": [-250, 0], "sizeDelta": [130, 130]}},
                                 image("sprites/ui/gira_telefono.svg")]),
        obj("Texto", components=[{"type": "RectTransform", "fields": {"anchoredPosition": [90, 0], "sizeDelta": [560, 80]}},
                                 text("Gira el teléfono", 52, TEXT_LIGHT)]),
    ])]
    return {"name": "Girar", "components": [full_rect(), {"type": "AvisoGirar", "fields": {
        "franjaArriba": "Contenido/Arriba", "franjaAbajo": "Contenido/Abajo", "contenido": "Contenido"}}],
        "children": [obj("Contenido", active=False, components=[full_rect()], children=[top, _band("Abajo", False)])]}


def all_templates():
    return {"Girar": girar_template()}


# ---------------------------------------------------------------- the start screen's life

def covering_background(sprite, children=()):
    """A full-screen picture that keeps its drawn shape and covers the usable screen of any
    phone (`CubrirPantalla`); `children` placed on it (reference pixels from its centre) scale
    and move with it."""
    return obj("Fondo", components=[
        {"type": "RectTransform", "fields": {"sizeDelta": [L.SCREEN_W, L.SCREEN_H]}},
        image(sprite), {"type": "CubrirPantalla"}], children=list(children))


def start_screen_life(dishes):
    """The start screen's background with the sun's slow glow on its sun, and a framed
    slideshow of the regions' dishes beside the menu."""
    frame = obj("Vitrina", components=[
        {"type": "RectTransform", "fields": {"anchoredPosition": [-400, -60], "sizeDelta": [300, 190]}},
        image("sprites/recetario/marco.svg")],
        children=[obj("Plato", components=[{"type": "RectTransform", "fields": {"sizeDelta": [240, 150]}},
                                           image("sprites/dishes/%s/icono.svg" % dishes[0], preserveAspect=True),
                                           {"type": "ChangingImages", "fields": {
                                               "images": ["sprites/dishes/%s/icono.svg" % d for d in dishes],
                                               "changeInterval": 2.5, "fadeDuration": 0.5, "imageComponent": "Pantalla/Vitrina/Plato"}}])])
    glow = obj("Brillo", components=[
        {"type": "RectTransform", "fields": {"anchoredPosition": [420, 210], "sizeDelta": [200, 200]}},
        image("sprites/ui/brillo_sol.svg"),
        {"type": "Animator", "fields": {"controller": "brillo_sol"}},
        {"type": "AnimBackground", "fields": {"nombreAnimacion": "FondoInicio", "duracionDeseada": 6}}])
    return [covering_background("sprites/inicio/fondo.svg", [glow]), frame]


def animation_assets():
    """The sun's glow on the start screen and the waves on the map: one slow breath each,
    played by AnimBackground over a wanted length."""
    breath = {"type": "AnimationClip", "id": "brillo-sol", "fields": {"name": "FondoInicio", "length": 4, "loop": True, "tracks": [
        {"path": "", "property": "localScale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 2, "value": [1.15, 1.15]},
                                                        {"time": 4, "value": [1, 1]}]},
        {"path": "", "property": "alpha", "keys": [{"time": 0, "value": 0.55}, {"time": 2, "value": 0.9}, {"time": 4, "value": 0.55}]}]}}
    controller = {"type": "AnimatorController", "id": "brillo_sol", "fields": {
        "defaultState": "FondoInicio", "states": [{"name": "FondoInicio", "clip": "brillo-sol"}]}}
    # The map's seas: the waves swell a little and shimmer, one slow cycle.
    swell = {"type": "AnimationClip", "id": "olas-mapa", "fields": {"name": "FondoMapa", "length": 4, "loop": True, "tracks": [
        {"path": "", "property": "localScale", "keys": [{"time": 0, "value": [1, 1]}, {"time": 2, "value": [1.012, 1.008]},
                                                        {"time": 4, "value": [1, 1]}]},
        {"path": "", "property": "alpha", "component": "Image",
         "keys": [{"time": 0, "value": 0.35}, {"time": 2, "value": 1.0}, {"time": 4, "value": 0.35}]}]}}
    waves = {"type": "AnimatorController", "id": "olas_mapa", "fields": {
        "defaultState": "FondoMapa", "states": [{"name": "FondoMapa", "clip": "olas-mapa"}]}}
    return [breath, controller, swell, waves]
