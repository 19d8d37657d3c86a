"""The small things on the castle's walls: windows, ivy, banners and bats."""

import math

from sketch import corner, ellipse, line, mirrored, mix, moved, rotated, scaled, shape, star
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, MOONLIGHT

FRAME_STONE = "#938AB0"


def arch(x, foot, width, height, lean=0):
    """A pointed arch standing on (x, foot)."""
    half = width / 2
    curve = shape(corner(-half * 0.92, 0), (-half, -height * 0.52), (-half * 0.66, -height * 0.83),
                  corner(0, -height), (half * 0.66, -height * 0.83), (half, -height * 0.52), corner(half * 0.92, 0))
    return moved(rotated(curve, lean), x, foot)


def lamplit(picture):
    """The paint of a pane with a lamp behind it."""
    return picture.radial(CREAM, LAMPLIGHT, EMBER, "#E0602E", centre=(0.45, 0.7), radius=0.85)


def window(picture, x, foot, width, height, lean=0, watched=False):
    """An arched window, lamplit; a `watched` one is dark, and two eyes look out of it."""
    with picture.group(transform=f"translate({x} {foot}) rotate({lean})"):
        if not watched:
            picture.glow(0, -height * 0.4, width * 1.7, height * 1.1, EMBER, 0.5)
        picture.fill(arch(0, 2, width + 15, height + 12), FRAME_STONE if watched else "#C79A88")
        pane = arch(0, 0, width, height)
        picture.fill(pane, "#150F2C" if watched else lamplit(picture), stroke=INK, stroke_width=3.5)
        if watched:
            for side in (-1, 1):
                picture.fill(ellipse(side * width * 0.19, -height * 0.42, width * 0.15, width * 0.21), "#EFFFD9")
                picture.fill(ellipse(side * width * 0.19 - 1.5, -height * 0.4, width * 0.07, width * 0.1), INK)
        elif width > 22:
            picture.stroke(line((0, 0), (1, -height / 2), (0, -height)), 4, "#4A2430", start=0.8, end=0.8)
            picture.stroke(line((-width / 2, -height * 0.46), (width / 2, -height * 0.5)), 4, "#4A2430", start=0.8)
        sill = line((-width * 0.66, 5), (0, 7), (width * 0.66, 5))
        picture.stroke(moved(sill, 2, 6), 8, INK, 0.45, 0.8, 0.8)
        picture.stroke(sill, 8, FRAME_STONE if watched else "#E3B592", None, 0.8, 0.8)


def clock(picture, x, y, radius):
    """A glowing clock that stands at five to midnight."""
    picture.glow(x, y, radius * 2.1, radius * 2.1, EMBER, 0.5)
    picture.form(ellipse(x, y, radius + 11, radius + 13, 5), "#B88F80", ink=0, depth=5)
    picture.fill(ellipse(x, y, radius, radius + 2, 5), picture.radial(CREAM, "#FFE39A", LAMPLIGHT, EMBER), stroke=INK,
                 stroke_width=4)
    picture.outline(ellipse(x, y, radius * 0.58), 1.6, "#B8602E", 0.7)
    for hour in range(12):
        tick = line((x, y - radius * 0.68), (x, y - radius * 0.88))
        picture.stroke(rotated(tick, hour * 30 + 5, (x, y)), 3 if hour % 3 else 5.5, "#4A2430", start=0.6, end=1)
    for degrees, reach in ((-32, 0.74), (4, 0.5)):
        hand = line((x, y + 8), (x + 2, y - radius * reach / 2), (x, y - radius * reach))
        picture.stroke(rotated(hand, degrees, (x, y)), 6.5, start=0.6)
    picture.fill(ellipse(x, y, 5.5), INK)


def ivy(picture, stem, rng, spread=26):
    """A climbing stem that sends out leafy shoots, shorter towards its end."""
    shoots = [stem]
    for index in range(2, len(stem) - 4, 6):
        (x, y), reach = stem[index], spread * (1.9 - 1.2 * index / len(stem)) * rng.uniform(0.6, 1.1)
        side = 1 if len(shoots) % 2 else -1
        shoots.append(line((x, y), (x + side * reach * 0.65, y - reach * 0.3), (x + side * reach, y - reach * 0.9)))
    for shoot in shoots:
        picture.stroke(shoot, 3.5, "#14233A", start=1)
    for shoot in shoots:
        for index, (x, y) in enumerate(shoot[::2]):
            size = rng.uniform(8, 12) * (1 - 0.8 * index / len(shoot))
            leaf = scaled(shape(corner(0, 1), (-0.8, -0.2), corner(0, -0.5), (0.8, -0.2)), size)
            picture.fill(moved(rotated(leaf, rng.uniform(-60, 60)), x + rng.uniform(-7, 7), y + rng.uniform(-5, 5)),
                         mix("#1F4E58", "#62B094", rng.random() * 0.85), stroke="#15283C", stroke_width=1)


def banner(picture, x, y):
    """A swallow-tailed banner with a golden bat, hanging from (x, y)."""
    with picture.group(transform=f"translate({x} {y})"):
        cloth = shape(corner(-25, 0), corner(25, 0), (24, 60), corner(31, 122), corner(5, 98), corner(-20, 126),
                      (-26, 60))
        picture.fill(moved(cloth, 6, 6), INK, 0.4)
        picture.form(cloth, "#8E3478", ink=0, depth=8)
        picture.outline(scaled(cloth, 0.78, 0.88, (0, 44)), 2, LAMPLIGHT, 0.7)
        bat(picture, 0, 42, 19, paint=LAMPLIGHT)
        picture.fill(star(1, 70, 8), LAMPLIGHT)
        picture.stroke(line((-33, 1), (33, -1)), 6, "#2E2040", start=1, end=1)


def pennant(picture, x, y, colour):
    """A long pennant on a pole planted at (x, y)."""
    cloth = shape(corner(0, -44), (20, -47), (40, -38), corner(66, -41), (44, -26), (22, -28), corner(0, -22))
    picture.form(moved(cloth, x, y), colour, ink=0, depth=4)
    picture.stroke(line((x, y + 6), (x, y - 48)), 4, "#2A2148", start=1, end=0.7)
    picture.fill(ellipse(x, y - 50, 4), LAMPLIGHT)


def bat(picture, x, y, size, tilt=0, paint="#171233"):
    """A bat with its wings spread, `size` from its middle to a wing tip."""
    wing = shape(corner(0, -4), (18, -12), corner(34, -34), (70, -30), corner(100, 0), (80, -4), corner(66, 14),
                 (50, 6), corner(36, 24), (20, 14), corner(0, 26))
    ear = shape(corner(1, -18), corner(15, -38), corner(15, -8))
    with picture.group(transform=f"translate({x} {y}) rotate({tilt}) scale({size / 100})"):
        for part in (wing, mirrored(wing), ear, mirrored(ear), ellipse(0, 3, 17, 26)):
            picture.fill(part, paint)
        for side in (-1, 1):
            picture.stroke(line((side * 34, -33), (side * 70, -29), (side * 98, -2)), 4, MOONLIGHT, 0.5)
            picture.fill(ellipse(side * 7, -7, 4, 5), LAMPLIGHT)


def spiral(x, y, radius, start, sweep):
    """A curl that winds inwards from the angle `start` through `sweep` degrees."""
    turns = ((math.radians(start + sweep * step / 40), radius * (1 - step / 50)) for step in range(41))
    return [(x + reach * math.cos(angle), y + reach * math.sin(angle)) for angle, reach in turns]
