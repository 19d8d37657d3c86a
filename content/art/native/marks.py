"""What is shown before the textures are loaded: the splash, the two marks beside the spinner, the spinner's bead and
ghost, and the window's icon."""

import math
import random

from castle._buildings import buildings
from castle._fittings import bat
from castle._grounds import grounds, pumpkin, tuft
from castle._plan import DOOR_X
from clouds._cumulus import cloud
from figures import _ghost as ghost
from figures._cast import posed
from figures._painter import paint
from sketch import Picture, blob, ellipse, line, mix, moved, star
from sketch.medallion import rounded_box
from sketch.palette import CREAM, INK, MOONLIGHT, NIGHT, NIGHT_DEEP
from start._moon import dozing_moon
from start._woods import firs, left_woods, right_woods
from title._lettering import DASH_OFFSET, DASH_SIZE, dash, haunt, title
from title._spark import flying_ghost, spark

MARK_SIZE = (340, 136)  # an upright screen has 356 units on each side of the spinner


def stars(picture, count, size, rng):
    """Stars all over a square picture."""
    for index in range(count):
        x, y, opacity = rng.uniform(0, picture.width), rng.uniform(0, picture.height), round(rng.uniform(0.2, 0.9), 2)
        picture.fill(ellipse(x, y, size * rng.uniform(0.4, 1)) if index % 9 else star(x, y, size * 5), CREAM, opacity)


def _castle_on_its_hill(picture):
    """The castle between its woods, in its own frame, with dark slopes that run on to both sides."""
    rng = random.Random(13)
    for edge, side in ((-660, -1), (-300, -1), (2708, 1), (2348, 1)):
        firs(picture, edge, side, 720, rng)
    left_woods(picture)
    right_woods(picture)
    buildings(picture, rng)
    grounds(picture, rng)
    slopes = line((-900, 960), (-300, 1010), (60, 1030), (500, 1096), (1024, 1110), (1550, 1096), (1990, 1030),
                  (2350, 1010), (2950, 960))
    picture.fill(slopes + [(2950, 2000), (-900, 2000)], picture.linear((0.15, "#100F2A"), (0.7, "#05050F")))
    for x, y in slopes[::5]:
        if abs(x - DOOR_X) > 220:
            tuft(picture, x, y + 4, rng.uniform(12, 30), "#100F2A", rng)


def _garden_path(picture):
    """Stepping stones and pumpkins that lead to the castle, where an upright screen has room for them."""
    rng = random.Random(2)
    for step in range(7):
        x, y, half = 1030 + 70 * math.sin(step * 0.9), 1630 + step * 30 + step * step * 5.5, 62 + step * 9
        for place in (-1, 0, 1) if step % 2 else (-0.5, 0.5):
            stone = blob(x + place * half * 1.35, y + rng.uniform(-4, 4), half * 0.6, 11 + step * 4, rng, 0.14)
            picture.fill(moved(stone, 0, 5 + step), mix("#2A2550", "#0C0B1E", step / 7))
            picture.fill(stone, mix("#5A5288", "#1A1836", step / 7))
            picture.crescent(stone, 1, 3, MOONLIGHT, 0.3 - step * 0.035)
    for x, y, size, tilt in ((700, 1800, 62, -7), (1430, 1900, 84, 8)):
        pumpkin(picture, x, y, size, tilt)
        for _ in range(9):
            tuft(picture, x + rng.uniform(-1.5, 1.5) * size, y + 8, size * 0.4, "#0A091C", rng)


def splash():
    """The title over the castle. Every screen shows the middle 1152 square."""
    picture, rng = Picture("splash", 2048, 2048), random.Random(1)
    picture.fill([(0, 0), (2048, 0), (2048, 2048), (0, 2048)],
                 picture.linear((0, NIGHT_DEEP), (0.38, NIGHT), (0.55, "#433D92"), (0.66, "#8059B4"),
                                (0.75, "#E08CA8")))
    stars(picture, 380, 2.2, rng)
    with picture.group(transform="translate(1790 720) rotate(-8)"):
        dozing_moon(picture)
    for x, y, half in ((300, 860, 280), (1760, 900, 220), (560, 1190, 220), (1500, 1230, 200), (1100, 250, 300)):
        cloud(picture, x, y, half, half * 0.45, ("#6E68B8", "#433D8C"), rng, 0.75)
    with picture.group(transform="translate(389 920) scale(0.62)"):
        _castle_on_its_hill(picture)
    _garden_path(picture)
    for x, y, size, tilt in ((1500, 590, 44, 12), (420, 1030, 36, -14), (340, 1090, 24, 8)):
        bat(picture, x, y, size, tilt)
    scale = 1040 / (DASH_OFFSET[0] + DASH_SIZE[0])
    with picture.group(transform=f"translate(484 490) scale({scale:.4f})"):
        title(picture)
    return picture


def left_mark():
    """The first word, small."""
    picture = Picture("logo_left", *MARK_SIZE)
    with picture.group(transform="scale(0.237)"):
        haunt(picture)
    return picture


def right_mark():
    """The second word, small, on the same base line."""
    picture = Picture("logo_right", *MARK_SIZE)
    with picture.group(transform="translate(0 4) scale(0.254)"):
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
        bat(picture, 100, 96, 52, -20)
        pose = ghost.REST.but(mouth=1, left_limb=1, right_limb=0.5, brows=0.6, tilt=-6)
        paint(picture, posed(ghost, pose, 252, 492, size=1.52, line_weight=1.7))
    picture.outline(tile, 10, INK, swell=0.1)
    return picture


for mark in (splash, left_mark, right_mark, icon, lambda: spark("loader_dot"), lambda: flying_ghost("loader_ghost")):
    mark().save()
