"""The actors of the sky: the moon, the lightning and the ghost that it shows."""

import random

from figures import _ghost as ghost
from figures._cast import posed
from figures._drawing import Solid
from figures._painter import paint, paint_silhouette
from sketch import Picture, blob, ellipse, ink_stroke, lerp, line, star
from sketch.palette import CREAM, MOONLIGHT, SPIRIT

MOON_SIZE = 500  # any larger, and its halo would still show when it is taken off the stage


def moon():
    """A dozing full moon in its halo."""
    picture, rng = Picture("moon", MOON_SIZE, MOON_SIZE), random.Random(6)
    with picture.group(transform=f"translate({MOON_SIZE / 2} {MOON_SIZE / 2}) rotate(-8)"):
        halo = picture.radial((0.5, "#E4E4FF", 0.6), (0.62, MOONLIGHT, 0.3), (0.8, "#8E8FDA", 0.09), (1, "#8E8FDA", 0))
        picture.fill(ellipse(0, 0, MOON_SIZE / 2), halo)
        disc = blob(0, 0, 136, 136, rng, 0.008, 12)
        picture.fill(disc, picture.radial("#FFFDF0", CREAM, "#F3DFB4", centre=(0.4, 0.36), radius=0.7))
        with picture.clip(disc):
            for x, y, radius in ((-70, -76, 24), (52, -88, 17), (102, -30, 22), (84, 82, 25), (-22, 110, 15),
                                 (-112, 4, 13), (-12, -104, 9), (-84, 78, 11), (34, 104, 7)):
                crater = blob(x, y, radius, radius * 0.88, rng, 0.08)
                picture.fill(crater, "#E3CDA8", 0.55)
                picture.crescent(crater, 3, 4, "#BFA596", 0.5)
        picture.crescent(disc, -18, -12, "#B7A0C0", 0.3)
        for x in (-50, 34):
            picture.glow(x * 1.3, 32, 30, 20, "#FF9E9E", 0.5)
            picture.stroke(line((x - 23, -10), (x, 4), (x + 23, -10)), 7, "#8A6C84")
        picture.stroke(line((-34, 44), (-8, 58), (20, 42)), 6.5, "#8A6C84")
    return picture


def zigzag(start, end, rng, depth=4):
    """A jagged way from one point to another."""
    if not depth:
        return [start, end]
    reach = abs(end[1] - start[1]) * 0.2
    knee = (lerp(start[0], end[0], 0.5) + rng.uniform(-reach, reach), lerp(start[1], end[1], rng.uniform(0.4, 0.6)))
    return zigzag(start, knee, rng, depth - 1)[:-1] + zigzag(knee, end, rng, depth - 1)


def lightning():
    """A forked bolt that strikes behind the right towers. A wide screen shows it from y 748 down."""
    picture, rng = Picture("storm_light", 640, 1500), random.Random(4)
    knees = ((250, -20), (350, 330), (270, 620), (440, 880), (380, 1080), (470, 1470))
    trunk = [point for start, end in zip(knees, knees[1:]) for point in zigzag(start, end, rng, 3)[:-1]]
    forks = [(zigzag(trunk[at], end, rng, 3), 7)
             for at, end in ((6, (130, 520)), (11, (520, 690)), (20, (170, 1010)), (26, (590, 1160)), (33, (300, 1300)))]
    for x, y in knees[1:-1]:
        picture.glow(lerp(x, 320, 0.8), y, 290, 330, "#A9B4FF", 0.3)
    bolts = [(trunk, 15), *forks]
    with picture.group(filter=picture.blur(11)):
        for way, width in bolts:
            picture.fill(ink_stroke(way, width * 2.8, 1, 0.4), "#B9B0FF")
    for way, width in bolts:
        picture.fill(ink_stroke(way, width, 1, 0.15), "#FFFFFF")
    return picture


def apparition():
    """The ghost, huge and shining, in the middle of its "boo"."""
    picture = Picture("ghost_boo", 520, 500)
    pose = ghost.REST.but(stretch=1.04, mouth=1.35, smile=0.3, brows=1, look_x=-1, look_y=0.5, left_limb=1.2,
                          right_limb=1.2, flourish=1, lean=-14, tilt=-9)
    marks = posed(ghost, pose, 268, 446, size=1.34, line_weight=0.8)
    for colour, spread, blur in ((SPIRIT, 12, 14), ("#FFFFFF", 4, 4)):
        with picture.group(filter=picture.blur(blur), opacity=0.8):
            for solid in (mark for mark in marks if isinstance(mark, Solid)):
                paint_silhouette(picture, solid, colour, spread)
    paint(picture, marks)
    for x, y, radius in ((52, 110, 18), (452, 96, 13), (60, 370, 12), (104, 54, 9)):
        picture.fill(star(x, y, radius), "#E6FFF0")
    return picture


for actor in (moon, lightning, apparition):
    actor().save()
