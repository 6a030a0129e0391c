"""The one kitchen (content/templates/Cocina.json, built from the layout in layout.py) and one
scene per region that starts from it.

What changes from region to region is only content: the walls, the region asset, the local
customers, "Reintentar" playing the region's own scene, and the buttons for the region's dishes,
sides and juices. A region's scene holds only these, as overrides of the shared kitchen (see
GUIA.md); everything else (stoves, table, trash, seats, HUD, pause and results panels,
listeners) is the template's.

Routing of the buttons (each raises the ingredient event for one location):
- a dish goes to the stove of its utensil: pans on the left stove (Estufa1), pots on the
  right one (Estufa2); the dish button carries a badge of its pan or pot;
- a side some dish requires goes to the stove(s) where those dishes cook, badged like them;
- a side some dish takes as optional goes to the table (Mesa1), badged with a plate. A side
  that one dish requires and another takes as optional gets one button of each kind, so the
  player decides where it goes: the table would otherwise add a required side to a plated
  dish a second time.
"""
import layout as L
from templates import bind, box, sprite_renderer

CANALES = {"ingrediente": "InstanciarIngredienteEventChannel", "emplatar": "EmplatarEventChannel",
           "entregar": "EntregarPedidoEventChannel", "pedido": "IniciarPedidoEventChannel",
           "rechazo": "RechazoEventChannel"}
ESTUFA_DE = {"Sarten": "Estufa1", "Olla": "Estufa2"}
BADGE_SPRITE = {"Estufa1": ("sprites/utensils/sarten.svg", 0.17), "Estufa2": ("sprites/utensils/caldero.svg", 0.19),
                "Mesa1": ("sprites/utensils/plato.svg", 0.22)}
TEXT_DARK = [0.23, 0.14, 0.08, 1]
TAP_SOUND = "SonidoToque"  # every button click, and every tile tap bound to it, plays the tap sound
TEXT_LIGHT = [1, 0.97, 0.9, 1]


def obj(name, position=None, components=(), children=(), active=True, scale=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if position is not None:
        o["position"] = position
    if scale is not None:
        o["scale"] = scale
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def listener(kind, target, component, operation):
    return {"type": kind + "Listener", "fields": {
        "EventChannel": CANALES[{"InstanciarIngrediente": "ingrediente", "Emplatar": "emplatar",
                                 "EntregarPedido": "entregar", "Rechazo": "rechazo"}[kind]],
        "Response": [bind(target, component, operation)]}}


# ---------------------------------------------------------------- the world

CAMERA_COLOUR = [0.36, 0.22, 0.14, 1]


def camera():
    """A camera of the reference screen's size, not fitted to the phone (see screen_fit.py)."""
    return obj("Main Camera", [0, 0, -10], [{"type": "Camera", "fields": {
        "orthographicSize": L.CAMERA_SIZE, "backgroundColor": CAMERA_COLOUR}}])


def stove(index):
    name = "Estufa%d" % (index + 1)
    sx, sy = L.STOVES[index]
    children = []
    for k, (x, y) in enumerate(L.burner_slots()[index]):
        children.append(obj("Pos%d" % k, L.offset(x - sx, y - sy)))
    for k, (x, y) in enumerate(L.burner_slots()[index]):
        cx, cy = x + L.CLOCK_FROM_SLOT[0], y + L.CLOCK_FROM_SLOT[1]
        children.append(obj("Reloj%d" % k, L.offset(cx - sx, cy - sy)))
    return obj(name, L.world(sx, sy), [
        sprite_renderer("sprites/kitchen/estufa.svg", "estufa"),
        {"type": "EstufaUI", "fields": {
            "ubicacionActual": name, "sarten": "sarten", "olla": "olla", "Reloj": "RelojCoccion",
            "Basura": "Basura", "AvisoIngrediente": "AvisoIngrediente",
            "_posicionesEstufa": ["%s/Pos%d" % (name, k) for k in range(2)],
            "_posicionesReloj": ["%s/Reloj%d" % (name, k) for k in range(2)],
            "_iniciarPedidoEventChannel": CANALES["pedido"], "rechazoEventChannel": CANALES["rechazo"]}},
        listener("InstanciarIngrediente", name, "EstufaUI", "recibirEvento"),
    ], children)


def table():
    mx, my = L.MESA
    children = []
    for k, (x, y) in enumerate(L.PLATE_SLOTS):
        children.append(obj("Plato%d" % k, L.offset(x - mx, y - my), children=[
            obj("Individual", L.offset(0, L.PLATE_MAT_DY), [sprite_renderer("sprites/ui/individual.svg", "individual")])]))
    for k, (x, y) in enumerate(L.GLASS_SLOTS):
        # The glass slot takes the taps: one delivers a ready glass, two quick ones throw it away.
        children.append(obj("Vaso%d" % k, L.offset(x - mx, y - my), [
            box(96, 150, 0, 10),
            {"type": "tappableObject", "fields": {"canDoubleTap": True,
                "onTap": [bind("Mesa", "MesaUI", "EntregarPedidoJugo", {"int": k})],
                "onDoubleTap": [bind("Mesa", "MesaUI", "EliminarJugo", {"int": k})]}},
        ], [obj("Posavasos", L.offset(0, L.COASTER_DY), [sprite_renderer("sprites/ui/posavasos.svg", "individual")])]))
    return obj("Mesa", L.world(mx, my), [
        sprite_renderer("sprites/kitchen/mesa.svg", "mesa"),
        {"type": "MesaUI", "fields": {
            "ubicacionActual": "Mesa1", "plato": "plato", "Basura": "Basura",
            "posicionesMesa": ["Mesa/Plato%d" % k for k in range(len(L.PLATE_SLOTS))],
            "posicionesVasos": ["Mesa/Vaso%d" % k for k in range(len(L.GLASS_SLOTS))],
            "entregarPedidoEventChannel": CANALES["entregar"], "rechazoEventChannel": CANALES["rechazo"]}},
        listener("InstanciarIngrediente", "Mesa", "MesaUI", "AñadirAEmplatado"),
        listener("Emplatar", "Mesa", "MesaUI", "RecibirEmplatado"),
    ], children)


def trash():
    """The can always stands in its corner; "Basura" (what the stations show while something
    slides in) is the same can drawn over the sliding food, a little larger, as if it opened."""
    x, y = L.BASURA
    return [
        obj("BasuraFondo", L.world(x, y), [sprite_renderer("sprites/kitchen/basura.svg", "basura")]),
        obj("Basura", L.world(x, y), [sprite_renderer("sprites/kitchen/basura.svg", "basura_abierta")],
            active=False, scale=[1.08, 1.08, 1]),
    ]


def _figure(path):
    ppu = round(L.PX_PER_UNIT * L.CONTROLLER_SCALE / L.FIGURE_SCALE, 4)
    return {"path": path, "pivot": [0.5, 0], "pixelsPerUnit": ppu}


def customers():
    """The seats, the entries and the controller; the region's own customers are its override."""
    turistas = ["sprites/customers/turista_%s.svg" % s for s in ("1", "2", "1_servido", "2_servido")]
    seats = [obj("Asiento%d" % i, L.offset(x - L.SCREEN_W / 2, L.SEAT_Y - L.SCREEN_H / 2), [
        {"type": "NPCPosition", "fields": {"controllerNPC": "Clientes", "scoreController": "Score"}}])
        for i, x in enumerate(L.SEATS_X)]
    entries = [obj("Entrada%d" % i, L.offset(x - L.SCREEN_W / 2, y - L.SCREEN_H / 2)) for i, (x, y) in enumerate(L.ENTRIES)]
    return obj("Clientes", [0, 0, 0], [
        {"type": "ControllerNPC", "fields": {
            "MesaUI": "Mesa", "npcTemplate": "Cliente",
            "TuristasSprites": [_figure(p) for p in turistas],
            "spawnPositions": ["Clientes/Entrada%d" % i for i in range(len(entries))],
            "npcPositions": ["Clientes/Asiento%d" % i for i in range(len(seats))],
            "goodsfx": "sounds/servido.wav", "badsfx": "sounds/no_servido.wav",
            "entregarsfx": "sounds/entrega_parcial.wav", "audioMixer": "mezcla/Efectos"}},
        listener("EntregarPedido", "Clientes", "ControllerNPC", "recibirEventoEntregarPedido"),
    ], seats + entries)


def region_customers(key):
    """The region's local customers (and its asset, for the orders they place)."""
    locales = ["sprites/customers/%s/local_%s.svg" % (key, s) for s in ("1", "2", "1_servido", "2_servido")]
    return {"RegionSprites": [_figure(p) for p in locales], "regionSO": "region_" + key}


def button(name, x, tile, icon, badge, events, juice=False):
    """A tile in the thumb zone. `events` are (asset id, location) pairs: one tap raises each."""
    y = L.BUTTON_ROW_Y
    comps = [sprite_renderer(tile, "boton"), box(L.BUTTON_TILE, L.BUTTON_TILE),
             {"type": "tappableObject", "fields": {"onTap": [
                 bind("Botones/" + name, "tappableObject", "onTapSqueeze", {"object": "Botones/" + name}),
                 bind(TAP_SOUND, "SonidoDeToque", "Reproducir")]}}]
    for asset_id, where in events:
        fields = {"_ubicacionAInstanciar": where, "_eventoInstanciar": CANALES["ingrediente"]}
        if juice:
            fields.update({"_jugoSo": asset_id, "isJugo": True})
        else:
            fields["_ingredienteSo"] = asset_id
        comps.append({"type": "MesaBtnIngredienteUI", "fields": fields})
    children = [obj("Icono", L.offset(0, L.BUTTON_ICON_DY), [sprite_renderer(icon, "boton_icono")])]
    if badge:
        sprite, s = BADGE_SPRITE[badge]
        children.append(obj("Insignia", L.offset(L.BADGE[0], L.BADGE[1]), [sprite_renderer(sprite, "boton_insignia")],
                            scale=[s, s, 1]))
    return obj(name, L.world(x, y), comps, children)


def button_plan(region, dishes_by_id):
    """(name, tile, icon, badge, events, juice) for the region's row, left to right."""
    dishes = [dishes_by_id[d] for d in region["platos"]]
    plan = []
    for d in dishes:
        plan.append(("Plato_" + d["id"], "sprites/ui/boton_fondo.svg", "sprites/dishes/%s/boton.svg" % d["id"], None,
                     [(d["id"], ESTUFA_DE[d["utensilio"]])], False))
    required, optional = {}, []
    for d in dishes:
        for s in d["requeridos"]:
            stoves = required.setdefault(s, [])
            if ESTUFA_DE[d["utensilio"]] not in stoves:
                stoves.append(ESTUFA_DE[d["utensilio"]])
        for s in d["opcionales"]:
            if s not in optional:
                optional.append(s)
    for s, stoves in required.items():
        badge = stoves[0] if len(stoves) == 1 else None
        plan.append(("Estufa_" + s, "sprites/ui/boton_fondo.svg", "sprites/ingredients/%s.svg" % s, badge,
                     [("ing_" + s, e) for e in sorted(stoves)], False))
    for s in optional:
        plan.append(("Mesa_" + s, "sprites/ui/boton_fondo.svg", "sprites/ingredients/%s.svg" % s, "Mesa1",
                     [("ing_" + s, "Mesa1")], False))
    for j in region["jugos"]:
        plan.append(("Jugo_" + j, "sprites/ui/boton_fondo_jugo.svg", "sprites/juices/%s/icono.svg" % j, None,
                     [("jugo_" + j, "Vasos1")], True))
    return plan


def button_row():
    """The row's holder; its buttons are the region's (region_buttons)."""
    return obj("Botones", [0, 0, 0], [{"type": "BotonesDelNivel", "fields": {
        "gameManager": "GameManager", "espaciado": L.BUTTON_SPACING / L.PX_PER_UNIT}}])


def region_buttons(region, dishes_by_id):
    plan = button_plan(region, dishes_by_id)
    xs = L.button_row_x(len(plan))
    return [button(n, x, t, i, b, e, j) for x, (n, t, i, b, e, j) in zip(xs, plan)]


# ---------------------------------------------------------------- the interface

def rect(x, y, w, h, corner="centre"):
    """A rectangle at reference pixel (x, y), anchored to a corner so it follows it on wider screens."""
    if corner == "arriba_izquierda":
        anchor, pos = [0, 1], [x, -y]
    elif corner == "arriba_derecha":
        anchor, pos = [1, 1], [x - L.SCREEN_W, -y]
    else:
        anchor, pos = [0.5, 0.5], [x - L.SCREEN_W / 2, L.SCREEN_H / 2 - y]
    return {"type": "RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor,
                                                "anchoredPosition": pos, "sizeDelta": [w, h]}}


def full_rect():
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}


def image(sprite=None, color=None, raycast=False, **extra):
    fields = {"raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    if color:
        fields["color"] = color
    fields.update(extra)
    return {"type": "Image", "fields": fields}


def text(value, size, color=TEXT_DARK, bold=True, align="MiddleCenter"):
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "bold": bold, "alignment": align}}


def long_button(name, x, y, label, sprite, on_click, width=260, size=30, active=True, extra=()):
    return obj(name, active=active, components=[rect(x, y, width, 80), image(sprite, raycast=True),
                                                {"type": "Button", "fields": {"onClick": on_click}}] + list(extra),
               children=[obj("Texto", components=[full_rect(), text(label, size, TEXT_LIGHT)])])


MAPA = "Mapa"  # the region map, where every way out of a kitchen leads


def to_map():
    return bind("Transicion", "SceneChanger", "ChangeScene", {"string": MAPA})


STAR_FRACTIONS = (0.4, 0.7, 1.0)  # where the level's three thresholds sit on the bar (see make_content)


def score_bar():
    x, y = L.SCORE_BAR
    inner = {"path": "sprites/ui/barra_relleno.svg", "rect": [14, 14, 392, 24]}
    stars = []
    for k, f in enumerate(STAR_FRACTIONS):
        stars.append(obj("Estrella%d" % (k + 1), components=[
            rect(x - 196 + 392 * f, y, 44, 44, "arriba_izquierda"), image("sprites/ui/estrella_marca_vacia.svg"),
            {"type": "Animator", "fields": {"controller": "marcador_estrella"}}],
            children=[obj("Llena", active=False, components=[full_rect(), image("sprites/ui/estrella_marca_llena.svg")])]))
    return [
        obj("BarraFondo", components=[rect(x, y, 420, 52, "arriba_izquierda"), image("sprites/ui/barra_fondo.svg")]),
        obj("BarraObjetivo", components=[rect(x, y, 392, 24, "arriba_izquierda"),
                                         image(inner, [1, 1, 1, 0.4], type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        obj("Barra", components=[rect(x, y, 392, 24, "arriba_izquierda"),
                                 image(inner, type="Filled", fillMethod="Horizontal", fillAmount=0)]),
        obj("BarraMarco", components=[rect(x, y, 420, 52, "arriba_izquierda"), image("sprites/ui/barra_marco.svg")]),
    ] + stars + [
        # The score and the clock's digits sit on badges of their own, readable over any wall.
        obj("InsigniaPuntos", components=[rect(L.SCORE_TEXT[0] + 6, L.SCORE_TEXT[1], 130, 60, "arriba_izquierda"),
                                          image("sprites/ui/insignia.svg")]),
        obj("Puntos", components=[rect(L.SCORE_TEXT[0] + 6, L.SCORE_TEXT[1] - 2, 110, 48, "arriba_izquierda"), text("0", 34)]),
    ]


def level_clock():
    x, y = L.LEVEL_CLOCK
    return [
        obj("RelojNivel", components=[rect(x, y, 110, 110, "arriba_derecha"), image("sprites/ui/reloj_nivel.svg")],
            children=[obj("Manecilla", components=[full_rect(), image("sprites/ui/reloj_nivel_manecilla.svg"),
                                                   {"type": "Manecilla"}])]),
        obj("InsigniaTiempo", components=[rect(L.TIMER_TEXT[0], L.TIMER_TEXT[1] + 2, 150, 60, "arriba_derecha"),
                                          image("sprites/ui/insignia.svg")]),
        obj("Tiempo", components=[rect(L.TIMER_TEXT[0], L.TIMER_TEXT[1], 120, 48, "arriba_derecha"), text("--:--", 34)]),
    ]


RESUME = bind("HUD/BotonPausa", "Pause", "resume")


def retry(scene_name):
    """What "Reintentar" does in a region's kitchen: the same scene again. The pause panel's
    button first lets time run again, or the transition's second would never pass."""
    again = bind("Transicion", "SceneChanger", "ChangeScene", {"string": scene_name})
    return {"HUD/PanelPausa/Reintentar": [RESUME, again], "HUD/MenuNivel/Reintentar": [again]}


def pause():
    x, y = L.PAUSE_BUTTON
    resume = RESUME
    panel = obj("PanelPausa", active=False, components=[full_rect(), image(color=[0.12, 0.06, 0.03, 0.6], raycast=True)],
                children=[
                    obj("Panel", components=[rect(640, 380, 720, 480), image("sprites/ui/panel.svg")]),
                    obj("Cinta", components=[rect(640, 170, 440, 96), image("sprites/ui/cinta.svg")],
                        children=[obj("Titulo", components=[full_rect(), text("Pausa", 40, TEXT_LIGHT)])]),
                    long_button("Continuar", 640, 272, "Continuar", "sprites/ui/boton_largo.svg", [resume]),
                    long_button("Ajustes", 640, 362, "Ajustes", "sprites/ui/boton_largo_secundario.svg",
                                [bind("HUD/Ajustes", "PanelAjustes", "Abrir")]),
                    # The region's scene makes it play that scene again (retry).
                    long_button("Reintentar", 640, 452, "Reintentar", "sprites/ui/boton_largo_secundario.svg", [resume]),
                    # Time runs again first, or the transition's second would never pass.
                    long_button("SalirAlMapa", 640, 542, "Salir al mapa", "sprites/ui/boton_largo_secundario.svg",
                                [resume, to_map()]),
                ])
    return [
        obj("BotonPausa", components=[rect(x, y, 88, 88, "arriba_derecha"), image("sprites/ui/boton_pausa.svg", raycast=True),
                                      {"type": "Pause", "fields": {"panelPausa": "HUD/PanelPausa"}},
                                      {"type": "Button", "fields": {"onClick": [bind("HUD/BotonPausa", "Pause", "pause")]}}]),
        panel,
    ]


def results():
    """The results panel: "Reintentar" plays the same level again, "Siguiente nivel" the next one
    when this play earned a star, "Volver al mapa" leads back to the region map."""
    stars = []
    for k, (x, y) in enumerate(((500, 300), (640, 270), (780, 300))):
        stars.append(obj("Vacia%d" % (k + 1), components=[rect(x, y, 120, 120), image("sprites/ui/estrella_vacia.svg")]))
    for k, (x, y) in enumerate(((500, 300), (640, 270), (780, 300))):
        stars.append(obj("Star%d" % (k + 1), active=False,
                         components=[rect(x, y, 120, 120), image("sprites/ui/estrella_llena.svg")]))
    return obj("MenuNivel", active=False, components=[
        full_rect(), image(color=[0.12, 0.06, 0.03, 0.55], raycast=True),
        {"type": "GameOverUI", "fields": {"puntaje": "HUD/MenuNivel/Puntaje", "resultado": "HUD/MenuNivel/Cinta/Resultado",
                                          "Star1": "HUD/MenuNivel/Star1", "Star2": "HUD/MenuNivel/Star2",
                                          "Star3": "HUD/MenuNivel/Star3"}}],
        children=[
            obj("Panel", components=[rect(640, 380, 720, 480), image("sprites/ui/panel.svg")]),
            obj("Cinta", components=[rect(640, 160, 440, 96), image("sprites/ui/cinta.svg")],
                children=[obj("Resultado", components=[full_rect(), text("", 40, TEXT_LIGHT)])]),
        ] + stars + [
            obj("Puntaje", components=[rect(640, 420, 400, 90), text("", 32)]),
            long_button("Reintentar", 410, 530, "Reintentar", "sprites/ui/boton_largo_secundario.svg",
                        [], width=220, size=24),  # the region's scene again (retry)
            # Shown by the level flow's end (SiguienteNivel.Decidir) when a star opens the next level.
            long_button("Siguiente", 640, 530, "Siguiente nivel", "sprites/ui/boton_largo.svg",
                        [bind("HUD/MenuNivel/Siguiente", "SiguienteNivel", "Jugar")], width=220, size=22, active=False,
                        extra=[{"type": "SiguienteNivel", "fields": {"gameManager": "GameManager",
                                                                     "sceneChanger": "Transicion"}}]),
            long_button("VolverAlMapa", 870, 530, "Volver al mapa", "sprites/ui/boton_largo_secundario.svg",
                        [to_map()], width=220, size=22),
        ])


def refusal_bar():
    """The bar that says why a tap was refused: hidden (transparent) until the refusal channel
    brings a message, then it fades in, stays two seconds and fades out, with a short sound."""
    clear = [1, 1, 1, 0]
    return obj("BarraRechazo", components=[
        rect(640, 500, 640, 76), image("sprites/ui/barra_rechazo.svg", clear),
        {"type": "ShowHideBar", "fields": {"targetImages": ["HUD/BarraRechazo", "HUD/BarraRechazo/Texto"]}},
        {"type": "AudioSource", "fields": {"output": "mezcla/Efectos"}},
        {"type": "BarraDeRechazo", "fields": {"texto": "HUD/BarraRechazo/Texto", "barra": "HUD/BarraRechazo",
                                              "sonido": "sounds/rechazo.wav"}},
        listener("Rechazo", "HUD/BarraRechazo", "BarraDeRechazo", "Mostrar"),
    ], children=[obj("Texto", components=[{"type": "RectTransform", "fields": {
        "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [28, -2], "sizeDelta": [-96, -12]}},
        text("", 28, TEXT_LIGHT[:3] + [0])])])


def left_hand():
    """The left-handed kitchen (a setting, or --left-handed): stoves, table, trash and the button
    row trade sides as the scene starts; the customers and the HUD stay."""
    return obj("ManoIzquierda", components=[{"type": "ManoIzquierda", "fields": {
        "objetos": ["BasuraFondo", "Basura"], "conHijos": ["Estufa1", "Estufa2", "Mesa", "Botones"]}}])


def refusal_shake():
    """Beside the bar and its sound, the thing that refused (a stove, a dish, the table) gives a
    short shake: the same refusal channel, one more listener."""
    return obj("SacudidaRechazo", components=[
        {"type": "SacudidaDeRechazo"},
        listener("Rechazo", "SacudidaRechazo", "SacudidaDeRechazo", "Sacudir")])


GUIDE_LINE_Y = 244  # between the customers' bubbles and the counter, clear of seat 0's face and of every
                    # hand target below (buttons, stoves, plates, glasses)


def guide_line():
    """The first level's hint line, hidden until the guide shows a step."""
    return obj("Guia", active=False, components=[rect(640, GUIDE_LINE_Y, 760, 64), image("sprites/ui/guia_panel.svg")],
               children=[obj("Texto", components=[{"type": "RectTransform", "fields": {
                   "anchorMin": [0, 0], "anchorMax": [1, 1], "anchoredPosition": [0, 2], "sizeDelta": [-56, -16]}},
                   text("", 24, TEXT_DARK)])])


def guide():
    """The guided first level (Caribe level 1 on a fresh save): the pointing hand over what to tap
    and the line on the HUD. Created after the level flow and the customers, which it prepares."""
    return [obj("GuiaMano", [0, 0, -1], active=False,
                components=[sprite_renderer("sprites/ui/guia_mano.svg", "guia")]),
            obj("GuiaPrimerNivel", components=[{"type": "GuiaPrimerNivel", "fields": {
                "mano": "GuiaMano", "panel": "HUD/Guia", "texto": "HUD/Guia/Texto"}}])]


def hud():
    # Why a level cannot start, in light letters over the counter's dark brick band.
    # Under it, the way back to the map: a level that cannot start leaves nothing else to do.
    back = long_button("VolverAlMapa", 0, 0, "Volver al mapa", "sprites/ui/boton_largo.svg", [to_map()])
    back["components"][0] = {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                                 "anchoredPosition": [0, -110], "sizeDelta": [260, 80]}}
    error = obj("MensajeError", active=False, components=[rect(640, L.MOSTRADOR[1], 1100, 90), text("", 30, TEXT_LIGHT)],
                children=[back])
    return obj("HUD", components=[{"type": "RectTransform"}, {"type": "Canvas", "fields": {
        "referenceResolution": [L.SCREEN_W, L.SCREEN_H], "matchWidthOrHeight": 1}}, {"type": "AreaSegura"}],
        children=[{"template": "Girar"}] + score_bar() + level_clock() + [guide_line(), refusal_bar()] + pause() +
        [results(), error, {"template": "Ajustes"}])


def transition():
    return obj("Transicion", components=[{"type": "RectTransform"}, {"type": "Canvas", "fields": {
        "referenceResolution": [L.SCREEN_W, L.SCREEN_H], "matchWidthOrHeight": 1, "sortingOrder": 10}},
        {"type": "Animator", "fields": {"controller": "transicion"}},
        {"type": "SceneChanger", "fields": {"transition": "Transicion"}}],
        children=[obj("Velo", components=[full_rect(), image(color=[0.16, 0.08, 0.04, 1])])])


# ---------------------------------------------------------------- the scene

def music_player():
    """The music of every scene: the first scene's player lives on across scene loads, so a
    kitchen reached from the start screen keeps the music that was playing."""
    return obj("Musica", components=[
        {"type": "AudioSource", "fields": {"clip": "sounds/musica_cocina.wav", "loop": True, "playOnAwake": False,
                                           "output": "mezcla/Musica"}},
        {"type": "MusicPlayer"}])


def sound_objects():
    """What every scene holds for its sound: the music player and the tap sound."""
    return [music_player(),
            obj(TAP_SOUND, components=[{"type": "AudioSource", "fields": {"output": "mezcla/Efectos"}},
                                       {"type": "SonidoDeToque", "fields": {"sonido": "sounds/tap.wav"}}])]


TEMPLATE = "Cocina"  # content/templates/Cocina.json: the kitchen every region's scene starts from
WALLS = {"Pared": "pared_%s", "Fondo": "fondo_%s", "ParedAlta": "pared_alta_%s"}  # the region's wall pictures


def kitchen_template():
    """The one kitchen: everything but what a region changes (see kitchen())."""
    import screen_fit
    objects = [
        screen_fit.fitted_camera(CAMERA_COLOUR),
        screen_fit.encuadre(),
        obj("Multiplicadores", components=[{"type": "ItemsMultipliers"}]),
        obj("InitGame", components=[{"type": "InitGame"}]),
    ] + sound_objects() + [
        # The room's bands fill whatever the screen shows beyond the kitchen's own background.
        obj("Pared", [0, 0, 0], [{"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["pared"]}},
                                 {"type": "responsiveBackground", "fields": {"verticalOffset": 0}}]),
        obj("Fondo", [0, 0, 0], [{"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["fondo"]}}]),
        # Above the background's top edge (screens narrower than 16:9) the wall goes on, plain.
        obj("ParedAlta", L.world(L.SCREEN_W / 2, -L.SCREEN_H / 2),
            [{"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["fondo"]}}]),
        obj("Mostrador", L.world(*L.MOSTRADOR), [sprite_renderer("sprites/kitchen/mostrador.svg", "mostrador")]),
        table(), stove(0), stove(1),
    ] + trash() + [
        left_hand(),
        refusal_shake(),
        button_row(),
        customers(),
        obj("Score", components=[{"type": "ScoreController", "fields": {
            "textoPuntuacion": "HUD/Puntos", "barraProgreso": "HUD/Barra", "barraProgresoFondo": "HUD/BarraObjetivo",
            "estrellas": ["HUD/Estrella%d" % k for k in (1, 2, 3)]}}]),
        obj("GameManager", components=[{"type": "GameManager", "fields": {
            "timerTexto": "HUD/Tiempo", "manecilla": "HUD/RelojNivel/Manecilla",
            "menuNivel": "HUD/MenuNivel", "scoreController": "Score", "mensajeError": "HUD/MensajeError",
            "onGameOver": [bind("Clientes", "ControllerNPC", "FinishSpawnNPC"),
                           bind("HUD/MenuNivel/Siguiente", "SiguienteNivel", "Decidir")]}}]),
    ] + guide() + [
        hud(),
        transition(),
    ]
    return {"comment": "Generated by tools/content/make_content.py: the kitchen every region's scene starts from. "
                       "Alone it has no region: no walls, local customers, dish buttons or level, and "
                       "Reintentar restarts nothing; each region's scene sets those (tools/content/GUIA.md).",
            "objects": objects}


def override(path, component, fields):
    return {"object": path, "component": component, "fields": fields}


def kitchen(region, dishes_by_id):
    """A region's kitchen: the shared kitchen with the region's walls, customers, level and buttons."""
    key = region["region"].lower()
    walls = [override(name, "SpriteRenderer", {"sprite": "sprites/kitchen/%s.svg" % (picture % key)})
             for name, picture in WALLS.items()]
    retries = [override(path, "Button", {"onClick": bindings}) for path, bindings in retry(region["escena"]).items()]
    return {"comment": "Generated by tools/content/make_content.py; the kitchen itself is templates/%s.json. "
                       "To change it by hand see tools/content/GUIA.md." % TEMPLATE,
            "template": TEMPLATE,
            "overrides": walls + [
                override("Clientes", "ControllerNPC", region_customers(key)),
                override("GameManager", "GameManager", {"regionSO": "region_" + key}),
            ] + retries + [
                {"object": "Botones", "children": region_buttons(region, dishes_by_id)},
            ]}
