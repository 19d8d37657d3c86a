"""Firs, a gnarled old tree and its owl."""

import math
import random

from castle._fittings import spiral
from castle._plan import HEIGHT
from sketch import corner, ellipse, ink_stroke, line, mirrored, mix, moved, shape
from sketch.palette import CREAM, INK, LAMPLIGHT

BARK = "#1A1534"
RIM = "#8E8FDA"


def _fir(picture, x, top, colour, rng):
    """A shaggy fir that reaches down to the foot of the picture."""
    lean = rng.uniform(-0.08, 0.08)
    for tier in reversed(range(round((HEIGHT - top) / 30))):
        y, half = top + tier * 30, min(17 + tier * 9, 66) * rng.uniform(0.85, 1.1)
        mid = x + lean * tier * 30
        boughs = shape(corner(mid, y - tier * 3), (mid + half * 0.45, y + 32), corner(mid + half, y + 50),
                       corner(mid + half * 0.4, y + 48), corner(mid, y + 58), corner(mid - half * 0.4, y + 48),
                       corner(mid - half, y + 52), (mid - half * 0.45, y + 32))
        picture.fill(moved(boughs, -1.5, -1.5), mix(colour, RIM, 0.3))
        picture.fill(boughs, colour)


def firs(picture, edge, side, top, rng):
    """Three ranks of firs that sink from the picture's outer `edge` towards the castle."""
    for rank, colour in enumerate(("#54499A", "#3A3678", "#26275A")):
        for index in range(8):
            x = edge - side * (index * 56 + rng.uniform(-16, 16) + rank * 14)
            _fir(picture, x, top + rank * 62 + index * 9 + rng.uniform(-30, 30), colour, rng)
        picture.glow(edge - side * 180, 1030, 320, 100, "#A58CD8", 0.4 - rank * 0.08)


def _twigs(limb, width, rng, depth=2):
    """The shapes of a limb and of all that grows from it."""
    shapes = [ink_stroke(limb, width, 1, 0.1)]
    for index, share in enumerate((0.45, 0.62, 0.8) if depth else ()):
        at = int(len(limb) * share)
        (x0, y0), (x, y) = limb[at - 1], limb[at]
        side = 1 if index % 2 else -1
        heading, reach, points = math.atan2(y - y0, x - x0) + side * 0.9, len(limb) * rng.uniform(0.4, 0.6), [(x, y)]
        for _ in range(3):
            x, y = x + reach * math.cos(heading), y + reach * math.sin(heading)
            points.append((x, y))
            heading += rng.uniform(-0.7, 0.7) - side * 0.25
        shapes += _twigs(line(*points), max(3, width * (1.1 - share) * 0.75), rng, depth - 1)
    return shapes


def _old_tree(picture, rng):
    """A bare, twisted tree with its roots at the origin."""
    trunk = shape(corner(-74, 10), (-36, -40), (-38, -130), (-24, -210), (-30, -270), (8, -286), (34, -240), (24, -150),
                  (32, -50), corner(84, 10))
    shapes = [trunk]
    for width, points in ((38, ((-6, -240), (-10, -320), (24, -380), (14, -446))),
                          (32, ((6, -236), (70, -290), (134, -304), (168, -400))),
                          (28, ((-10, -230), (-62, -280), (-84, -350), (-124, -390))),
                          (20, ((10, -160), (66, -192), (100, -184), (136, -206))),
                          (18, ((-20, -150), (-70, -180), (-124, -176)))):
        shapes += _twigs(line(*points), width, rng)
    shapes.append(ink_stroke(spiral(150, -402, 18, 0, -460), 4.5, 1, 0.3))
    for shift, paint in ((-2, RIM), (0, BARK)):
        for part in shapes:
            picture.fill(moved(part, shift, shift), paint)
    for x in (-24, -10, 6, 18):
        grain = line((x * 1.8, -10), (x + rng.uniform(-5, 5), -70), (x - 6, -140),
                     (x * 0.7 + 4, -rng.uniform(190, 260)))
        picture.stroke(grain, 3.5, "#3C3668", 0.8)


def _owl(picture, x, y):
    """A plump owl that perches on (x, y)."""
    with picture.group(transform=f"translate({x} {y})"):
        picture.form(shape((0, 2), (-22, -12), (-22, -40), corner(-23, -64), (-9, -55), (9, -55), corner(23, -64),
                           (22, -40), (22, -12)), "#54457C", ink=0, depth=6)
        picture.fill(ellipse(0, -14, 12, 14), "#9786B4")
        for eye in (ellipse(-10, -39, 9.5), mirrored(ellipse(-10, -39, 9.5))):
            picture.fill(eye, picture.radial(CREAM, LAMPLIGHT), stroke=INK, stroke_width=2)
        for eye_x in (-8, 12):
            picture.fill(ellipse(eye_x, -39, 4), INK)
        picture.fill(shape(corner(-4, -32), corner(4, -32), corner(0, -23)), LAMPLIGHT)


def left_woods(picture):
    """The woods on the left of the castle, in its frame."""
    firs(picture, 0, -1, 770, random.Random(3))
    with picture.group(transform="translate(136 1050)"):
        _old_tree(picture, random.Random(8))
        _owl(picture, 92, -306)


def right_woods(picture):
    """The woods on the right of the castle, in its frame."""
    firs(picture, 2048, 1, 780, random.Random(4))
    with picture.group(transform="translate(1944 1046) scale(-0.7 0.69)"):
        _old_tree(picture, random.Random(21))
