"""The actors of the sky: the moon, the lightning and the ghost that it shows."""

import random

from figures import _ghost as ghost
from figures._cast import posed
from figures._drawing import Solid
from figures._painter import paint, paint_silhouette
from sketch import Picture, ink_stroke, lerp, star
from sketch.palette import SPIRIT
from start._moon import HALO_RADIUS, dozing_moon


def moon():
    """The moon, nodding a little."""
    picture = Picture("moon", 2 * HALO_RADIUS, 2 * HALO_RADIUS)
    with picture.group(transform=f"translate({HALO_RADIUS} {HALO_RADIUS}) rotate(-8)"):
        dozing_moon(picture)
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
    knees = ((250, -20), (350, 330), (270, 620), (440, 880), (400, 1100), (290, 1490))
    trunk = [point for start, end in zip(knees, knees[1:]) for point in zigzag(start, end, rng, 3)[:-1]]
    fork_ends = {6: (130, 520), 11: (520, 690), 20: (170, 1010), 26: (590, 1160), 33: (500, 1380)}
    forks = [(zigzag(trunk[start], end, rng, 3), 7) for start, end in fork_ends.items()]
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
