"""The castle on its hill: one painting, cut into an upper and a lower half."""

import random

from castle._buildings import buildings
from castle._fittings import bat
from castle._grounds import grounds
from castle._plan import FRAMES, WIDTH, piece

SEAM = FRAMES["castle_2"][1] + 4  # the upper half reaches just under the lower one, so that no gap can open


def paint(picture):
    """Paints the whole scene, the same each time."""
    rng = random.Random(13)
    buildings(picture, rng)
    grounds(picture, rng)
    for x, y, size, tilt in ((430, 470, 36, -16), (362, 536, 23, 10), (1640, 480, 30, 14)):
        bat(picture, x, y, size, tilt)


with piece("castle_1") as upper, upper.clip([(0, 0), (WIDTH, 0), (WIDTH, SEAM), (0, SEAM)]):
    paint(upper)
with piece("castle_2") as lower:
    paint(lower)
