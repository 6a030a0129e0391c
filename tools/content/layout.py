"""The one kitchen layout every region's scene is built from.

Positions are pixels on the 1280x720 reference screen with a top-left origin, as the art
catalogue and the mock-up (tools/art/mockup.py) give them; `world()` turns them into world
units (100 px = 1 unit, the camera centred on the screen). Sorting orders put each layer of
the kitchen over the one behind it.
"""

PX_PER_UNIT = 100.0
SCREEN_W, SCREEN_H = 1280, 720
CAMERA_SIZE = SCREEN_H / 2 / PX_PER_UNIT  # orthographic half height: 3.6 units


def world(x, y, z=0.0):
    """Reference-screen pixels (top-left origin) to a world position."""
    return [round((x - SCREEN_W / 2) / PX_PER_UNIT, 4), round((SCREEN_H / 2 - y) / PX_PER_UNIT, 4), z]


def offset(dx, dy):
    """A pixel offset (y down, as in the art) to a local position in world units."""
    return [round(dx / PX_PER_UNIT, 4), round(-dy / PX_PER_UNIT, 4), 0.0]


# Draw order, back to front.
ORDER = {
    "pared": -110, "fondo": -100, "cliente": 0, "mostrador": 5, "mesa": 6, "individual": 7, "estufa": 8, "basura": 8,
    "plato": 10, "servido": 11, "extra": 12, "vaso": 11, "utensilio": 13, "comida": 14, "vapor": 16,
    "reloj": 18, "manecilla": 19, "anillo": 20, "aviso": 22, "aviso_imagen": 23, "globo": 30,
    "pedido": 31, "boton": 40, "boton_icono": 41, "boton_insignia": 42, "basura_abierta": 45, "guia": 60,
}

# Customers: three seats behind the counter (feet at the seat), entry and exit points off
# both sides of even the widest phone.
SEATS_X = (220, 540, 860)
SEAT_Y = 351                     # the figures' feet, hidden behind the counter
ENTRIES = ((-300, SEAT_Y), (1580, SEAT_Y))
FIGURE_SCALE = 0.85              # figures as drawn in the mock-up
CONTROLLER_SCALE = 0.32          # what the customer controller scales a new figure by
BUBBLE = {"dx": 138, "dy": -201, "scale": 0.8}   # the bubble's centre from the feet
ORDER_PICTURES = {"plato": (-46, -10, 1.0), "jugo": (56, -10, 0.875)}  # in bubble pixels

MOSTRADOR = (640, 322)
MESA = (640, 420)
PLATE_SLOTS = ((200, 400), (390, 400), (580, 400))
PLATE_MAT_DY = 5                 # the place mat sits a little lower than the plate
GLASS_SLOTS = ((820, 398), (930, 398), (1040, 398))
COASTER_DY = 42

# Two stoves; each holds two burners 100 px either side of its centre, 22 px up.
STOVES = ((260, 585), (720, 585))
BURNER_DX, BURNER_DY = 100, -22
CLOCK_FROM_SLOT = (62, -78)      # the cooking clock beside the pan's rim
CLOCK_SCALE = 0.7
HINT_FROM_SLOT = (0, -93)        # the missing-ingredient bubble just above the pan
HINT_SPAWN_UP = 2.0              # the stove creates the hint 2 units above the slot

BASURA = (1130, 560)

# HUD (canvas units = reference pixels; anchored at the screen's corners).
SCORE_BAR = (236, 40)
SCORE_TEXT = (522, 40)
LEVEL_CLOCK = (1100, 58)
TIMER_TEXT = (985, 50)
PAUSE_BUTTON = (1215, 58)

# Bottom row of buttons in the thumb zone: dishes, stove sides, plate sides, juices.
BUTTON_ROW_Y = 676
BUTTON_ICON_DY = -6
BUTTON_SPACING = 98
BUTTON_TILE = 88
BADGE = (24, 22, 0.2)            # where a side's destination badge sits on its tile, and its scale


def burner_slots():
    """The four burners, stove by stove."""
    return [[(sx - BURNER_DX, sy + BURNER_DY), (sx + BURNER_DX, sy + BURNER_DY)] for sx, sy in STOVES]


def button_row_x(count):
    x0 = SCREEN_W / 2 - (count - 1) * BUTTON_SPACING / 2.0
    return [x0 + k * BUTTON_SPACING for k in range(count)]
