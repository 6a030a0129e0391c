"""The Colombian market palette and each region's kitchen accent."""

MAIZ = "#f6c445"        # maize yellow
MAIZ_L = "#fde28a"
PLATANO = "#7cb342"     # plantain green
PLATANO_D = "#4e8a2a"
LADRILLO = "#c4553a"    # brick
TERRACOTA = "#d9774b"
CAFE = "#6f4528"        # coffee brown
CAFE_L = "#9a6a44"
TURQUESA = "#25b5b0"
TURQUESA_L = "#86dcd3"
BUGANVILLA = "#e0457b"  # bougainvillea pink
BUGANVILLA_L = "#f59ab8"
CREMA = "#fff6e6"
BLANCO = "#fffdf8"
SOMBRA = "#4a2a1a"      # shadow tone, used with low opacity
HUMO = "#6b6560"
VAPOR = "#ffffff"
METAL = "#8d96a0"
METAL_L = "#c9d1d8"
METAL_D = "#5b636c"
BARRO = "#b4643c"       # clay pots
ROJO = "#d8393a"
VERDE_OK = "#58b04a"
AZUL = "#3f7fc4"

# Each kitchen: wall, wall shade, tiles (two tones), floor, wood, accent and
# the view through the window.
REGIONES = {
    "Caribe": dict(wall="#fbe3b8", wall2="#f4cf93", tile1=TURQUESA, tile2="#e9fbf7",
                   floor="#d98b5a", wood="#b8794a", accent=TURQUESA, accent2=BUGANVILLA,
                   view="mar"),
    "Amazonas": dict(wall="#e8e2b9", wall2="#d3cb93", tile1="#3f9a4b", tile2="#e3f1c9",
                     floor="#a7754a", wood="#8a5a35", accent="#3f9a4b", accent2=MAIZ,
                     view="selva"),
    "Pacifico": dict(wall="#dff0ea", wall2="#bfe0d6", tile1="#2a78b8", tile2="#eaf5fb",
                     floor="#c08a5c", wood="#9b6a44", accent="#2a78b8", accent2=PLATANO,
                     view="pacifico"),
    "Eje_Cafetero": dict(wall="#f6e7cf", wall2="#e8cfa8", tile1=LADRILLO, tile2="#fff1dc",
                         floor="#8d5a37", wood="#7a4a2a", accent=CAFE, accent2=ROJO,
                         view="montanas"),
    "Centro_Oriente": dict(wall="#e7ecf4", wall2="#cbd6e6", tile1="#3c64a8", tile2="#f6efe4",
                           floor="#b5603d", wood="#8c5a3c", accent="#3c64a8", accent2=TERRACOTA,
                           view="paramo"),
    "Orinoquia": dict(wall="#fae6c0", wall2="#edcc8e", tile1="#d99a2b", tile2="#fff3d6",
                      floor="#b9774a", wood="#94603a", accent="#d99a2b", accent2=LADRILLO,
                      view="sabana"),
}
