"""Animation clips and controllers of the kitchen, and the sound mixer, as assets.

- steam and smoke: two frames alternating, looping;
- a glass: "Vacio" until the trigger "AnimVaso", then the pour (three frames) and "Lleno"
  (the full glass with its straw). The table sets the player's speed to 1.25 - m, so the
  authored pour of POUR_SECONDS lasts four times as long without the serving upgrade;
- the cooking clock: "EntrarVerde" shows the check ring with a small pop, "Quemado" blinks
  the alert ring;
- a star marker of the score bar: "Unlocked" fills it with a pop;
- the transition overlay: it opens when a kitchen starts and "Start" closes it over the
  second the scene change waits.
"""

POUR_SECONDS = 0.8       # 3.2 s at the base pouring speed of 0.25
STEAM_FRAME = 0.35


def asset(type_, id_, fields):
    return {"type": type_, "id": id_, "fields": fields}


def keys(*pairs):
    return [{"time": t, "value": v} for t, v in pairs]


def track(prop, key_list, path="", component=None, step=False):
    t = {"path": path, "property": prop, "keys": key_list}
    if component:
        t["component"] = component
    if step:
        t["interpolation"] = "step"
    return t


def clip(id_, name, length, tracks, loop=False):
    return asset("AnimationClip", id_, {"name": name, "length": length, "loop": loop, "tracks": tracks})


def controller(id_, default, states, transitions=(), triggers=()):
    fields = {"defaultState": default, "states": states}
    if transitions:
        fields["transitions"] = list(transitions)
    if triggers:
        fields["triggers"] = list(triggers)
    return asset("AnimatorController", id_, fields)


def steam_assets():
    out = []
    for kind in ("cocinado", "quemado"):
        frames = ["sprites/steam/vapor_%s_%d.svg" % (kind, i) for i in (1, 2)]
        out.append(clip("vapor_%s_ciclo" % kind, "Vapor", 2 * STEAM_FRAME,
                        [track("sprite", keys((0, frames[0]), (STEAM_FRAME, frames[1])), component="SpriteRenderer")],
                        loop=True))
        out.append(controller("vapor_" + kind, "Vapor", [{"name": "Vapor", "clip": "vapor_%s_ciclo" % kind}]))
    return out


def glass_assets(juices):
    out = []
    for j in juices:
        jid = j["id"]
        f = ["sprites/juices/%s/vaso_%d.svg" % (jid, k) for k in range(5)]
        third = POUR_SECONDS / 3
        out += [
            clip("vaso_%s_vacio" % jid, "Vacio", 0, [track("sprite", keys((0, f[0])), component="SpriteRenderer")]),
            clip("vaso_%s_servir" % jid, "AnimVaso", POUR_SECONDS,
                 [track("sprite", keys((0, f[1]), (third, f[2]), (2 * third, f[3])), component="SpriteRenderer")]),
            clip("vaso_%s_lleno" % jid, "Lleno", 0.3,
                 [track("sprite", keys((0, f[4])), component="SpriteRenderer"),
                  track("localScale", keys((0, [0.92, 0.92, 1]), (0.15, [1.06, 1.06, 1]), (0.3, [1, 1, 1])))]),
            controller("vaso_" + jid, "Vacio",
                       [{"name": "Vacio", "clip": "vaso_%s_vacio" % jid},
                        {"name": "AnimVaso", "clip": "vaso_%s_servir" % jid, "next": "Lleno"},
                        {"name": "Lleno", "clip": "vaso_%s_lleno" % jid}],
                       [{"from": "Vacio", "trigger": "AnimVaso", "to": "AnimVaso"}]),
        ]
    return out


def clock_assets():
    s = 1.0
    return [
        clip("reloj_coccion_cocinando", "Cocinando", 0,
             [track("active", keys((0, False)), path="Listo"), track("active", keys((0, False)), path="Alerta")]),
        clip("reloj_coccion_listo", "Listo", 0.4,
             [track("active", keys((0, True)), path="Listo"), track("active", keys((0, False)), path="Alerta"),
              track("localScale", keys((0, [s, s, 1]), (0.15, [1.25, 1.25, 1]), (0.4, [s, s, 1])), path="Listo")]),
        clip("reloj_coccion_alerta", "Alerta", 0.5,
             [track("active", keys((0, False)), path="Listo"),
              track("active", keys((0, True), (0.3, False)), path="Alerta")], loop=True),
        controller("reloj_coccion", "Cocinando",
                   [{"name": "Cocinando", "clip": "reloj_coccion_cocinando"},
                    {"name": "Listo", "clip": "reloj_coccion_listo"},
                    {"name": "Alerta", "clip": "reloj_coccion_alerta"}],
                   [{"from": "*", "trigger": "EntrarVerde", "to": "Listo"},
                    {"from": "*", "trigger": "Quemado", "to": "Alerta"}]),
    ]


def star_marker_assets():
    return [
        clip("marcador_estrella_vacio", "Vacia", 0, [track("active", keys((0, False)), path="Llena")]),
        clip("marcador_estrella_llena", "Llena", 0.45,
             [track("active", keys((0, True)), path="Llena"),
              track("localScale", keys((0, [1, 1, 1]), (0.2, [1.45, 1.45, 1]), (0.45, [1, 1, 1])))]),
        controller("marcador_estrella", "Vacia",
                   [{"name": "Vacia", "clip": "marcador_estrella_vacio"},
                    {"name": "Llena", "clip": "marcador_estrella_llena"}],
                   [{"from": "Vacia", "trigger": "Unlocked", "to": "Llena"}]),
    ]


def transition_assets():
    alpha = lambda *p: track("alpha", keys(*p), path="Velo", component="Image")  # noqa: E731
    return [
        clip("transicion_abrir", "Abrir", 0.4, [alpha((0, 1.0), (0.4, 0.0))]),
        clip("transicion_abierta", "Abierta", 0, [alpha((0, 0.0))]),
        clip("transicion_cerrar", "Cerrar", 0.9, [alpha((0, 0.0), (0.9, 1.0))]),
        controller("transicion", "Abrir",
                   [{"name": "Abrir", "clip": "transicion_abrir", "next": "Abierta"},
                    {"name": "Abierta", "clip": "transicion_abierta"},
                    {"name": "Cerrar", "clip": "transicion_cerrar"}],
                   [{"from": "*", "trigger": "Start", "to": "Cerrar"}]),
    ]


def mixer_assets():
    """Master (the main volume) over the music and the effects, each with its own player's
    level ("VolumeMusica", "VolumeEfectos") above the authored mix: the music sits 9 dB under
    the effects whatever the sliders say."""
    return [asset("AudioMixer", "mezcla", {
        "groups": [{"name": "Master"},
                   {"name": "AjusteMusica", "parent": "Master"},
                   {"name": "Musica", "parent": "AjusteMusica", "volume": -9},
                   {"name": "AjusteEfectos", "parent": "Master"},
                   {"name": "Efectos", "parent": "AjusteEfectos"}],
        "exposedParameters": [{"name": "Volume", "group": "Master"},
                              {"name": "VolumeMusica", "group": "AjusteMusica"},
                              {"name": "VolumeEfectos", "group": "AjusteEfectos"}]})]


def all_assets(juices):
    return (steam_assets() + glass_assets(juices) + clock_assets() + star_marker_assets() + transition_assets()
            + mixer_assets())
