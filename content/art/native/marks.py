"""What is shown before the textures are loaded: the splash, the two marks beside the spinner, and the window's icon."""

import random

from castle._fittings import bat
from figures import _ghost as ghost
from figures._cast import posed
from figures._painter import paint
from sketch import Picture, ellipse, star
from sketch.medallion import rounded_box
from sketch.palette import CREAM, INK, NIGHT, NIGHT_DEEP
from title._lettering import DASH_OFFSET, DASH_SIZE, dash, haunt, title

MARK_SIZE = (340, 136)  # an upright screen has 356 units on each side of the spinner


def stars(picture, count, size, rng):
    """Stars all over a square picture."""
    for index in range(count):
        x, y, opacity = rng.uniform(0, picture.width), rng.uniform(0, picture.height), round(rng.uniform(0.2, 0.9), 2)
        picture.fill(ellipse(x, y, size * rng.uniform(0.4, 1)) if index % 9 else star(x, y, size * 5), CREAM, opacity)


def splash():
    """The title in a starry night that darkens towards the black cover. Every screen shows the middle 1152 square."""
    picture = Picture("splash", 2048, 2048)
    picture.fill([(0, 0), (2048, 0), (2048, 2048), (0, 2048)],
                 picture.radial("#3B3884", NIGHT, NIGHT_DEEP, "#05050F", radius=0.66))
    stars(picture, 420, 2.4, random.Random(1))
    for x, y, size, tilt in ((1330, 690, 62, 12), (1460, 620, 38, -10), (640, 1290, 46, -14)):
        bat(picture, x, y, size, tilt)
    scale = 1060 / (DASH_OFFSET[0] + DASH_SIZE[0])
    with picture.group(transform=f"translate(494 780) scale({scale:.4f})"):
        title(picture)
    return picture


def left_mark():
    """The first word, small."""
    picture = Picture("logo_left", *MARK_SIZE)
    with picture.group(transform="scale(0.242)"):
        haunt(picture)
    return picture


def right_mark():
    """The second word, small, on the same base line."""
    picture = Picture("logo_right", *MARK_SIZE)
    with picture.group(transform="translate(0 4) scale(0.256)"):
        dash(picture)
    return picture


def icon():
    """The ghost before the full moon."""
    picture = Picture("icon", 512, 512)
    tile = rounded_box(14, 14, 498, 498, 108)
    with picture.clip(tile):
        picture.fill(tile, picture.linear(NIGHT, "#5B3FA6", "#B0569E"))
        stars(picture, 50, 2.6, random.Random(3))
        picture.glow(256, 240, 290, 290, "#FFC95E", 0.7)
        picture.fill(ellipse(256, 240, 188), picture.radial("#FFE9A6", "#FFC95E", "#FF9440"))
        bat(picture, 410, 92, 56, 16)
        pose = ghost.REST.but(mouth=1, left_limb=1, right_limb=0.5, brows=0.6, tilt=-6)
        paint(picture, posed(ghost, pose, 252, 492, size=1.52, line_weight=1.7))
    picture.outline(tile, 10, INK, swell=0.1)
    return picture


for mark in (splash, left_mark, right_mark, icon):
    mark().save()
