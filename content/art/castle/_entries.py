"""The three ways into a game: the door and the two chimneys. They can be touched, so they are inked."""

import random

from castle._column import Column, masonry, moonlit
from castle._fittings import arch, spiral
from castle._plan import DOOR_X, THRESHOLD_Y
from sketch import arc, corner, darker, ellipse, lerp, line, lighter, mix, moved, shape
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, SPIRIT, WOOD, WOOD_DARK

BRICK = "#CC7458"
DOORWAY = arch(DOOR_X, THRESHOLD_Y, 164, 188)
RIGHT_CHIMNEY = Column(((1268, 474), (1246, 330), (1298, 206)), (104, 56, 88), 0.06)
LEFT_CHIMNEY = Column(((800, 474), (816, 380), (783, 286)), (96, 58, 80), 0.06)


def mouth(chimney):
    """Where a chimney's smoke comes out."""
    return chimney.at(0, 1 + 50 / chimney.length())


def _iron_band(picture, stack, height):
    """The riveted hoop that keeps an old chimney together."""
    picture.stroke(stack.course(height), 14, start=1, end=1)
    picture.stroke(stack.course(height, -0.8, 0.5), 6, "#6A6290", start=0.8)
    for u in (-0.45, 0, 0.45):
        picture.fill(ellipse(*stack.at(u, height), 3), LAMPLIGHT)


def chimney(picture, stack, lit=False):
    """A crooked brick chimney with a stone collar and a flared pot; a `lit` one glows with spirit light."""
    rng = random.Random(stack.length())
    brick = "#9CF5BE" if lit else BRICK
    masonry(picture, stack, brick, rng, course=21)
    moonlit(picture, stack, eaves=0.1)
    picture.outline(stack.patch(), 6)
    top, step = stack.width(1), 1 / stack.length()
    pot = Column((stack.at(0, 1 + 18 * step), mouth(stack)), (top * 0.72, top * 0.55, top * 0.9), 0.1)
    collar = Column((stack.at(0, 1 - 2 * step), stack.at(0, 1 + 22 * step)), (top + 18, top + 30), 0.06)
    footing = Column((stack.at(0, -8 * step), stack.at(0, 26 * step)), (stack.width(0) + 22, stack.width(0) + 6), 0.08)
    _iron_band(picture, stack, 0.56)
    picture.form(pot.patch(), lighter(brick, 0.15), ink=5, depth=8)
    for ring in (footing, collar):
        masonry(picture, ring, "#C8FFE0" if lit else "#A59CC0", rng, course=24)
        moonlit(picture, ring)
        picture.outline(ring.patch(), 5.5)
    rim = ellipse(*mouth(stack), top * 0.47, 8, (stack.spine[2][0] - stack.spine[1][0]) * 0.45)
    picture.fill(rim, picture.radial("#F0FFF4", SPIRIT, "#2FA878"))
    picture.outline(rim, 5)


def wisp(picture, x, y, height, opacity=1.0):
    """A curl of spirit smoke that rises from (x, y)."""
    with picture.group(transform=f"translate({x} {y}) scale({height / 100})", opacity=opacity):
        smoke = shape(corner(-20, 0), (-27, -22), (-12, -48), (-16, -72), (4, -95), (28, -92), corner(31, -74),
                      (20, -81), (10, -70), (27, -42), (28, -18), corner(20, 2))
        picture.fill(smoke, picture.linear((0, SPIRIT, 0.55), (0.6, SPIRIT, 0.9), (1, "#E6FFF0", 1)))
        picture.stroke(line((-4, -4), (-6, -22), (4, -44), (-3, -70)), 12, "#F2FFF6", 0.7)
        for dx, dy, radius in ((-34, -58, 4.5), (42, -52, 3.5), (-27, -88, 2.6)):
            picture.fill(ellipse(dx, dy, radius), "#C9FFE0", 0.9)


def _surround(picture, colour):
    """The ring of wedge stones round the doorway, with its keystone."""
    outer = arch(DOOR_X, THRESHOLD_Y, 222, 216)
    picture.form(outer, colour, ink=6, depth=7)
    with picture.clip(outer):
        for x, y in arc(0, 0, 1, 1, 180, 360)[1:-1]:
            if abs(x) > 0.15:
                joint = line((x * 60, y * 60), (x * 170, y * 170))
                picture.stroke(moved(joint, DOOR_X, 868), 3, INK, 0.6, 1, 1)
        for y in (876, 908):
            picture.stroke(line((DOOR_X - 120, y), (DOOR_X + 120, y + 2)), 3, INK, 0.6, 1, 1)


def _keystone(picture, colour):
    stone = shape(corner(-21, 718), (0, 716), corner(21, 718), corner(13, 760), corner(-13, 760))
    picture.form(moved(stone, DOOR_X, 0), lighter(colour, 0.15), ink=5, depth=5)


def _leaves(picture, rng):
    """The two plank leaves with their hinges and rings, and the light that leaks between them."""
    for index in range(8):
        left = DOOR_X - 84 + index * 21
        plank = [(left, 740), (left + 21, 740), (left + 21, 940), (left, 940)]
        tone = mix(WOOD, rng.choice((EMBER, WOOD_DARK)), rng.uniform(0.05, 0.3))
        picture.fill(plank, picture.linear(darker(tone, 0.35), tone, lighter(tone, 0.1)), stroke=WOOD_DARK,
                     stroke_width=2.5)
        for _ in range(3):
            x, y = left + rng.uniform(5, 16), rng.uniform(760, 900)
            picture.stroke(line((x, y), (x + rng.uniform(-3, 3), y + 20), (x, y + 44)), 1.8, WOOD_DARK, 0.55)
    for side in (-1, 1):
        for y in (822, 908):
            picture.stroke(line((DOOR_X + side * 84, y), (DOOR_X + side * 34, y - 2)), 12, "#30243F", start=1, end=0.5)
            picture.stroke(spiral(DOOR_X + side * 36, y - 11, 9, 90, side * 400), 4.5, "#30243F", start=1)
            for reach in (72, 56):
                picture.fill(ellipse(DOOR_X + side * reach, y - 1, 2.4), "#C9B8C8")
        picture.outline(ellipse(DOOR_X + side * 21, 868, 11, 12), 8)
        picture.outline(ellipse(DOOR_X + side * 21, 868, 11, 12), 4, LAMPLIGHT)
        picture.fill(ellipse(DOOR_X + side * 21, 856, 5), LAMPLIGHT, stroke=INK, stroke_width=2)
    picture.crescent(DOORWAY, 7, 12, INK, 0.45)
    picture.glow(DOOR_X, 880, 20, 130, LAMPLIGHT, 0.55)
    picture.stroke(line((DOOR_X, 940), (DOOR_X + 1, 850), (DOOR_X, 756)), 5, "#FFE9A8", start=1)


def _open_leaves(picture):
    """The leaves swung inwards on a blaze of light."""
    picture.fill(DOORWAY, picture.radial("#FFFFFF", CREAM, LAMPLIGHT, EMBER, centre=(0.5, 0.75), radius=0.8))
    for side in (-1, 1):
        hinge, edge = DOOR_X + side * 86, DOOR_X + side * 52
        picture.fill([(hinge, 760), (edge, 790), (edge, 922), (hinge, 940)], "#B9713A", stroke=INK, stroke_width=4)
        for share in (0.35, 0.7):
            x = lerp(hinge, edge, share)
            picture.stroke(line((x, 785), (x, 928)), 2.5, WOOD_DARK, 0.7)


def door(picture, lit=False):
    """The great door, shut, or standing open when it is `lit`."""
    stone = "#F0CFA0" if lit else "#A396B4"
    _surround(picture, stone)
    with picture.clip(DOORWAY):
        if lit:
            _open_leaves(picture)
        else:
            _leaves(picture, random.Random(5))
    picture.outline(DOORWAY, 6)
    _keystone(picture, stone)
