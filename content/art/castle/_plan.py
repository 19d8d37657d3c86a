"""Where things stand in the castle's frame: the origin is the top of its upper half and the left of its lower half."""

from contextlib import contextmanager

from sketch import Picture

WIDTH, HEIGHT = 2048, 1112
DOOR_X, THRESHOLD_Y = 1015, 938
SPIRE_TIP = (1022, 62)
LAMPS = {"lantertLeft": (722, 925), "lantertRight": (1308, 940)}

# The left and top at which the game puts each picture, then its width and height.
FRAMES = {
    "castle_1": (570, 0, 900, 372),
    "castle_2": (0, 300, 2048, 812),
    "fluger": (550, -50, 1000, 130),  # the game puts a vane at half its own width + 50
    "fluger2": (550, -50, 1000, 130),
    "treesLeft": (0, 552, 560, 560),
    "treesRight": (1528, 700, 520, 412),
    "lantertLeft": (492, 813, 400, 296),
    "lantertRight": (1108, 835, 380, 276),
    "door_btn": (877, 712, 276, 250),
    "chimnay_btn": (1182, 72, 210, 438),
    "vs_world_btn": (700, 150, 180, 358),
    "doorLight": (829, 636, 372, 420),
    "chimneyLight": (1216, 30, 170, 240),
    "vsWorldLight": (700, 130, 170, 220),
}


@contextmanager
def piece(name):
    """A picture that is painted in the castle's frame, shows its own part of it, and is saved afterwards."""
    left, top, width, height = FRAMES[name]
    picture = Picture(name, width, height)
    with picture.group(transform=f"translate({-left} {-top})"):
        yield picture
    picture.save()
