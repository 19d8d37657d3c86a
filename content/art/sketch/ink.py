"""Brush lines that swell and thin, built as shapes to be filled."""

import math

from .curves import arc, clockwise, lerp

SHADOW_SIDE = (0.55, 0.83)  # the light comes from the upper left, so outlines are heaviest at the lower right


def ink_stroke(curve, width, start=0.3, end=0.3):
    """The shape of one brush stroke along an open curve: `width` in the middle, `start` and `end` shares of it at
    the round tips. With start=1 it is a horn or a tail; with both at 1, a limb."""
    travelled = _distances(curve)
    radii = []
    for distance in travelled:
        share = distance / (travelled[-1] or 1)
        radii.append(width / 2 * lerp(start if share < 0.5 else end, 1, math.sin(math.pi * share)))
    normals = _normals(curve, closed=False)
    left = _offset(curve, normals, radii)
    right = _offset(curve, normals, [-radius for radius in radii])
    return left + _tip(curve[-1], normals[-1], radii[-1], 0) + right[::-1] + _tip(curve[0], normals[0], radii[0], 180)


def ink_loop(curve, width, swell=0.35):
    """The shape of a brush line round a closed curve, heavier on the shadow side by the share `swell`."""
    curve = clockwise(curve)
    normals = _normals(curve, closed=True)
    travelled = _distances(curve)
    waves = max(1, round(travelled[-1] / (26 * width)))
    radii = []
    for (nx, ny), distance in zip(normals, travelled):
        weight = nx * SHADOW_SIDE[0] + ny * SHADOW_SIDE[1]
        tremble = 0.35 * math.sin(2 * math.pi * waves * distance / (travelled[-1] or 1))
        radii.append(width / 2 * (1 + swell * (weight + tremble)))
    outer = _offset(curve, normals, radii)
    inner = _offset(curve, normals, [-radius for radius in radii])
    return outer + outer[:1] + inner[:1] + inner[::-1]


def _distances(curve):
    distances = [0.0]
    for start, end in zip(curve, curve[1:]):
        distances.append(distances[-1] + math.dist(start, end))
    return distances


def _normals(curve, closed):
    count = len(curve)
    normals = []
    for index in range(count):
        before = curve[index - 1 if closed else max(index - 1, 0)]
        after = curve[(index + 1) % count if closed else min(index + 1, count - 1)]
        length = math.dist(before, after) or 1
        normals.append(((after[1] - before[1]) / length, (before[0] - after[0]) / length))
    return normals


def _offset(curve, normals, distances):
    return [(x + nx * reach, y + ny * reach) for (x, y), (nx, ny), reach in zip(curve, normals, distances)]


def _tip(point, normal, radius, turn):
    heading = math.degrees(math.atan2(normal[1], normal[0])) + turn
    return arc(*point, radius, radius, heading, heading + 180)
