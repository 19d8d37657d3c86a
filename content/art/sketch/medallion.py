"""The round brass-rimmed button that the menus and the table share, and the signs that both put on it."""

import math
from contextlib import contextmanager

from .curves import arc, corner, ellipse, line, moved, rotated, shape, star
from .ink import ink_stroke
from .palette import CREAM, INK, darker, lighter, mix
from .picture import Picture

SIZE = 184
FACE_RADIUS = 67

BRASS = "#E9A93F"
BRASS_LIGHT = "#FFE9A6"
BRASS_DARK = "#9A5426"

PLUM = "#6B43B5"
MOSS = "#2FA36B"
BERRY = "#C23F6B"
TEAL = "#2A86B0"
PUMPKIN = "#F07F26"
SLATE = "#4E4868"


def polygon(*points):
    """A closed curve with a sharp turn at every point."""
    return shape(*(corner(*point) for point in points))


def rounded_box(left, top, right, bottom, radius):
    """A closed box with round corners."""
    turns = (arc(right - radius, top + radius, radius, radius, -90, 0),
             arc(right - radius, bottom - radius, radius, radius, 0, 90),
             arc(left + radius, bottom - radius, radius, radius, 90, 180),
             arc(left + radius, top + radius, radius, radius, 180, 270))
    curve = []
    for turn, following in zip(turns, turns[1:] + turns[:1]):
        curve += turn + line(turn[-1], following[0])[1:-1]
    return curve


def polar(radius, degrees):
    """The point at a distance from the origin; 0 degrees is right and 90 down."""
    return radius * math.cos(math.radians(degrees)), radius * math.sin(math.radians(degrees))


def scalloped(radius, depth, lobes):
    """A circle round the origin with a wavy edge."""
    return [polar(radius + depth * math.cos(math.radians(lobes * (angle + 90))), angle) for angle in range(0, 360, 2)]


def bar(*points, width):
    """A brush stroke with blunt round ends."""
    return ink_stroke(line(*points), width, 0.88, 0.88)


def brass(picture):
    """The paint of polished brass lit from the upper left."""
    return picture.linear((0, BRASS_LIGHT), (0.3, "#FFC95E"), (0.65, BRASS), (1, BRASS_DARK), start=(0.25, 0),
                          end=(0.75, 1))


def rivet(picture, x, y, radius):
    """Paints a small brass stud."""
    picture.fill(ellipse(x + radius * 0.2, y + radius * 0.3, radius * 1.2), darker(BRASS_DARK))
    picture.fill(ellipse(x, y, radius), picture.radial(CREAM, BRASS, centre=(0.35, 0.3), radius=0.7))


def emblem(picture, *curves, colour=CREAM, ink=9):
    """Paints the curves as one raised, outlined sign."""
    for curve in curves:
        picture.outline(curve, ink)
        picture.fill(moved(curve, 1, ink * 0.6), INK)
    paint = picture.linear(lighter(colour, 0.45), colour, mix(colour, BRASS, 0.18), start=(-20, -50), end=(20, 55),
                           absolute=True)
    for curve in curves:
        picture.fill(curve, mix(colour, "#A2563F", 0.42))
    for window in curves:
        with picture.clip(window):
            for curve in curves:
                picture.fill(moved(curve, -2, -3.5), paint)


def twinkle(picture, x, y, radius, colour=CREAM):
    """Paints a little star with a halo."""
    picture.glow(x, y, radius * 1.4, radius * 1.4, colour, 0.45)
    picture.fill(star(x, y, radius, waist=0.26), colour)


@contextmanager
def centred(name, width, height=None, scale=1):
    """A picture whose origin is its middle, saved when the `with` ends."""
    picture = Picture(name, width, height or width)
    with picture.group(transform=f"translate({picture.width / 2} {picture.height / 2}) scale({scale:.4f})"):
        yield picture
    picture.save()


@contextmanager
def medallion(name, enamel=PLUM, size=SIZE):
    """A finished round button. Its sign is painted inside the `with`, within about 52 units of the origin."""
    with centred(name, size, scale=size / SIZE) as picture:
        rim(picture)
        face(picture, enamel)
        yield picture


def rim(picture):
    """Paints the button's shadow and its scalloped brass rim."""
    edge = scalloped(81.5, 1.7, 12)
    picture.fill(ellipse(1, 4, 88), picture.radial((0.88, INK, 0.6), (1, INK, 0)))
    picture.fill(edge, brass(picture))
    picture.crescent(edge, -3, -5, BRASS_DARK, 0.6)
    picture.stroke(arc(0, 0, 76.5, 76.5, 190, 262), 3.4, "#FFFFFF", 0.85)
    for angle in range(30, 390, 60):
        rivet(picture, *polar(75, angle), 2.9)
    picture.outline(edge, 5.2)


def face(picture, enamel):
    """Paints the domed enamel inside the rim."""
    disc = ellipse(0, 0, FACE_RADIUS)
    picture.fill(disc, picture.radial(lighter(enamel, 0.22), enamel, darker(enamel, 0.55), centre=(0.42, 0.36),
                                      radius=0.72))
    picture.stroke(arc(0, 0, 59, 59, 15, 110), 6, lighter(enamel, 0.4), 0.5, 0.05, 0.05)
    glaze(picture)


def glaze(picture):
    """Paints the rim's shadow, the shine and the ink line over a face."""
    disc = ellipse(0, 0, FACE_RADIUS)
    picture.crescent(disc, 3, 6, INK, 0.3)
    picture.stroke(arc(0, 0, 56, 56, 198, 246), 6, "#FFFFFF", 0.45, 0.2, 0.4)
    picture.outline(disc, 4.2, swell=-0.3)


def tick():
    """The curves of a tick."""
    return (ink_stroke(line((-34, 2), (-22, 14), (-11, 29)), 22, 0.8, 0.9),
            ink_stroke(line((-11, 29), (9, -4), (36, -30)), 22, 0.9, 0.6))


def arrow_head(x, y, degrees, size):
    """A barbed arrow head whose base is at (x, y), pointing `degrees` clockwise from the right."""
    head = shape(corner(size * 1.1, 0), (size * 0.5, size * 0.52), corner(-size * 0.2, size * 0.92), (-size * 0.05, 0),
                 corner(-size * 0.2, -size * 0.92), (size * 0.5, -size * 0.52))
    return moved(rotated(head, degrees), x, y)


def turning_arrow(radius, start, end, width, head):
    """The curves of an arrow that runs clockwise round the origin."""
    return ink_stroke(arc(0, 0, radius, radius, start, end), width, 0.5, 1), arrow_head(*polar(radius, end), end + 97,
                                                                                         head)
