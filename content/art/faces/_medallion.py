"""What the eight portraits share: the medallion they look out of, and their shoulders. The origin is its middle."""

from figures._drawing import Material
from sketch import arc, corner, ellipse, lighter, line, palette, star

RADIUS = 118
BRASS = Material("#FFE9A6", "#E8AE4E", "#A86B38")


def medallion(drawing, colour):
    """Draws a brass ring round a starry ground."""
    ground = ellipse(0, 0, RADIUS)
    drawing.solid(BRASS, ellipse(0, 0, RADIUS + 13), ink=6, depth=6)
    drawing.gleam(arc(0, 0, RADIUS + 8, RADIUS + 8, 150, 200), 4, 0.8)
    drawing.solid(Material.of(colour), ground, ink=4, depth=0)
    with drawing.within(ground):
        drawing.colour(ellipse(0, 0, 92), lighter(colour, 0.55), 0.8, 18)
        for x, y, radius in ((-98, 38, 8), (100, 30, 6), (-84, -62, 6), (88, -58, 8)):
            drawing.colour(star(x, y, radius), palette.CREAM, 0.8)


def shoulders(drawing, material):
    """Draws the top of a body, cut off by the ring, and hands its curve."""
    hem = arc(0, 0, RADIUS, RADIUS, 42, 138)
    body = hem + line(hem[-1], (-56, 56), (0, 44), (56, 56), corner(*hem[0]))[1:-1]
    drawing.solid(material, body, ink=5, depth=9)
    with drawing.within(body):
        drawing.shade(ellipse(4, 72, 62, 24), 0.35, 3)
    return body


def sides(drawing):
    """Yields -1 and 1; what is drawn meanwhile is mirrored for -1, so only the right half need be described."""
    for side in (-1, 1):
        with drawing.at(0, 0, sx=side):
            yield side
