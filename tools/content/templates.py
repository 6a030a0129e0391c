"""The kitchen's templates: what the stoves, the table and the customer controller create.

Every template is one object tree (content/templates/ID.json). The stations rely on:
- a dish on the stove ("platos/<id>"): a sprite renderer first in the tree, the tap input and
  `ingredienteUI` on a child of the root (a discard slides the root);
- a served dish ("servidos/<id>"): `PlatoUI` and the tap input on the root, one hidden child per
  optional side, named exactly as the side's nombreIngrediente;
- a glass ("vasos/<id>"): an animation player on the root with the pouring state "AnimVaso";
- the pan "Sarten" and the pot "Caldero" (the stove tells them apart by these names) with the
  children "VaporCocinado" (rising steam, hidden until the stove shows the cooking look) and
  "VaporQuemado" (smoke);
- the plate "Plato", the cooking clock "RelojCoccion", the hint "AvisoIngrediente" and the
  customer figure "Cliente".
"""
import layout as L

CHANNEL_EMPLATAR = "EmplatarEventChannel"
TAP = {"canDoubleTap": True}


def sprite_renderer(sprite, order, color=None):
    fields = {"sprite": sprite, "sortingOrder": L.ORDER[order]}
    if color:
        fields["color"] = color
    return {"type": "SpriteRenderer", "fields": fields}


def box(w_px, h_px, dx=0, dy=0):
    fields = {"size": [w_px / L.PX_PER_UNIT, h_px / L.PX_PER_UNIT]}
    if dx or dy:
        fields["offset"] = L.offset(dx, dy)[:2]
    return {"type": "BoxCollider2D", "fields": fields}


def bind(obj, component, operation, argument=None):
    b = {"object": obj, "component": component, "operation": operation}
    if argument is not None:
        b["argument"] = argument
    return b


def dish_on_stove(dish):
    """The dish in its pan or pot. A single tap asks the table to plate it; a double tap throws
    it away (its first tap also asks for plating, which the table refuses unless it is cooked)."""
    return {
        "name": dish["id"],
        "components": [sprite_renderer(dish["sprites"][0], "comida")],
        "children": [{
            "name": "Toque",
            "components": [
                box(170, 120),
                {"type": "ingredienteUI", "fields": {"eventoInstanciar": CHANNEL_EMPLATAR}},
                {"type": "tappableObject", "fields": dict(TAP, **{
                    "onTap": [bind("Toque", "tappableObject", "onTapSqueeze", {"object": "."}),
                              bind("Toque", "ingredienteUI", "onTap")],
                    "onDoubleTap": [bind("Toque", "ingredienteUI", "botar")],
                })},
            ],
        }],
    }


def served_dish(dish, sides_by_id):
    """The dish on its plate at the table, with each optional side hidden until it is added."""
    root = dish["id"] + "_servido"
    children = [{
        "name": sides_by_id[s]["nombre"], "active": False,
        "components": [sprite_renderer("sprites/dishes/%s/extra_%s.svg" % (dish["id"], s), "extra")],
    } for s in dish["opcionales"]]
    return {
        "name": root,
        "components": [
            sprite_renderer("sprites/dishes/%s/servido.svg" % dish["id"], "servido"),
            box(170, 120),
            {"type": "PlatoUI"},
            {"type": "tappableObject", "fields": dict(TAP, **{
                "onTap": [bind(".", "tappableObject", "onTapSqueeze", {"object": "."}),
                          bind(".", "PlatoUI", "entregar")],
                "onDoubleTap": [bind(".", "PlatoUI", "botar")],
            })},
        ],
        "children": children,
    }


def glass(juice):
    """A glass of juice: empty, poured in three frames, then full with a straw (ready)."""
    return {
        "name": "vaso_" + juice["id"],
        "components": [
            sprite_renderer("sprites/juices/%s/vaso_0.svg" % juice["id"], "vaso"),
            {"type": "Animator", "fields": {"controller": "vaso_" + juice["id"]}},
        ],
    }


def steam(name, kind, active):
    """Two frames of steam or smoke alternating above the utensil's centre."""
    return {
        "name": name, "active": active,
        "components": [
            sprite_renderer("sprites/steam/vapor_%s_1.svg" % kind, "vapor"),
            {"type": "Animator", "fields": {"controller": "vapor_" + kind}},
        ],
    }


def utensil(name, sprite):
    return {
        "name": name,
        "components": [sprite_renderer(sprite, "utensilio")],
        "children": [steam("VaporCocinado", "cocinado", False), steam("VaporQuemado", "quemado", False)],
    }


def plate():
    return {"name": "Plato", "components": [sprite_renderer("sprites/utensils/plato.svg", "plato")]}


def cooking_clock():
    """The clock beside a cooking dish: the hand turns through the bands; entering the cooked
    window rings (the sound) and shows the green check ring; a second before burning the
    alert ring blinks and the burning tone plays."""
    s = L.CLOCK_SCALE
    return {
        "name": "RelojCoccion",
        "scale": [s, s, 1],
        "components": [
            sprite_renderer("sprites/ui/reloj_coccion.svg", "reloj"),
            {"type": "AudioSource", "fields": {"clip": "sounds/reloj_cocinado.wav", "output": "mezcla/Efectos"}},
            {"type": "Animator", "fields": {"controller": "reloj_coccion"}},
            {"type": "RelojManecilla", "fields": {"manecilla": "Manecilla", "animador": "."}},
        ],
        "children": [
            {"name": "Manecilla", "components": [sprite_renderer("sprites/ui/reloj_coccion_manecilla.svg", "manecilla")]},
            {"name": "Listo", "active": False,
             "components": [sprite_renderer("sprites/ui/reloj_coccion_listo.svg", "anillo")]},
            {"name": "Alerta", "active": False,
             "components": [sprite_renderer("sprites/ui/reloj_coccion_alerta.svg", "anillo"),
                            {"type": "AudioSource", "fields": {"clip": "sounds/reloj_quemado.wav",
                                                               "playOnAwake": True, "output": "mezcla/Efectos"}}]},
        ],
    }


def hint():
    """The missing-ingredient bubble. The stove creates it 2 units above the pan and shows the
    missing side on the first sprite renderer of the tree, so the picture comes first."""
    dy = L.HINT_FROM_SLOT[1] / -L.PX_PER_UNIT - L.HINT_SPAWN_UP
    return {
        "name": "AvisoIngrediente",
        "children": [
            {"name": "Imagen", "position": [0, dy + 0.06, 0],
             "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["aviso_imagen"]}}]},
            {"name": "Globo", "position": [0, dy, 0], "components": [sprite_renderer("sprites/ui/aviso.svg", "aviso")]},
        ],
    }


def customer():
    """A customer figure. The controller scales a new figure by 0.32, so everything inside is
    drawn 1/0.32 larger: the body through its sprites' pixels per unit (authored on the
    controller's sprite lists), the bubble and the order pictures through their scale."""
    k = 1.0 / L.CONTROLLER_SCALE
    b = L.BUBBLE
    bubble_pos = [round(b["dx"] / L.PX_PER_UNIT * k, 4), round(-b["dy"] / L.PX_PER_UNIT * k, 4), 0]
    pics = []
    for name, (dx, dy, s) in (("ImagenPlato", L.ORDER_PICTURES["plato"]), ("ImagenJugo", L.ORDER_PICTURES["jugo"])):
        pics.append({"name": name, "position": L.offset(dx, dy), "scale": [s, s, 1],
                     "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["pedido"]}}]})
    burst = {"type": "ParticleSystem", "fields": {
        "burst": 14, "rate": 0, "duration": 0.2, "lifetime": 0.6, "speed": 2.2, "direction": 90, "spread": 150,
        "gravity": -3, "startColor": "#FFD54FFF", "endColor": "#FF8F0000", "startSize": 0.16, "endSize": 0.05,
        "maxParticles": 24, "loop": False, "playOnAwake": False, "sortingOrder": L.ORDER["pedido"] + 1}}
    return {
        "name": "Cliente",
        "components": [
            {"type": "SpriteRenderer", "fields": {"sortingOrder": L.ORDER["cliente"]}},
            {"type": "NPCBehavior", "fields": {
                "ImagenPedidoPlato": "Globo/ImagenPlato", "ImagenPedidoJugo": "Globo/ImagenJugo",
                "cuadrodialogo": "Globo",
                "spritesCuadroDialogo": ["sprites/ui/globo_%d.svg" % i for i in range(1, 6)],
                "spritesCuadroDialogoSoloPlato": ["sprites/ui/globo_solo_%d.svg" % i for i in range(1, 6)],
                "particula": "Globo/Destello"}},
        ],
        "children": [{
            "name": "Globo", "active": False, "position": bubble_pos, "scale": [b["scale"] * k, b["scale"] * k, 1],
            "components": [sprite_renderer("sprites/ui/globo_1.svg", "globo")],
            "children": pics + [{"name": "Destello", "position": [0, -0.2, 0], "components": [burst]}],
        }],
    }


def all_templates(cat, dishes):
    """{template id: tree} for the whole kitchen. `dishes` carry their state sprites."""
    sides = {i["id"]: i for i in cat["ingredientes"]}
    out = {
        "Sarten": utensil("Sarten", "sprites/utensils/sarten.svg"),
        "Caldero": utensil("Caldero", "sprites/utensils/caldero.svg"),
        "Plato": plate(),
        "RelojCoccion": cooking_clock(),
        "AvisoIngrediente": hint(),
        "Cliente": customer(),
    }
    for d in dishes:
        out["platos/" + d["id"]] = dish_on_stove(d)
        out["servidos/" + d["id"]] = served_dish(d, sides)
    for j in cat["jugos"]:
        out["vasos/" + j["id"]] = glass(j)
    return out
