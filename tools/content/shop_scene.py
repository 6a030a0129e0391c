"""The upgrade shop, scene "Tienda": six upgrade cards, the confirmation panel, the stars and
money display and "Volver"; and the stars' "SimpleChange" animation.

Layout (1280 x 720 reference, top-left origin): a title ribbon, "Volver" at the top left and
the player's stars and money at the top right; below, the six cards in two rows of three,
in the order of the Upgrades values. A card is the upgrade's object, named with its Spanish
display name (the panel shows that name in capitals). On it: the name on a band of the
upgrade's colour, the row itself ("Mejora", with MejorarItems: the upgrade's picture
"ItemMejora" over three stars), a line on what it does, the next level's price and
"Mejorar", which opens the panel with the row.

The panel shows a copy of the row stretched over its window ("Contenedor"): the row's parts
are placed by fractions of the row, so the copy lays itself out again at the window's size.
The copy's "ItemMejora" is scaled by (3.4868703, 1.3875): its halo, which has no outline,
becomes a wide spotlight across the window, and the icon on it (drawn with its shape kept)
grows by 1.3875; the window is taller than the row so the larger icon clears the stars.

Prices come from what the kitchens pay: PAY_PER_POINT for each point of a level's third star,
summed over a region's five levels. Level 1 of an upgrade costs 30 % of a region's pay, level
2 60 % and level 3 a whole region's pay, each times the upgrade's weight, rounded to 50.000.
A first region played once to three stars in every level then buys the first level of about
three upgrades (the three cheapest cost 83 % of it; four would cost 115 %).
"""
import kitchen_scene as K
import layout as L
from templates import bind

SCENE = "Tienda"
PAY_PER_POINT = 500      # the score's money per point before the money upgrade
LADDER = (0.30, 0.60, 1.00)
ROUND_TO = 50000

# In Upgrades order: display name, what it does, sprite key, weight of its price.
UPGRADES = (
    ("Sartén rápida", "Lo de la sartén se cocina antes.", "sarten", 1.0),
    ("Olla rápida", "Lo de la olla se cocina antes.", "olla", 1.0),
    ("Jugos veloces", "Los jugos se sirven más rápido.", "jugos", 0.9),
    ("Clientes pacientes", "Los clientes esperan más tiempo.", "clientes", 1.1),
    ("Sin quemaduras", "La comida tarda más en quemarse.", "quemaduras", 0.9),
    ("Más propina", "Más dinero por cada punto.", "propina", 1.2),
)

CARD_W, CARD_H = 400, 285
CARD_X = (220, 640, 1060)
CARD_Y = (268, 566)
ROW = (200, 126, 360, 140)          # the row "Mejora" on its card: centre x, y, width, height
WINDOW = (640, 300, 360, 200)       # the panel's window for the copy
ITEM = (180, 48, 120, 96)           # "ItemMejora" in the row
STARS = (180, 114, 180, 50)         # the star strip in the row
STAR = 46
ROOT = SCENE                        # the canvas object
TEXT_PRICE = [0.42, 0.25, 0.1, 1]
TEXT_WARN = [0.72, 0.2, 0.12, 1]


def region_pay(levels):
    return PAY_PER_POINT * sum(t["estrella3"] for t in levels)


def prices(levels, weight):
    pay = region_pay(levels)
    return [int(round(pay * f * weight / ROUND_TO)) * ROUND_TO for f in LADDER]


def at(x, y, w, h, parent_w, parent_h):
    """A rectangle of size w x h centred at (x, y) of its parent (top-left origin), placed by
    fractions of the parent so that it follows the parent's size."""
    anchor = [round(x / parent_w, 5), round(1 - y / parent_h, 5)]
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor,
                                                "anchoredPosition": [0, 0], "sizeDelta": [w, h]}}


def on_card(x, y, w, h):
    return at(x, y, w, h, CARD_W, CARD_H)


# ---------------------------------------------------------------- a card

def row(card_path, numero, key, costos):
    rx, ry, rw, rh = ROW
    me = card_path + "/Mejora"
    stars = []
    sx, sy, sw, sh = STARS
    for k in range(3):
        stars.append(K.obj("Estrella%d" % (k + 1), components=[
            at(sw * (k + 0.5) / 3, sh / 2, STAR, STAR, sw, sh), K.image("sprites/shop/estrella_vacia.svg"),
            {"type": "Animator", "fields": {"controller": "estrella_mejora"}}],
            children=[K.obj("Llena", active=False, components=[K.full_rect(), K.image("sprites/shop/estrella_llena.svg")])]))
    ix, iy, iw, ih = ITEM
    return K.obj("Mejora", components=[
        on_card(rx, ry, rw, rh),
        {"type": "MejorarItems", "fields": {
            "items": ["%s/Estrellas/Estrella%d" % (me, k + 1) for k in range(3)],
            "mejorarButton": card_path + "/Mejorar",
            "StopPressing": ROOT + "/StopPressing",
            "NumeroMejora": numero,
            "costos": costos,
            "precioTexto": card_path + "/Precio",
            "precioMoneda": card_path + "/Moneda"}}],
        children=[
            K.obj("ItemMejora", components=[at(ix, iy, iw, ih, rw, rh), K.image("sprites/shop/halo.svg")],
                  children=[K.obj("Icono", components=[K.full_rect(),
                                                       K.image("sprites/shop/icono_%s.svg" % key, preserveAspect=True)])]),
            K.obj("Estrellas", components=[at(sx, sy, sw, sh, rw, rh)], children=stars),
        ])


def card(numero, x, y, costos):
    name, what, key, _ = UPGRADES[numero]
    path = "%s/Filas/%s" % (ROOT, name)
    open_panel = bind(ROOT + "/Confirmacion", "ConfirmarMejora", "setPlaceHolder", {"object": path + "/Mejora"})
    return K.obj(name, components=[K.rect(x, y, CARD_W, CARD_H), K.image("sprites/shop/tarjeta_%s.svg" % key)], children=[
        K.obj("Nombre", components=[on_card(200, 36, 370, 44), K.text(name, 28, K.TEXT_LIGHT)]),
        row(path, numero, key, costos),
        K.obj("Descripcion", components=[on_card(200, 210, 372, 30), K.text(what, 20, bold=False)]),
        K.obj("Moneda", components=[on_card(38, 250, 38, 38), K.image("sprites/shop/moneda.svg")]),
        K.obj("Precio", components=[on_card(142, 250, 164, 44), K.text("", 25, TEXT_PRICE, align="MiddleLeft")]),
        K.obj("Mejorar", components=[on_card(305, 250, 150, 60), K.image("sprites/shop/boton_mejorar.svg", raycast=True),
                                     {"type": "Button", "fields": {"onClick": [open_panel]}}],
              children=[K.obj("Texto", components=[K.full_rect(), K.text("Mejorar", 26, K.TEXT_LIGHT)])]),
    ])


def cards(levels):
    out = []
    for numero in range(len(UPGRADES)):
        x, y = CARD_X[numero % 3], CARD_Y[numero // 3]
        out.append(card(numero, x, y, prices(levels, UPGRADES[numero][3])))
    return K.obj("Filas", components=[K.full_rect()], children=out)


# ---------------------------------------------------------------- the rest of the screen

def header():
    volver = K.obj("Volver", components=[
        K.rect(120, 60, 200, 72), K.image("sprites/shop/boton_volver.svg", raycast=True),
        {"type": "VolverAOrigen", "fields": {"sceneChanger": "Transicion"}},
        {"type": "Button", "fields": {"onClick": [bind(ROOT + "/Volver", "VolverAOrigen", "Volver")]}}],
        children=[K.obj("Texto", components=[at(122, 33, 130, 50, 200, 72), K.text("Volver", 28, K.TEXT_LIGHT)])])
    titulo = K.obj("Titulo", components=[K.rect(640, 62, 400, 90), K.image("sprites/ui/cinta.svg")],
                   children=[K.obj("Texto", components=[at(200, 40, 300, 56, 400, 90), K.text("Tienda", 40, K.TEXT_LIGHT)])])
    stats = K.obj("Estadisticas", components=[K.full_rect(), {"type": "StatsManager", "fields": {
        "stars": ROOT + "/Estadisticas/Estrellas/Texto", "money": ROOT + "/Estadisticas/Dinero/Texto"}}], children=[
        K.obj("Estrellas", components=[K.rect(918, 60, 150, 72), K.image("sprites/shop/placa_estrellas.svg")], children=[
            K.obj("Icono", components=[at(40, 33, 44, 44, 150, 72), K.image("sprites/shop/estrella_llena.svg")]),
            K.obj("Texto", components=[at(100, 33, 80, 48, 150, 72), K.text("0", 30, K.TEXT_LIGHT)])]),
        K.obj("Dinero", components=[K.rect(1128, 60, 270, 72), K.image("sprites/shop/placa_dinero.svg")], children=[
            K.obj("Icono", components=[at(38, 33, 44, 44, 270, 72), K.image("sprites/shop/moneda.svg")]),
            K.obj("Texto", components=[at(156, 33, 196, 48, 270, 72), K.text("0", 30, K.TEXT_LIGHT, align="MiddleRight")])]),
    ])
    return [volver, titulo, stats]


def panel():
    me = ROOT + "/Confirmacion"
    wx, wy, ww, wh = WINDOW
    confirm = bind(me, "ConfirmarMejora", "Confirmar", {"component": {"object": ROOT + "/Estadisticas", "type": "StatsManager"}})
    return K.obj("Confirmacion", active=False, components=[
        K.full_rect(), K.image(color=[0.12, 0.06, 0.03, 0.6], raycast=True),
        {"type": "ConfirmarMejora", "fields": {
            "panelContenedor": me + "/Contenedor", "nombreItem": me + "/Cinta/Nombre", "precio": me + "/Precio",
            "aviso": me + "/Aviso"}}],
        children=[
            K.obj("Panel", components=[K.rect(640, 380, 720, 480), K.image("sprites/ui/panel.svg")]),
            K.obj("Cinta", components=[K.rect(640, 172, 540, 100), K.image("sprites/ui/cinta.svg")],
                  children=[K.obj("Nombre", components=[at(270, 42, 400, 56, 540, 100), K.text("", 30, K.TEXT_LIGHT)])]),
            K.obj("Contenedor", components=[K.rect(wx, wy, ww, wh)]),
            K.obj("Precio", components=[K.rect(640, 428, 520, 50), K.text("", 34, TEXT_PRICE)]),
            K.obj("Aviso", components=[K.rect(640, 470, 620, 36), K.text("", 22, TEXT_WARN)]),
            K.long_button("Confirmar", 505, 548, "Confirmar", "sprites/ui/boton_largo.svg", [confirm]),
            K.long_button("Cancelar", 775, 548, "Cancelar", "sprites/ui/boton_largo_secundario.svg",
                          [bind(me, "ConfirmarMejora", "Cancelar")]),
        ])


def canvas(levels):
    # Over the cards while a star lights up, under the panel: the panel's buttons stay live.
    stop = K.obj("StopPressing", active=False, components=[K.full_rect(), K.image(color=[0, 0, 0, 0], raycast=True)])
    return K.obj(ROOT, components=[{"type": "RectTransform"}, {"type": "Canvas", "fields": {
        "referenceResolution": [L.SCREEN_W, L.SCREEN_H], "matchWidthOrHeight": 1}}, {"type": "AreaSegura"}],
        children=[{"template": "Girar"}, K.obj("Fondo", components=[K.full_rect(), K.image("sprites/shop/fondo.svg")])] + header() +
        [cards(levels), stop, panel()])


def scene(levels):
    return {"comment": "Generated by tools/content/shop_scene.py; do not edit by hand.", "objects": [
        K.camera(),
        K.obj("Multiplicadores", components=[{"type": "ItemsMultipliers"}]),
        K.obj("InitGame", components=[{"type": "InitGame"}]),
    ] + K.sound_objects() + [
        canvas(levels),
        K.transition(),
    ]}


def animations():
    """A shop star: "SimpleChange" lights it with a pop; the row waits that clip's length."""
    a = lambda t, i, f: {"type": t, "id": i, "fields": f}  # noqa: E731
    lit = [{"path": "Llena", "property": "active", "keys": [{"time": 0, "value": True}]},
           {"path": "", "property": "localScale", "keys": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.2, "value": [1.4, 1.4, 1]},
                                                            {"time": 0.45, "value": [1, 1, 1]}]}]
    return [
        a("AnimationClip", "estrella_mejora_apagada", {"name": "Apagada", "length": 0, "loop": False, "tracks": [
            {"path": "Llena", "property": "active", "keys": [{"time": 0, "value": False}]}]}),
        a("AnimationClip", "estrella_mejora_encender", {"name": "SimpleChange", "length": 0.45, "loop": False, "tracks": lit}),
        a("AnimatorController", "estrella_mejora", {"defaultState": "Apagada", "states": [
            {"name": "Apagada", "clip": "estrella_mejora_apagada"}, {"name": "Encendida", "clip": "estrella_mejora_encender"}],
            "transitions": [{"from": "Apagada", "trigger": "SimpleChange", "to": "Encendida"}]}),
    ]


def write_all(write_json, levels):
    write_json("assets/animaciones/tienda.json", {"assets": animations()})
    write_json("scenes/%s.json" % SCENE, scene(levels), indent=1)
