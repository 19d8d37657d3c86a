"""What the game lays over the castle: the touched entries, their pulsing spirit lights and the lanterns' flicker."""

import random

from castle import _entries as entries
from castle._fittings import arch
from castle._grounds import lamp_glass
from castle._plan import DOOR_X, LAMPS, THRESHOLD_Y, piece
from sketch import ellipse, line, star
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, SPIRIT


def sparks(picture, x, y, rx, ry, count):
    """Twinkles scattered about a point."""
    rng = random.Random(x)
    for _ in range(count):
        picture.fill(star(x + rng.uniform(-rx, rx), y + rng.uniform(-ry, ry), rng.uniform(4, 9)), "#E6FFF0", 0.9)


def chimney_light(picture, stack, height):
    """A smoke spirit that rises from a chimney."""
    x, y = entries.mouth(stack)
    picture.glow(x, y - 22, 66, 82, SPIRIT, 0.6)
    picture.glow(x, y + 44, 62, 52, SPIRIT, 0.35)
    entries.wisp(picture, x, y, height)
    for side in (-1, 1):
        picture.fill(ellipse(x + 1 + side * 10, y - height * 0.3, 4, 6.5), INK, 0.8)
    picture.fill(ellipse(x + 1, y - height * 0.16, 4, 4.5), INK, 0.8)
    sparks(picture, x, y - 40, 56, 44, 5)


def door_light(picture):
    """Spirit light that seeps round the door and down the steps."""
    picture.glow(DOOR_X, 836, 184, 196, SPIRIT, 0.42)
    picture.glow(DOOR_X, 968, 170, 70, SPIRIT, 0.45)
    gap = arch(DOOR_X, THRESHOLD_Y, 156, 180)
    seam = line((DOOR_X, THRESHOLD_Y), (DOOR_X + 1, 850), (DOOR_X, 764))
    for width, colour, opacity in ((26, SPIRIT, 0.14), (18, SPIRIT, 0.2), (11, SPIRIT, 0.5), (4.5, "#EFFFF4", 1)):
        picture.outline(gap, width, colour, opacity)
        picture.stroke(seam, width * 1.2, colour, opacity, start=1)
    sparks(picture, DOOR_X, 830, 140, 110, 12)


def lantern_flicker(picture, x, y):
    """A lantern at its brightest, and its pool of light on the grass."""
    picture.glow(x, y, 150, 104, EMBER, 0.7)
    picture.glow(x, y, 84, 84, LAMPLIGHT)
    picture.glow(x, y + 128, 160, 40, LAMPLIGHT, 0.7)
    picture.fill(lamp_glass(x, y), CREAM)


for name, stack in (("chimnay_btn", entries.RIGHT_CHIMNEY), ("vs_world_btn", entries.LEFT_CHIMNEY)):
    with piece(name) as touched:
        touched.glow(*entries.mouth(stack), 70, 80, SPIRIT, 0.9)
        entries.chimney(touched, stack, lit=True)
        entries.wisp(touched, *entries.mouth(stack), 84)
with piece("door_btn") as touched:
    entries.door(touched, lit=True)
    touched.glow(DOOR_X, 870, 136, 90, CREAM, 0.5)
with piece("chimneyLight") as light:
    chimney_light(light, entries.RIGHT_CHIMNEY, 112)
with piece("vsWorldLight") as light:
    chimney_light(light, entries.LEFT_CHIMNEY, 104)
with piece("doorLight") as light:
    door_light(light)
for name, flame in LAMPS.items():
    with piece(name) as light:
        lantern_flicker(light, *flame)
