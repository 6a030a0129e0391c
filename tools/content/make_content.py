#!/usr/bin/env python3
"""Writes the kitchen content of the six regions: assets, templates and scenes.

Regenerate with:  python3 tools/content/make_content.py
Reads tools/art/catalog.json (the names and sprite paths shared with the art) and writes
- content/assets/cocina/*.json: utensils, side ingredients, dishes and juices;
- content/assets/regiones/<region>.json: each region with its five levels;
- content/assets/animaciones/*.json: clips, controllers and the sound mixer;
- content/templates/: what the stations create (templates.py);
- content/scenes/<Escena>.json: one kitchen per region from the one layout (kitchen_scene.py),
  the start screen (menu_scenes.py) and the region map (map_scene.py).
The output is committed; the game never runs this.

Tuning: a customer served at once scores 100 points, after half the patience 50. Level 1
has one pan dish and one pot dish, so both stoves work from the start, and lets a new player
earn one star by serving two or three customers quickly; level 5 asks
for nearly every customer served fast, with three dishes, three juices and less patience.
The star thresholds of every level sit at the same fractions of its third star (40 % and
70 %), so the score bar's markers stand in the same places in every level.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import animations  # noqa: E402
import book_scene  # noqa: E402
import kitchen_scene  # noqa: E402
import map_scene  # noqa: E402
import menu_scenes  # noqa: E402
import screen_fit  # noqa: E402
import settings_panel  # noqa: E402
import shop_scene  # noqa: E402
import templates  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CATALOG = os.path.join(ROOT, "tools", "art", "catalog.json")

# Per dish: authored cooking and burning times (seconds from the start of cooking).
# Pans are quick and burn soon; pots take longer and forgive more.
TIMES = {"Sarten": (6.0, 13.0), "Olla": (9.0, 18.0)}
TIME_TWEAKS = {  # a few dishes cook a little faster or slower than their utensil's norm
    "arepa_de_huevo": (5.0, 11.0), "cachapa": (5.0, 11.0), "arepa_boyacense": (5.0, 11.0),
    "bandeja_paisa": (11.0, 21.0), "ajiaco": (11.0, 21.0), "sancocho_de_gallina": (11.0, 21.0),
    "carne_a_la_llanera": (8.0, 15.0),
}

# Level tuning, level 1 to 5: time limit, seconds between seating attempts, patience, the
# third star's score, how many of the region's dishes and juices, juice chance in percent.
LEVELS = [
    dict(tiempo=120, siguiente=9.0, espera=45.0, estrella3=350, platos=2, jugos=1, jugo=20.0),
    dict(tiempo=135, siguiente=8.0, espera=42.0, estrella3=500, platos=2, jugos=1, jugo=35.0),
    dict(tiempo=150, siguiente=7.0, espera=38.0, estrella3=700, platos=3, jugos=2, jugo=45.0),
    dict(tiempo=165, siguiente=6.0, espera=34.0, estrella3=900, platos=3, jugos=3, jugo=55.0),
    dict(tiempo=180, siguiente=5.0, espera=30.0, estrella3=1150, platos=3, jugos=3, jugo=65.0),
]
STAR_FRACTIONS = kitchen_scene.STAR_FRACTIONS

# The regions grow harder in the order the map opens them: each asks more for its third star
# and seats less patient customers than the one before. Per region: the factor on the LEVELS
# table's third star and the one on its patience. Tuned with the balance simulator
# (build/tools/zampira_balance; see the README) so that the average cook's margin narrows from
# each region to the next while the expert still three-stars every level; Pacifico's dishes
# (long pot dishes with sides) are hard on their own, so it asks a little less than its place.
REGIONS = {
    "Caribe": (1.00, 1.00),
    "Centro_Oriente": (1.06, 0.97),
    "Eje_Cafetero": (1.12, 0.94),
    "Pacifico": (1.14, 0.92),
    "Amazonas": (1.24, 0.89),
    "Orinoquia": (1.28, 0.87),
}


def region_level(name, n, t):
    """Level n's tuning in a region: the LEVELS entry made harder by the region's place. A
    region's first level keeps the customers' patience: the player meets its dishes there."""
    stars, patience = REGIONS[name]
    espera = t["espera"] if n == 1 else round(t["espera"] * patience, 1)
    return dict(t, estrella3=int(round(t["estrella3"] * stars / 10.0)) * 10, espera=espera)


def stars_for(third):
    return tuple(int(round(third * f)) for f in STAR_FRACTIONS)


def level_dishes(region, utensil_of):
    """The order dishes join the levels: the region's first dish (a pan dish), then its first
    pot dish, so level 1 already uses both stoves (`zampira validate` checks it), then the rest."""
    platos = list(region["platos"])
    out = platos[:1]
    pots = [p for p in platos[1:] if utensil_of[p] == "Olla"]
    if pots:
        out.append(pots[0])
    return out + [p for p in platos if p not in out]

DESCRIPCIONES = {
    "Caribe": "Costa de mar turquesa: arepas de huevo, arroz con coco y pescado frito con patacón.",
    "Amazonas": "Selva y río: pescado moqueado en hoja, patarasca y caldos con yuca y ají.",
    "Pacifico": "Mar y palma: encocados, sancocho de pescado y camarones con el sabor del coco.",
    "Eje_Cafetero": "Montañas de café: bandeja paisa, calentado al desayuno y trucha de río.",
    "Centro_Oriente": "Altiplano frío: ajiaco santafereño, changua y arepa boyacense.",
    "Orinoquia": "Llanura sin fin: carne a la llanera, cachapas y sancocho de gallina.",
}


def stove_or_plate_sides(cat):
    """Within a region a side is either a stove side or a plate side. The table adds a side
    aimed at it to the first plate that takes it, and a dish that requires the side takes it
    again (a second egg on a calentado nobody would accept), so a side some dish of the region
    requires is not offered as an optional garnish of another: it stays a stove side."""
    required = {}
    for p in cat["platos"]:
        required.setdefault(p["region"], set()).update(p["requeridos"])
    out = dict(cat)
    out["platos"] = [dict(p, opcionales=[s for s in p["opcionales"] if s not in required[p["region"]]])
                     for p in cat["platos"]]
    return out


def ingredient_id(i):
    return "ing_" + i


def juice_id(j):
    return "jugo_" + j


def asset(type_, id_, fields):
    return {"type": type_, "id": id_, "fields": fields}


def side_assets(cat):
    out = []
    for ing in cat["ingredientes"]:
        pic = "sprites/ingredients/%s.svg" % ing["id"]
        out.append(asset("IngredienteSO", ingredient_id(ing["id"]), {
            "nombrePlato": "",
            "nombreIngrediente": ing["nombre"],
            "estadoInicial": "Crudo",
            "estados": ["Crudo"],
            "spritesEstados": [pic],
            "ImagenplatoservidoNPC": pic,
        }))
    return out


def dish_assets(cat):
    out = []
    for p in cat["platos"]:
        folder = "sprites/dishes/%s/" % p["id"]
        coccion, quema = TIME_TWEAKS.get(p["id"], TIMES[p["utensilio"]])
        # Every dish goes in raw (pale, no steam); the stove shows the cooking look halfway
        # through the cooking time, then cooked and burnt. A dish waiting for its sides is raw too.
        estados = ["Crudo", "Cocinando", "Cocinado", "Quemado"]
        looks = ["crudo", "cocinando", "cocinado", "quemado"]
        if p["requeridos"]:
            estados = ["Incompleto1"] + estados
            looks = ["crudo"] + looks
        out.append(asset("IngredienteSO", p["id"], {
            "nombrePlato": p["nombre"],
            "ingredientesRequeridos": [ingredient_id(i) for i in p["requeridos"]],
            "ingredientesOpcionales": [ingredient_id(i) for i in p["opcionales"]],
            "nombreIngrediente": p["nombre"],
            "tiempoCoccion": coccion,
            "tiempoQuema": quema,
            "estadoInicial": "Crudo",
            "plantilla": "platos/" + p["id"],
            "estados": estados,
            "spritesEstados": [folder + l + ".svg" for l in looks],
            "utensilioNecesario": p["utensilio"],
            "platoServido": "servidos/" + p["id"],
            "ImagenplatoservidoNPC": folder + "icono.svg",
        }))
    return out


def juice_assets(cat):
    return [asset("JugoSO", juice_id(j["id"]), {
        "nombreJugo": j["nombre"],
        "ImagenJugoservidoNPC": "sprites/juices/%s/icono.svg" % j["id"],
        "plantilla": "vasos/" + j["id"],
    }) for j in cat["jugos"]]


def utensil_assets():
    return [
        asset("UtensilioSO", "sarten", {"nombre": "Sartén", "multiplicador": 1.0, "plantilla": "Sarten",
                                        "sprite": "sprites/utensils/sarten.svg"}),
        asset("UtensilioSO", "olla", {"nombre": "Olla", "multiplicador": 1.0, "plantilla": "Caldero",
                                      "sprite": "sprites/utensils/caldero.svg"}),
        asset("UtensilioSO", "plato", {"nombre": "Plato", "multiplicador": 1.0, "plantilla": "Plato",
                                       "sprite": "sprites/utensils/plato.svg"}),
    ]


def region_assets(region, utensil_of):
    name = region["region"]
    dishes = level_dishes(region, utensil_of)
    key = name.lower()
    out = []
    levels = []
    for n, t in enumerate((region_level(name, n, t) for n, t in enumerate(LEVELS, start=1)), start=1):
        level_id = "nivel_%s_%d" % (key, n)
        levels.append(level_id)
        s1, s2, s3 = stars_for(t["estrella3"])
        out.append(asset("NivelRegionSO", level_id, {
            "numeroNivel": n,
            "tiempoLimiteEnSegundos": t["tiempo"],
            "tiempoSiguienteNPC": t["siguiente"],
            "tiempoEsperaNPC": t["espera"],
            "PuntajeParaStar1": s1,
            "PuntajeParaStar2": s2,
            "PuntajeParaStar3": s3,
            "recetasNivel": dishes[:t["platos"]],
            "jugosNivel": [juice_id(j) for j in region["jugos"][:t["jugos"]]],
            "probabilidadDeJugo": t["jugo"],
        }))
    out.insert(0, asset("RegionSO", "region_" + key, {
        "nombreRegion": name,
        "descripcionRegion": DESCRIPCIONES[name],
        "nivelesRegion": levels,
    }))
    return out


def write_json(rel, doc, indent=2):
    full = os.path.join(ROOT, "content", rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(doc, f, ensure_ascii=False, indent=indent)
        f.write("\n")


def compact_json(value, indent=1, width=130, level=0):
    """JSON for a person to read and edit: a value that fits on one line stays on one line,
    anything longer opens one level, each item on its own line."""
    flat = json.dumps(value, ensure_ascii=False)
    if len(flat) + indent * level <= width or not isinstance(value, (dict, list)) or not value:
        return flat
    pad, inner = " " * (indent * level), " " * (indent * (level + 1))
    if isinstance(value, dict):
        items = ["%s%s: %s" % (inner, json.dumps(k, ensure_ascii=False),
                               compact_json(v, indent, width, level + 1).lstrip()) for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    items = [inner + compact_json(v, indent, width, level + 1).lstrip() for v in value]
    return "[\n" + ",\n".join(items) + "\n" + pad + "]"


def write_compact_json(rel, doc):
    full = os.path.join(ROOT, "content", rel)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(compact_json(doc))
        f.write("\n")


def write(path, assets):
    write_json(os.path.join("assets", path), {"assets": assets})


def write_scenes(module, cat):
    """The scenes of one scene generator (a module with `scenes(cat)`)."""
    for name, doc in module.scenes(cat).items():
        write_json(os.path.join("scenes", name + ".json"), doc, indent=1)


def main():
    with open(CATALOG, encoding="utf-8") as f:
        cat = stove_or_plate_sides(json.load(f))
    dishes = dish_assets(cat)
    utensil_of = {p["id"]: p["utensilio"] for p in cat["platos"]}
    write("cocina/utensilios.json", utensil_assets())
    write("cocina/ingredientes.json", side_assets(cat))
    write("cocina/platos.json", dishes)
    write("cocina/jugos.json", juice_assets(cat))
    for region in cat["regiones"]:
        write("regiones/%s.json" % region["region"].lower(), region_assets(region, utensil_of))
    write("animaciones/cocina.json", animations.all_assets(cat["jugos"]))
    write("animaciones/pantallas.json", screen_fit.animation_assets())

    # Templates and scenes read the catalogue's dishes with their state sprites.
    dish_specs = []
    for p, a in zip(cat["platos"], dishes):
        dish_specs.append(dict(p, sprites=a["fields"]["spritesEstados"]))
    for tid, tree in templates.all_templates(cat, dish_specs).items():
        write_json(os.path.join("templates", tid + ".json"), tree, indent=1)
    for tid, tree in dict(settings_panel.all_templates(), **screen_fit.all_templates()).items():
        write_json(os.path.join("templates", tid + ".json"), tree, indent=1)
    by_id = {d["id"]: d for d in dish_specs}
    # The one kitchen, and each region's scene: only what the region changes in it, written to be read.
    write_json(os.path.join("templates", kitchen_scene.TEMPLATE + ".json"), kitchen_scene.kitchen_template(), indent=1)
    for region in cat["regiones"]:
        write_compact_json(os.path.join("scenes", region["escena"] + ".json"), kitchen_scene.kitchen(region, by_id))
    write_scenes(menu_scenes, cat)
    write_scenes(book_scene, cat)
    write_scenes(map_scene, cat)
    shop_scene.write_all(write_json, LEVELS)
    return 0


if __name__ == "__main__":
    sys.exit(main())
