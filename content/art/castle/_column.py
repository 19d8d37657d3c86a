"""Bent, tapering bodies (towers, walls, roofs, chimneys) and the stone, shingles and light that cover them."""

import math
from dataclasses import dataclass

from sketch import darker, lerp, mix, shape
from sketch.palette import INK, MOONLIGHT


def bezier(values, share):
    """The value of a Bézier polynomial of any degree, given by its control values, at `share` (0 to 1)."""
    while len(values) > 1:
        values = [lerp(a, b, share) for a, b in zip(values, values[1:])]
    return values[0]


@dataclass
class Column:
    """A body whose surface is measured by u (-1 left to 1 right) and v (0 foot to 1 top)."""

    spine: tuple  # Bézier control points, foot first
    widths: tuple  # Bézier control values, foot first
    sag: float = 0.07  # how far a course droops in the middle, as a share of the width
    round: bool = True

    def width(self, v):
        """The width at a height."""
        return bezier(self.widths, v)

    def length(self):
        """The distance from foot to top."""
        return math.dist(self.spine[0], self.spine[-1])

    def at(self, u, v):
        """The place of a surface point."""
        xs, ys = zip(*self.spine)
        x, y = bezier(xs, v), bezier(ys, v)
        heading = math.atan2(bezier(xs, v + 0.01) - x, y - bezier(ys, v + 0.01))
        across = math.sin(max(-1, min(1, u)) * math.pi / 2) if self.round else u
        reach, droop = across * self.width(v) / 2, self.sag * self.width(v) * (1 - across * across)
        cos, sin = math.cos(heading), math.sin(heading)
        return x + reach * cos - droop * sin, y + reach * sin + droop * cos

    def course(self, v, left=-1, right=1):
        """The curve across the body at a height."""
        return [self.at(lerp(left, right, step / 24), v) for step in range(25)]

    def edge(self, u, low=0, high=1):
        """The curve up the body."""
        return [self.at(u, lerp(low, high, step / 32)) for step in range(33)]

    def patch(self, left=-1, right=1, low=0, high=1):
        """The closed curve round a part of the surface; by default, the silhouette."""
        return (self.course(low, left, right)[:-1] + self.edge(right, low, high)[:-1] +
                self.course(high, right, left)[:-1] + self.edge(left, high, low)[:-1])


def _weathered(colour, rng):
    return mix(colour, rng.choice((MOONLIGHT, INK, INK, "#B0708C", "#4F8C96")), rng.uniform(0, 0.24))


def _block(column, left, right, low, high, rng):
    """One uneven stone with worn corners."""
    outline = ((0.1, 0.1), (0.5, 0.05), (0.9, 0.1), (0.97, 0.5), (0.9, 0.9), (0.5, 0.96), (0.1, 0.9), (0.03, 0.5))
    return shape(*(column.at(lerp(left, right, a + rng.uniform(-0.025, 0.025)),
                             lerp(low, high, b + rng.uniform(-0.04, 0.04))) for a, b in outline))


def masonry(picture, column, colour, rng, course=25):
    """Builds a body of uneven blocks in courses about `course` high."""
    picture.fill(column.patch(), darker(colour, 0.3))
    rows = max(1, round(column.length() / course))
    for row in range(rows):
        low, high = row / rows, (row + 1) / rows
        pitch = course * (2.5 if column.round else 3.5) / column.width(low)
        left = -1
        while left < 1:
            right = left + pitch * rng.uniform(0.55, 1.35)
            right = 1 if right > 1 - pitch * 0.35 else right
            block = _block(column, left, right, low, high, rng)
            picture.fill(block, _weathered(colour, rng))
            if rng.random() < 0.45:
                ledge = block[len(block) // 2:len(block) * 4 // 5]
                picture.stroke(ledge, course * 0.11, MOONLIGHT, rng.uniform(0.15, 0.4))
            left = right


def shingles(picture, column, colour, rng, size=24):
    """Covers a roof with overlapping scales, eaves first."""
    picture.fill(column.patch(), darker(colour, 0.4))
    rows = round(column.length() / (size * 0.8))
    for row in range(rows):
        low, high = (row - 0.3) / rows, min(1, (row + 1.3) / rows)
        count = max(1, round(column.width(row / rows) / size * (1.2 if column.round else 0.9)))
        for index in range(-(row % 2), count):
            left, right = (max(-1, min(1, 2 * (index + side + row % 2 / 2) / count - 1)) for side in (0, 1))
            tip = low + rng.uniform(-0.16, 0.16) / rows
            waist, middle = lerp(tip, high, 0.28), (left + right) / 2
            scale = shape((*column.at(left, high), True), column.at(left, waist), column.at(middle, tip),
                          column.at(right, waist), (*column.at(right, high), True))
            picture.fill(scale, _weathered(colour, rng), stroke=darker(colour, 0.6), stroke_width=1.6,
                         stroke_linejoin="round")


def moonlit(picture, column, eaves=0.0):
    """Models a body: a shadow side, a cool rim, and the shadow of whatever overhangs its top share `eaves`."""
    for step in range(9):
        start = lerp(-0.25, 0.6, step / 8) if column.round else lerp(0.1, 0.92, step / 8)
        picture.fill(column.patch(left=start), "#17123A", 0.115 if column.round else 0.045)
    for step in range(4):
        picture.fill(column.patch(right=(-0.3 if column.round else -0.7) - step * 0.08), MOONLIGHT, 0.055)
    for step in range(4 if eaves else 0):
        picture.fill(column.patch(low=1 - eaves * (1 - step * 0.17)), "#17123A", 0.17)
    picture.stroke(column.edge(-0.86 if column.round else -0.99, 0.02, 1 - eaves), 4.5, "#D5DEFF", 0.7)


def battlements(picture, column, colour, rng, count, rise=26):
    """Sets a row of crooked merlons on top of a body."""
    for index in range(count):
        left, right = (2 * (2 * index + side) / (2 * count - 1) - 1 for side in (-0.15, 1.15))
        top = 1 + rise * rng.uniform(1, 1.3) / column.length()
        left, right, foot = max(left, -1), min(right, 1), 1 - 3 / column.length()
        merlon = column.patch(left, right, foot, top)
        tone = darker(_weathered(colour, rng), 0.35 * index / count)
        picture.fill(merlon, tone, stroke=darker(tone, 0.6), stroke_width=2.5, stroke_linejoin="round")
        picture.fill(column.patch(lerp(left, right, 0.78), right, foot, top), INK, 0.3)
        picture.stroke(column.course(top, left, right), 4, "#D5DEFF", 0.65)
