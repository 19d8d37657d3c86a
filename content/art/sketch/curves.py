"""Curves. A curve is a plain list of closely spaced (x, y) points, so it can be moved, bent or inked freely."""

import math

SPACING = 4.0  # design units between neighbouring points of a curve


def lerp(start, end, share):
    """The number `share` of the way from `start` to `end`."""
    return start + (end - start) * share


def corner(x, y):
    """A point at which `line` and `shape` turn sharply instead of passing through smoothly."""
    return (x, y, True)


def line(*points):
    """A smooth open curve through the points."""
    first, *middle, last = points
    knots = [corner(*first[:2]), *middle, corner(*last[:2])]
    return _through(knots, len(knots) - 1) + [last[:2]]


def shape(*points):
    """A smooth closed curve through the points."""
    return _through(points, len(points))


def _through(knots, span_count):
    curve = []
    for index in range(span_count):
        before, start, end, after = (knots[(index + step) % len(knots)] for step in (-1, 0, 1, 2))
        curve += _bezier(start, _handle(before, start, end), _handle(after, end, start), end)
    return curve


def _handle(behind, knot, ahead):
    """The control point on the way from `knot` to `ahead`."""
    if len(knot) > 2:
        return knot[:2]
    back, forth = math.dist(behind[:2], knot), math.dist(knot, ahead[:2])
    dx = (knot[0] - behind[0]) / (back or 1) + (ahead[0] - knot[0]) / (forth or 1)
    dy = (knot[1] - behind[1]) / (back or 1) + (ahead[1] - knot[1]) / (forth or 1)
    reach = 0.37 * forth / (math.hypot(dx, dy) or 1)
    return (knot[0] + dx * reach, knot[1] + dy * reach)


def _bezier(a, b, c, d):
    steps = max(4, round(math.dist(a[:2], d[:2]) / SPACING))
    points = []
    for step in range(steps):
        t = step / steps
        wa, wb, wc, wd = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        points.append((wa * a[0] + wb * b[0] + wc * c[0] + wd * d[0], wa * a[1] + wb * b[1] + wc * c[1] + wd * d[1]))
    return points


def arc(x, y, rx, ry, start, end):
    """A piece of an ellipse between two angles in degrees; 0 points right and 90 down."""
    steps = max(12, round(abs(end - start) / 360 * max(28, 2 * math.pi * max(rx, ry) / SPACING)))
    angles = (math.radians(lerp(start, end, step / steps)) for step in range(steps + 1))
    return [(x + rx * math.cos(angle), y + ry * math.sin(angle)) for angle in angles]


def ellipse(x, y, rx, ry=None, tilt=0):
    """A closed ellipse (a circle without `ry`), turned clockwise by `tilt` degrees."""
    return rotated(arc(x, y, rx, rx if ry is None else ry, 0, 360)[:-1], tilt, (x, y))


def blob(x, y, rx, ry, rng, unevenness=0.12, knots=8):
    """An ellipse as a hand would draw it; `rng` is a seeded `random.Random`."""
    points = []
    for index in range(knots):
        angle, reach = 2 * math.pi * index / knots, 1 + rng.uniform(-unevenness, unevenness)
        points.append((x + rx * reach * math.cos(angle), y + ry * reach * math.sin(angle)))
    return shape(*points)


def star(x, y, radius, tips=4, waist=0.3):
    """A twinkle with hollow flanks, one tip pointing up."""
    points = []
    for index in range(2 * tips):
        angle, reach = math.pi * index / tips, radius * (waist if index % 2 else 1)
        point = (x + reach * math.sin(angle), y - reach * math.cos(angle))
        points.append(point if index % 2 else corner(*point))
    return shape(*points)


def moved(curve, dx, dy):
    """The curve shifted."""
    return [(x + dx, y + dy) for x, y in curve]


def scaled(curve, sx, sy=None, about=(0, 0)):
    """The curve stretched away from a point."""
    sy = sx if sy is None else sy
    return [(about[0] + (x - about[0]) * sx, about[1] + (y - about[1]) * sy) for x, y in curve]


def mirrored(curve, axis=0):
    """The curve flipped about the upright line x = `axis`."""
    return scaled(curve, -1, 1, (axis, 0))


def rotated(curve, degrees, about=(0, 0)):
    """The curve turned clockwise about a point."""
    cos, sin = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    ax, ay = about
    return [(ax + (x - ax) * cos - (y - ay) * sin, ay + (x - ax) * sin + (y - ay) * cos) for x, y in curve]


def clockwise(curve):
    """The closed curve running clockwise, whichever way it was drawn."""
    area = sum(ax * by - bx * ay for (ax, ay), (bx, by) in zip(curve, curve[1:] + curve[:1]))
    return curve if area >= 0 else curve[::-1]


def bounds(curve):
    """The left, top, right and bottom of a curve."""
    xs, ys = zip(*curve)
    return min(xs), min(ys), max(xs), max(ys)


def path_data(curve, closed=True):
    """The curve as the `d` attribute of an SVG path."""
    return "M" + " ".join(f"{x:.2f},{y:.2f}" for x, y in curve) + ("Z" if closed else "")
