"""The parchment behind hints and notices. It is stretched whole, so its rolls keep to the outer twelfth."""

import random

from sketch import Picture, arc, blob, corner, ellipse, line, mirrored, shape
from sketch.palette import CREAM, INK, PARCHMENT, WOOD, darker

WIDTH, HEIGHT = 720, 340
PAPER = "#F6E4B8"
STAIN = "#C08F4E"


def sheet_outline():
    """The sheet, with sagging edges and a few nicks."""
    return shape(corner(30, 17), (110, 13), corner(176, 16), corner(186, 27), corner(193, 16), (330, 11), (470, 16),
                 corner(566, 12), corner(571, 21), corner(582, 12), corner(690, 17), corner(690, 321), (600, 326),
                 corner(506, 322), corner(497, 311), corner(489, 323), (360, 328), (230, 322), corner(134, 326),
                 corner(128, 317), corner(118, 326), corner(30, 321))


def sheet(picture, rng):
    """Paints the paper with its stains and fibres."""
    outline = sheet_outline()
    picture.fill(outline, picture.radial((0, CREAM), (0.6, PAPER), (1, PARCHMENT), radius=0.66))
    with picture.clip(outline):
        with picture.group(filter=picture.blur(7)):
            picture.outline(outline, 22, STAIN, 0.55)
            for _ in range(12):
                x, y = rng.uniform(60, WIDTH - 60), rng.choice((rng.uniform(20, 70), rng.uniform(270, 320)))
                picture.fill(blob(x, y, rng.uniform(18, 55), rng.uniform(10, 24), rng, 0.3), STAIN, 0.16)
            for x in (52, WIDTH - 52):
                picture.fill(ellipse(x, HEIGHT / 2, 12, 190), WOOD, 0.5)
        for _ in range(60):
            x, y = rng.uniform(50, WIDTH - 80), rng.uniform(24, HEIGHT - 24)
            picture.stroke(line((x, y), (x + rng.uniform(10, 40), y + rng.uniform(-2, 2))), 1.6, STAIN, 0.17)
    picture.outline(outline, 6)


def roll(picture, place):
    """Paints one rolled end; `place` moves a curve of the left end to where it belongs."""
    body = place(shape(corner(6, 18), (28, 5), corner(50, 16), (47, 170), corner(51, 322), (28, 335), corner(6, 321),
                       (10, 170)))
    picture.fill(body, picture.linear(STAIN, CREAM, PAPER, PARCHMENT, darker(STAIN, 0.15), end=(1, 0)))
    for y, reach in ((92, 18), (104, 11), (236, 15), (268, 21)):
        picture.stroke(place(line((9, y), (9 + reach / 2, y + 3), (9 + reach, y + 4))), 2.5, WOOD, 0.6, start=1)
    picture.fill(place(ellipse(28, 17, 21, 11)), STAIN)
    picture.stroke(place(arc(28, 17, 21, 11, 0, 180) + arc(23, 17, 15, 6, 190, 350) + arc(29, 17, 8, 4, 10, 180)), 4,
                   INK, start=1, end=0.6)
    picture.outline(body, 6)


def main():
    """Writes the scroll."""
    picture = Picture("scroll", WIDTH, HEIGHT)
    sheet(picture, random.Random(7))
    roll(picture, lambda curve: curve)
    roll(picture, lambda curve: mirrored(curve, WIDTH / 2))
    picture.save()


if __name__ == "__main__":
    main()
