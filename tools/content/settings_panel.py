"""The "Ajustes" settings panel, one template (content/templates/Ajustes.json) that any scene
holds under its interface canvas: {"template": "Ajustes"} as a child of the canvas, drawn
over what comes before it. Open it with a binding to "<its path>"/PanelAjustes/Abrir.

The root stays active (its components act when the scene starts, the volume is applied even
while the panel is closed); its child "Fondo" is the dimmed backdrop with the panel, hidden
until `Abrir`.

Adding a setting: append a `Fila` to FILAS below. A row is what the player sees (a label and
its control, made by `fila_deslizador` or `fila_boton`); the components that act for it go
on the template's root (`componentes`), with their references as template paths:
`ruta(nombre, "Deslizador")` is the slider of row `nombre`. A component that cannot save its
preference binds its failure notice to PanelAjustes/MostrarAviso, as the volume does.
"""
from collections import namedtuple

from kitchen_scene import TEXT_DARK, TEXT_LIGHT, full_rect, image, long_button, obj, rect, text
from templates import bind

Fila = namedtuple("Fila", "objeto componentes")

PANEL_W = 760
FILA_ALTO = 62  # six rows fit the reference screen
TITULO_ALTO = 96


def ruta(nombre, *resto):
    """The template path of a row's part."""
    return "/".join(("Fondo", "Panel", "Filas", nombre) + resto)


def _etiqueta(valor):
    return obj("Etiqueta", components=[rect(640 - 170, 360, 300, FILA_ALTO), text(valor, 28, TEXT_DARK, align="MiddleLeft")])


def fila_deslizador(nombre, etiqueta, valor=0.75):
    """A label and a slider from 0 to 1; the slider is ruta(nombre, "Deslizador")."""
    deslizador = obj("Deslizador", components=[
        rect(640 + 150, 360, 300, 36), image("sprites/ui/deslizador_fondo.svg", raycast=True),
        {"type": "Slider", "fields": {"minValue": 0, "maxValue": 1, "value": valor,
                                      "fillRect": ruta(nombre, "Deslizador", "Relleno"),
                                      "handleRect": ruta(nombre, "Deslizador", "Mango")}}],
        children=[
            obj("Relleno", components=[{"type": "RectTransform", "fields": {
                "anchorMin": [0, 0], "anchorMax": [valor, 1], "sizeDelta": [0, 0]}},
                image("sprites/ui/deslizador_relleno.svg")]),
            obj("Mango", components=[{"type": "RectTransform", "fields": {
                "anchorMin": [valor, 0.5], "anchorMax": [valor, 0.5], "sizeDelta": [60, 60]}},
                image("sprites/ui/deslizador_mango.svg")]),
        ])
    return obj(nombre, components=[rect(640, 360, PANEL_W - 120, FILA_ALTO)], children=[_etiqueta(etiqueta), deslizador])


def fila_boton(nombre, etiqueta, texto_boton, on_click):
    """A label and a button (its text is ruta(nombre, "Boton", "Texto"))."""
    boton = obj("Boton", components=[rect(640 + 150, 360, 240, 54), image("sprites/ui/boton_largo_secundario.svg", raycast=True),
                                     {"type": "Button", "fields": {"onClick": on_click}}],
                children=[obj("Texto", components=[full_rect(), text(texto_boton, 26, TEXT_LIGHT)])])
    return obj(nombre, components=[rect(640, 360, PANEL_W - 120, FILA_ALTO)], children=[_etiqueta(etiqueta), boton])


AVISO = [bind(".", "PanelAjustes", "MostrarAviso")]


def _volumen(nombre, etiqueta, clave):
    """The music's and the effects' own level beside the main volume: full until moved."""
    return Fila(fila_deslizador(nombre, etiqueta, 1.0), [
        {"type": "VolumeController", "fields": {
            "clave": clave, "valorInicial": 1.0, "audioMixer": "mezcla", "volumeSlider": ruta(nombre, "Deslizador"),
            "alFallarGuardado": AVISO}}])


def _si_no(nombre, etiqueta, clave):
    """A yes/no setting: its button shows "Sí" or "No" and flips the stored preference. The
    component sits on the row's own button, so every such row has its own."""
    fila = fila_boton(nombre, etiqueta, "No", [bind(ruta(nombre, "Boton"), "AjusteSiNo", "Alternar")])
    boton = fila["children"][1]
    boton["components"].append({"type": "AjusteSiNo", "fields": {
        "clave": clave, "texto": ruta(nombre, "Boton", "Texto"), "alFallarGuardado": AVISO}})
    return Fila(fila, [])


FILAS = [
    Fila(fila_deslizador("Volumen", "Volumen"), [
        {"type": "VolumeController", "fields": {
            "audioMixer": "mezcla", "volumeSlider": ruta("Volumen", "Deslizador"),
            "alFallarGuardado": AVISO}}]),
    _volumen("Musica", "Música", "VolumeMusica"),
    _volumen("Efectos", "Efectos", "VolumeEfectos"),
    # Customers wait, and dishes take to burn, 1.5 times longer; stars and money count as ever.
    _si_no("Tranquilo", "Modo tranquilo", "ModoTranquilo"),
    # The kitchen mirrored left to right for the left thumb (the HUD stays).
    _si_no("Zurdo", "Mano izquierda", "ManoIzquierda"),
    Fila(fila_boton("Guia", "Guía del primer nivel", "Ver otra vez", [bind(".", "RepetirGuia", "Pedir")]), [
        {"type": "RepetirGuia", "fields": {"texto": ruta("Guia", "Boton", "Texto"), "alFallarGuardado": AVISO,
                                           "alPedir": AVISO}}]),
]


def _colocar(filas):
    """Stacks the rows from the top of the panel; returns the rows and the panel's height."""
    alto = TITULO_ALTO + len(filas) * FILA_ALTO + 190
    top = 360 - alto / 2
    colocadas = []
    for k, f in enumerate(filas):
        y = top + 80 + FILA_ALTO * (k + 0.5)
        fila = dict(f.objeto)
        # A row's parts are placed around the row's centre; the row takes its line.
        fila["components"] = [rect(640, y, PANEL_W - 120, FILA_ALTO)] + fila["components"][1:]
        colocadas.append(fila)
    return colocadas, alto


def template():
    filas, alto = _colocar(FILAS)
    top = 360 - alto / 2
    bottom = 360 + alto / 2
    raiz_componentes = [full_rect(), {"type": "PanelAjustes", "fields": {"panel": "Fondo", "aviso": "Fondo/Panel/Aviso"}}]
    for f in FILAS:
        raiz_componentes += f.componentes
    panel = obj("Panel", components=[rect(640, 360, PANEL_W, alto), image("sprites/ui/panel.svg")], children=[
        obj("Cinta", components=[rect(640, top + 4, 440, TITULO_ALTO), image("sprites/ui/cinta.svg")],
            children=[obj("Titulo", components=[full_rect(), text("Ajustes", 40, TEXT_LIGHT)])]),
        obj("Filas", components=[full_rect()], children=filas),
        obj("Aviso", components=[rect(640, bottom - 140, PANEL_W - 120, 40), text("", 22, [0.72, 0.16, 0.12, 1])]),
        long_button("Listo", 640, bottom - 80, "Listo", "sprites/ui/boton_largo.svg", [bind(".", "PanelAjustes", "Cerrar")]),
    ])
    fondo = obj("Fondo", active=False, components=[full_rect(), image(color=[0.12, 0.06, 0.03, 0.6], raycast=True)],
                children=[panel])
    return {"name": "Ajustes", "components": raiz_componentes, "children": [fondo]}


def all_templates():
    return {"Ajustes": template()}
