"""The moon."""

import random

from sketch import blob, ellipse, line
from sketch.palette import CREAM, MOONLIGHT

HALO_RADIUS = 250  # any larger, and the halo would still show when the game takes the moon off the stage


def dozing_moon(picture):
    """Paints a dozing full moon in its halo, round the origin."""
    rng = random.Random(6)
    halo = picture.radial((0.54, "#E4E4FF", 0.6), (0.63, MOONLIGHT, 0.34), (0.75, "#8E8FDA", 0.17),
                          (0.88, "#8E8FDA", 0.05), (1, "#8E8FDA", 0), centre=(0, 0), radius=HALO_RADIUS, absolute=True)
    picture.fill(ellipse(0, 0, HALO_RADIUS), halo)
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
