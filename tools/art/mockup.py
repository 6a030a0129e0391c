"""A busy kitchen moment laid out on the reference screen, from the generated
sprites, to judge the art together (sizes, contrast, what reads at a glance).
Positions follow the kitchen layout sketch; the real scenes set their own."""
import os
from review import embed, sheet


def busy_kitchen(spr, region, dishes, sides, juices, utensil):
    J = lambda *p: os.path.join(spr, *p)  # noqa: E731
    items = []

    def put(rel, x, y, s=1.0, op=None):
        items.append(embed(J(*rel.split("/")), x, y, s, op=op)[0])

    put("kitchen/fondo_%s.svg" % region.lower(), 640, 360)
    # customers behind the counter, bubbles beside their heads
    seats = (250, 600, 950)
    figs = ("customers/%s/local_1.svg" % region.lower(), "customers/turista_1.svg", "customers/%s/local_2_servido.svg" % region.lower())
    for x, f in zip(seats, figs):
        put(f, x, 232, 0.85)
    put("kitchen/mostrador.svg", 640, 322)
    for x, stage, order in zip(seats[:2], (1, 4), ((dishes[0], juices[0]), (dishes[2], None))):
        bx, by = x + 138, 150
        put("ui/globo_%d.svg" % stage, bx, by, 0.8)
        put("dishes/%s/icono.svg" % order[0], bx - 37, by - 8, 0.8)
        if order[1]:
            put("juices/%s/icono.svg" % order[1], bx + 45, by - 8, 0.7)
    put("kitchen/mesa.svg", 640, 420)
    # plates and glasses on the table
    put("ui/individual.svg", 200, 405)
    put("ui/individual.svg", 390, 405)
    put("ui/individual.svg", 580, 405)
    put("dishes/%s/servido.svg" % dishes[1], 200, 400)
    put("dishes/%s/extra_queso.svg" % dishes[1], 200, 400) if os.path.exists(J("dishes", dishes[1], "extra_queso.svg")) else None
    put("dishes/%s/servido.svg" % dishes[0], 390, 400)
    put("dishes/%s/extra_patacon.svg" % dishes[0], 390, 400) if os.path.exists(J("dishes", dishes[0], "extra_patacon.svg")) else None
    put("ui/posavasos.svg", 820, 440)
    put("ui/posavasos.svg", 930, 440)
    put("ui/posavasos.svg", 1040, 440)
    put("juices/%s/vaso_2.svg" % juices[0], 820, 398)
    put("juices/%s/vaso_4.svg" % juices[1], 930, 398)
    # two stoves, four slots in four states
    for sx in (260, 720):
        put("kitchen/estufa.svg", sx, 585)
    slots = [(160, dishes[0], "cocinando"), (360, dishes[1], "crudo"), (620, dishes[2], "cocinado"), (820, dishes[0], "quemado")]
    for x, dish, st in slots:
        y = 563
        ut = utensil[dish]
        put("utensils/%s.svg" % ("sarten" if ut == "Sarten" else "caldero"), x, y)
        put("dishes/%s/%s.svg" % (dish, st), x, y)
        if st in ("cocinando", "cocinado"):
            put("steam/vapor_cocinado_1.svg", x, y)
        if st == "quemado":
            put("steam/vapor_quemado_1.svg", x, y)
        if st != "crudo":
            put("ui/reloj_coccion.svg", x + 62, y - 78, 0.7)
            put("ui/reloj_coccion_manecilla.svg", x + 62, y - 78, 0.7)
    put("ui/aviso.svg", 360, 470)
    put("ingredients/%s.svg" % sides[0], 360, 464)
    put("kitchen/basura.svg", 1130, 560)
    # HUD
    put("ui/barra_fondo.svg", 236, 40)
    items.append('<g transform="translate(26 14)">%s</g>' % "")
    put("ui/barra_relleno.svg", 236, 40)
    put("ui/barra_marco.svg", 236, 40)
    for f, full in ((0.4, True), (0.7, False), (1.0, False)):
        put("ui/estrella_marca_%s.svg" % ("llena" if full else "vacia"), 26 + 14 + 392 * f, 40)
    put("ui/reloj_nivel.svg", 1080, 62)
    put("ui/reloj_nivel_manecilla.svg", 1080, 62)
    put("ui/boton_pausa.svg", 1200, 58)
    # bottom row: dish buttons, sides, juices on their tiles
    row = [("dishes/%s/boton.svg" % d, "ui/boton_fondo.svg") for d in dishes] + \
          [("ingredients/%s.svg" % s, "ui/boton_fondo.svg") for s in sides] + \
          [("juices/%s/icono.svg" % j, "ui/boton_fondo_jugo.svg") for j in juices]
    x0 = 640 - (len(row) - 1) * 98 / 2.0
    for k, (icon, tile) in enumerate(row):
        x = x0 + k * 98
        put(tile, x, 676)
        put(icon, x, 670)
    return items


def results(spr, region):
    J = lambda *p: os.path.join(spr, *p)  # noqa: E731
    items = [embed(J("kitchen", "fondo_%s.svg" % region.lower()), 640, 360)[0],
             '<rect x="0" y="0" width="1280" height="720" fill="#2a140a" opacity="0.45"/>']

    def put(rel, x, y, s=1.0):
        items.append(embed(J(*rel.split("/")), x, y, s)[0])

    put("ui/panel.svg", 640, 380)
    put("ui/cinta.svg", 640, 160)
    for x, y, full in ((500, 300, True), (640, 270, True), (780, 300, False)):
        put("ui/estrella_%s.svg" % ("llena" if full else "vacia"), x, y)
    put("ui/boton_largo.svg", 640, 470)
    put("ui/boton_menu.svg", 450, 540)
    put("ui/boton_reintentar.svg", 640, 560)
    put("ui/boton_jugar.svg", 830, 540)
    return items


def write(spr, outdir, cat):
    utensil = {p["id"]: p["utensilio"] for p in cat["platos"]}
    for reg in cat["regiones"]:
        items = busy_kitchen(spr, reg["region"], reg["platos"], reg["ingredientes"], reg["jugos"], utensil)
        sheet(os.path.join(outdir, "cocina_%s.svg" % reg["region"].lower()), 1280, 720, items)
    sheet(os.path.join(outdir, "resultados.svg"), 1280, 720, results(spr, "Caribe"))
