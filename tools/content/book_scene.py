"""The recipe book, scene "Recetario": two pages at a time, turned by `NewBehaviourScript`.

The pages are made from the very assets the kitchens load (content/assets/, written by
make_content.py just before this runs), so the book never says anything the kitchens do not
do: for every region a page with its name, its description and its juices, then one page per
dish with its picture, utensil, cooking and burning times, what it needs on the stove and what
goes on the plate. A cover and a contents page open the book; a blank notes page keeps the
pages in pairs (left, right).
"""
import json
import os

import layout as L
from kitchen_scene import TEXT_DARK, TEXT_LIGHT, full_rect, image, obj, rect, sound_objects, text, transition
from menu_scenes import canvas, go_to
import screen_fit
from templates import bind

SCENE = "Recetario"
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
NOMBRES = {"Caribe": "Caribe", "Amazonas": "Amazonas", "Pacifico": "Pacífico", "Eje_Cafetero": "Eje Cafetero",
           "Centro_Oriente": "Centro Oriente", "Orinoquia": "Orinoquía"}
UTENSILIOS = {"Sarten": "Sartén", "Olla": "Olla"}
PAGE_W, PAGE_H = 500, 600
LEFT_X, RIGHT_X, PAGE_Y = 640 - 262, 640 + 262, 360
INK = [0.36, 0.2, 0.1, 1]


def _assets(rel):
    with open(os.path.join(ROOT, "content", "assets", rel), encoding="utf-8") as f:
        return {a["id"]: a["fields"] for a in json.load(f)["assets"]}


def _segundos(s):
    return ("%g" % s).replace(".", ",")


def _lista(nombres):
    if not nombres:
        return "nada más"
    return nombres[0] if len(nombres) == 1 else ", ".join(nombres[:-1]) + " y " + nombres[-1]


def _line(name, y, value, size=24, color=TEXT_DARK, h=40, bold=False, align="MiddleLeft"):
    """A label on a page: y in pixels from the page's top."""
    return obj(name, components=[{"type": "RectTransform", "fields": {
        "anchoredPosition": [0, PAGE_H / 2 - y], "sizeDelta": [PAGE_W - 80, h]}},
        text(value, size, color, bold=bold, align=align)])


def _page(index, children, active):
    number = _line("Numero", PAGE_H - 36, str(index + 1), 20, INK, 30, align="MiddleCenter")
    side = "izquierda" if index % 2 == 0 else "derecha"
    return obj("Pagina%02d" % index, active=active, components=[
        {"type": "RectTransform", "fields": {"anchoredPosition": [LEFT_X - 640 if index % 2 == 0 else RIGHT_X - 640, 0],
                                             "sizeDelta": [PAGE_W, PAGE_H]}},
        image("sprites/recetario/pagina_%s.svg" % side)], children=children + [number])


def _picture(name, y, sprite, w=300, h=190):
    """A picture in a frame, fitted to the frame without stretching it."""
    return obj(name, components=[{"type": "RectTransform", "fields": {"anchoredPosition": [0, PAGE_H / 2 - y], "sizeDelta": [w, h]}},
                                 image("sprites/recetario/marco.svg")],
               children=[obj("Foto", components=[{"type": "RectTransform", "fields": {"sizeDelta": [w - 40, h - 40]}},
                                                 image(sprite, preserveAspect=False), {"type": "MatchImageSize"}])])


def cover():
    return [
        _line("Titulo", 200, "Recetario", 64, [0.55, 0.16, 0.1, 1], 90, True, "MiddleCenter"),
        _line("Lema", 270, "Las cocinas de las regiones de Colombia", 24, INK, 40, align="MiddleCenter"),
        obj("Adorno", components=[{"type": "RectTransform", "fields": {"anchoredPosition": [0, -90], "sizeDelta": [220, 220]}},
                                  image("sprites/recetario/portada.svg")]),
    ]


def contents(sections):
    out = [_line("Titulo", 70, "Contenido", 40, [0.55, 0.16, 0.1, 1], 60, True, "MiddleCenter")]
    for k, (region, first) in enumerate(sections):
        out.append(_line("Region%d" % k, 150 + 62 * k, "%s  ·  página %d" % (NOMBRES[region], first + 1), 28, TEXT_DARK, 44))
    return out


def region_page(region, fields, juices):
    out = [_line("Titulo", 70, NOMBRES[region], 42, [0.55, 0.16, 0.1, 1], 60, True, "MiddleCenter"),
           _line("Descripcion", 170, fields["descripcionRegion"], 24, TEXT_DARK, 120)]
    out.append(_line("Jugos", 260, "Jugos de la región", 26, INK, 40, True))
    for k, j in enumerate(juices):
        y = 320 + 70 * k
        out.append(obj("Jugo%d" % k, components=[{"type": "RectTransform", "fields": {
            "anchoredPosition": [-170, PAGE_H / 2 - y], "sizeDelta": [60, 60]}}, image(j["ImagenJugoservidoNPC"], preserveAspect=True)]))
        out.append(obj("NombreJugo%d" % k, components=[{"type": "RectTransform", "fields": {
            "anchoredPosition": [40, PAGE_H / 2 - y], "sizeDelta": [340, 44]}}, text(j["nombreJugo"], 26, TEXT_DARK, bold=False, align="MiddleLeft")]))
    return out


def dish_page(fields, sides):
    req = [sides[i]["nombreIngrediente"] for i in fields.get("ingredientesRequeridos", [])]
    opt = [sides[i]["nombreIngrediente"] for i in fields.get("ingredientesOpcionales", [])]
    return [
        _line("Titulo", 60, fields["nombrePlato"], 34, [0.55, 0.16, 0.1, 1], 56, True, "MiddleCenter"),
        _picture("Imagen", 195, fields["ImagenplatoservidoNPC"]),
        _line("Utensilio", 315, "Se cocina en: " + UTENSILIOS[fields["utensilioNecesario"]].lower(), 24),
        _line("Coccion", 352, "Listo a los %s s de fuego" % _segundos(fields["tiempoCoccion"]), 24),
        _line("Quema", 389, "Se quema a los %s s" % _segundos(fields["tiempoQuema"]), 24),
        _line("Requeridos", 436, "En la estufa lleva: " + _lista(req), 24, TEXT_DARK, 48),
        _line("Opcionales", 490, "Al servir se añade: " + _lista(opt), 24, TEXT_DARK, 48),
    ]


def book_pages(cat):
    dishes, sides, juices = _assets("cocina/platos.json"), _assets("cocina/ingredientes.json"), _assets("cocina/jugos.json")
    regions = {}
    for name in os.listdir(os.path.join(ROOT, "content", "assets", "regiones")):
        for f in _assets(os.path.join("regiones", name)).values():
            if "nombreRegion" in f:
                regions[f["nombreRegion"]] = f
    contents_of = []
    body = []
    for r in cat["regiones"]:
        contents_of.append((r["region"], 2 + len(body)))
        body.append(region_page(r["region"], regions[r["region"]], [juices["jugo_" + j] for j in r["jugos"]]))
        for d in r["platos"]:
            body.append(dish_page(dishes[d], sides))
    pages = [cover(), contents(contents_of)] + body
    if len(pages) % 2:
        pages.append([_line("Titulo", 70, "Notas", 40, [0.55, 0.16, 0.1, 1], 60, True, "MiddleCenter")])
    return [_page(i, p, i < 2) for i, p in enumerate(pages)]


def control(name, x, sprite, on_click, label=None):
    comps = [rect(x, 670, 88, 88), image(sprite, raycast=True), {"type": "Button", "fields": {"onClick": on_click}}]
    return obj(name, components=comps)


def book(cat):
    pages = book_pages(cat)
    paths = ["Pantalla/Libro/%s" % p["name"] for p in pages]
    pager = bind("Pantalla/Libro", "NewBehaviourScript", "%s")
    return obj("Libro", components=[
        rect(640, 360, 1120, 660), image("sprites/recetario/libro.svg"),
        {"type": "NewBehaviourScript", "fields": {
            "currentIndex": 0, "pos1": "Pantalla/Libro/Izquierda", "pos2": "Pantalla/Libro/Derecha",
            "pagina1": paths[0], "pagina2": paths[1], "listaPaginas": paths}}],
        children=[obj("Izquierda", components=[{"type": "RectTransform", "fields": {"anchoredPosition": [LEFT_X - 640, 0], "sizeDelta": [10, 10]}}]),
                  obj("Derecha", components=[{"type": "RectTransform", "fields": {"anchoredPosition": [RIGHT_X - 640, 0], "sizeDelta": [10, 10]}}])]
        + pages)


def scenes(cat):
    pager = lambda op: [bind("Pantalla/Libro", "NewBehaviourScript", op)]
    screen = canvas("Pantalla", [{"template": "Girar"},
                                 obj("Fondo", components=[full_rect(), image("sprites/recetario/mesa.svg")]),
                                 book(cat),
                                 control("Anterior", 560, "sprites/ui/boton_anterior.svg", pager("prevpage")),
                                 control("Siguiente", 720, "sprites/ui/boton_siguiente.svg", pager("nextpage")),
                                 obj("Volver", components=[rect(70, 64, 88, 88, "arriba_izquierda"), image("sprites/ui/boton_volver.svg", raycast=True),
                                                           {"type": "Button", "fields": {"onClick": go_to("Inicio")}}])])
    screen["components"] += screen_fit.interface_fit()
    return {SCENE: {"comment": "Generated by tools/content/book_scene.py (make_content.py) from the kitchens' assets; do not edit by hand.",
                    "objects": [screen_fit.fitted_camera([0.36, 0.22, 0.14, 1]), screen_fit.encuadre()] + sound_objects() + [
                        screen, transition()]}}
