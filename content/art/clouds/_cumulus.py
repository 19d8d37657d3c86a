"""Heaped, moonlit clouds that wrap round a picture's sides."""

import math

from sketch import bounds, mix
from sketch.palette import MOONLIGHT


def wrapped(picture):
    """The shifts at which a thing must be repeated to run out on one side and in on the other."""
    return (-picture.width, 0, picture.width)


def _silhouette(puffs):
    """The closed curve round a row of overlapping ellipses, each (x, y, rx, ry)."""
    top, bottom = [], []
    for x in range(int(min(p[0] - p[2] for p in puffs)), int(max(p[0] + p[2] for p in puffs)) + 2):
        spans = [(y, ry * math.sqrt(1 - ((x - cx) / rx) ** 2)) for cx, y, rx, ry in puffs if abs(x - cx) < rx]
        if spans:
            top.append((x, min(y - half for y, half in spans)))
            bottom.append((x, max(y + half for y, half in spans)))
    return top + bottom[::-1]


def _heap(x, y, half, height, rng):
    """A heap of puffs with a gently lumpy underside, drawn out to a point at both ends."""
    puffs, along = [], -0.9
    while along < 0.92:
        swell = (1 - abs(along)) ** 0.9
        radius = height * (0.1 + 0.36 * swell) * rng.uniform(0.7, 1.15)
        lift = radius * 0.5 + swell * height * rng.uniform(0, 0.2)
        puffs.append((x + along * half, y - lift, radius * 1.25, radius))
        along += radius * rng.uniform(1.0, 1.5) / half
    puffs += [(x, y, half * reach, height * 0.5 * (1.34 - reach)) for reach in (1 + step / 50 for step in range(17))]
    return [(px, py if py < y else y + (py - y) * 0.6) for px, py in _silhouette(puffs)]


def _billow(picture, curve, lit, shade):
    """Paints a heap: moonlight soaks into its top, and its foot melts into the sky."""
    _, top, _, foot = bounds(curve)

    def fading(*stops):
        return picture.linear(*stops, start=(0, round(top)), end=(0, round(foot)), absolute=True)

    picture.fill(curve, fading((0, lit), (0.55, mix(lit, shade, 0.65)), (0.8, shade), (1, shade, 0.35)))
    light = mix(lit, MOONLIGHT, 0.55)
    for depth, opacity in ((13, 0.1), (9, 0.12), (5.5, 0.16), (2, 0.5)):
        picture.crescent(curve, depth * 0.5, depth, fading((0.2, light), (0.85, light, 0)), opacity)


def cloud(picture, x, y, half, height, tones, rng, opacity=1.0):
    """A moonlit cloud of three heaps; `tones` are its lit and its shaded colour."""
    lit, shade = tones
    heaps = [_heap(x + half * dx, y + height * dy, half * length, height * rise, rng)
             for dx, dy, length, rise in ((0, 0, 1, 1), (-0.42, 0.14, 0.62, 0.62), (0.42, 0.22, 0.7, 0.52))]
    for shift in wrapped(picture):
        if -half * 1.5 < x + shift < picture.width + half * 1.5:
            with picture.group(opacity=opacity, transform=f"translate({shift} 0)"):
                for depth, curve in enumerate(heaps):
                    _billow(picture, curve, mix(lit, shade, depth * 0.14), shade)
