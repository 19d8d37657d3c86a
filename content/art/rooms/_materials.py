"""Stone, wood and cloth, each piece a little unlike its neighbour."""

import math

from sketch import arc, blob, bounds, corner, darker, ellipse, lerp, lighter, line, moved, shape
from sketch.palette import INK

from _room import polar

BRASS = "#D9A24E"
IRON = "#463A58"
OAK = "#8A5432"
MOON_RIM = "#E8EEFF"  # turns to moonlight under a room's shade


def stone(room, curve, colour, bevel=5):
    """One dressed stone with stains, pits and now and then a crack."""
    rng = room.rng
    colour = room.varied(colour, 0.15)
    left, top, right, bottom = bounds(curve)
    size = min(right - left, bottom - top)
    room.fill(curve, room.linear(lighter(colour, 0.07), darker(colour, 0.12), end=(0.3, 1)))
    with room.clip(curve):
        for _ in range(3):
            stain = blob(rng.uniform(left, right), rng.uniform(top, bottom), size * rng.uniform(0.25, 0.6),
                         size * rng.uniform(0.15, 0.3), rng, 0.3)
            room.fill(stain[::2], rng.choice((INK, lighter(colour, 0.6))), 0.07)
        for _ in range(rng.randrange(5)):
            room.dot(rng.uniform(left, right), rng.uniform(top, bottom), rng.uniform(1.5, 3.8), INK, 0.22)
        if rng.random() < 0.16:
            x = rng.uniform(left, right)
            kinks = [corner(x + room.jitter(size * 0.13), top + size * 0.17 * index) for index in range(5)]
            room.stroke(line(*kinks), 3, INK, 0.5, start=1.3, end=0.1)
    room.crescent(curve, -bevel * 0.5, -bevel, INK, 0.3)
    room.crescent(curve, bevel * 0.4, bevel * 0.8, lighter(colour, 0.55), 0.4)


def masonry(room, area, colours, course=62, length=120):
    """A wall of uneven courses over the area (left, top, right, bottom)."""
    left, top, right, bottom = area
    room.fill(room.box(*area), darker(colours[0], 0.55))
    while bottom > top:
        height, x = course * room.rng.uniform(0.82, 1.2), left - room.rng.uniform(0, length)
        while x < right:
            width = length * room.rng.uniform(0.6, 1.4)
            stone(room, room.box(x + 2, bottom - height + 2, x + width - 2, bottom - 2, 1.8), room.rng.choice(colours))
            x += width
        bottom -= height


def wedge(room, inner, outer, start, end, x=0, y=0):
    """A hand-cut piece of a ring round (x, y), between two bearings."""
    bearings = [lerp(start, end, index / 3) for index in range(4)]
    return room.hewn(*(polar(outer, bearing, x, y) for bearing in bearings),
                     *(polar(inner, bearing, x, y) for bearing in bearings[::-1]), step=26)


def stone_ring(room, centre, inner, outer, count, colour, start=0, sweep=360):
    """Wedges of stone in a ring or, with a smaller sweep, an arch."""
    gap = math.degrees(2.5 / outer)
    room.fill(arc(*centre, outer + 3, outer + 3, start, start + sweep)
              + arc(*centre, inner - 3, inner - 3, start + sweep, start), darker(colour, 0.62))
    joints = [start + sweep * (index + (room.jitter(0.17) if 0 < index < count else 0)) / count
              for index in range(count + 1)]
    for first, last in zip(joints, joints[1:]):
        stone(room, wedge(room, inner + 2, outer - 2, first + gap, last - gap, *centre), colour)


def timber(room, curve, colour, upright=False, bevel=4):
    """A board whose grain runs across, or up, and parts round a knot."""
    rng = room.rng
    colour = room.varied(colour, 0.1)
    order = -1 if upright else 1
    left, top, right, bottom = bounds([point[::order] for point in curve])
    knot_x, knot_y, knot = rng.uniform(left, right), rng.uniform(top, bottom), rng.choice((0, 9, 13, 17))
    knot = min(knot, (bottom - top) / 6)
    phase = rng.uniform(0, 6)

    def fibre(y, start, end):
        for x in (lerp(start, end, index / 30) for index in range(31)):
            swerve = math.copysign(knot * 1.3, y - knot_y) * math.exp(-((x - knot_x) / 60) ** 2 - abs(y - knot_y) / 40)
            yield (x, y + swerve + 3.5 * math.sin(x / 85 + phase + y / 45))[::order]

    room.fill(curve, colour)
    with room.clip(curve):
        for _ in range(int((bottom - top) / 9 * max(1, (right - left) / 500))):
            start, y = rng.uniform(left - 200, right - 60), rng.uniform(top, bottom)
            tone = rng.choice((darker(colour, 0.7), darker(colour, 0.7), lighter(colour, 0.4)))
            width, opacity = rng.choice(((2.2, 0.34), (3, 0.24), (13, 0.09)))
            room.stroke(list(fibre(y, start, start + rng.uniform(220, 560))), width, tone, opacity, 0.1, 0.1)
        for size in (1.0, 0.5) if knot else ():
            room.fill([point[::order] for point in ellipse(knot_x, knot_y, knot * 2 * size, knot * size)], INK, 0.17)
    room.crescent(curve, -bevel * 0.7, -bevel, INK, 0.4)
    room.crescent(curve, bevel * 0.6, bevel * 0.8, lighter(colour, 0.5), 0.35)


def boards(room, area, colour, width=110, length=700):
    """Nailed boards running across the area (left, top, right, bottom)."""
    left, top, right, bottom = area
    room.fill(room.box(*area), darker(colour, 0.75))
    for y in range(top, bottom, width):
        x = left - room.rng.uniform(0, length)
        while x < right:
            end = x + length * room.rng.uniform(0.7, 1.3)
            timber(room, room.box(x + 2, y + 2, end - 2, y + width - 2, 0.9, 30), colour)
            for share in (0.28, 0.72):
                room.dot(x + 20, y + width * share, 4, INK, 0.5)
            x = end


def band(room, radius, width, paint, opacity=None):
    """A level ring round the origin: an inlay or a woven stripe."""
    room.outline(ellipse(0, 0, radius), width, paint, opacity, swell=0.08)


def compass_rose(room, radius, colour, opacity):
    """An inlaid star of eight faceted points round the origin."""
    for bearing in (45, 135, 225, 315, 0, 90, 180, 270):
        tip = polar(radius * (0.72 if bearing % 90 else 1), bearing)
        for turn, paint in ((-22.5, colour), (22.5, INK)):
            room.fill([polar(radius * 0.12, bearing), polar(radius * 0.36, bearing + turn), tip], paint, opacity)


def window_patch(room, corners, opacity=0.2):
    """The panes of a window as the moon lays them on the ground between four corners, the far two first."""
    def point(across, along):
        far, near = ([lerp(a, b, across) for a, b in zip(*edge)] for edge in (corners[:2], corners[2:]))
        return tuple(lerp(a, b, along) for a, b in zip(far, near))

    with room.shining(), room.softened(5):
        for left in (0, 0.53):
            for row, top in enumerate((0, 0.34, 0.68)):
                room.fill([point(left, top), point(left + 0.47, top), point(left + 0.47, top + 0.3),
                           point(left, top + 0.3)], "#9FB0FF", opacity * (1 - row * 0.22))


def cast_shadow(room, curve, dx, dy, opacity=0.5, blur=12):
    """The soft shadow that a shape throws on what is behind it."""
    with room.softened(blur):
        room.fill(moved(curve, dx, dy), INK, opacity)


def curtain(room, x, top, bottom, width, colour):
    """A curtain hung from x to x + width and tied back towards x; a negative width mirrors it."""
    tie = lerp(top, bottom, 0.68)

    def fold(share):
        return line((x + width * share, top), (x + width * (share * 0.82 - 0.02), lerp(top, tie, 0.55)),
                    (x + width * (0.06 + share * 0.26), tie), (x + width * share * 0.46, lerp(tie, bottom, 0.5)),
                    (x + width * (share * 0.56 - 0.03), bottom + room.jitter(9)))

    folds = [fold(index / 6) for index in range(7)]
    cast_shadow(room, folds[0] + folds[-1][::-1], 0, 14)
    for near, far in zip(folds, folds[1:]):
        pleat = near + far[::-1]
        room.fill(pleat, room.varied(colour, 0.06))
        room.crescent(pleat, width / 16, 0, INK, 0.33)
        room.crescent(pleat, -width / 45, 0, lighter(colour, 0.45), 0.4)
        room.stroke(near, 4, darker(colour, 0.7), 0.7)
    room.stroke(folds[-1], 7, BRASS, start=0.9, end=0.9)
    room.stroke(line((x, tie - 10), (x + width * 0.18, tie + 8), (x + width * 0.36, tie)), 13, BRASS, start=1, end=1)
    tassel(room, x + width * 0.2, tie + 12)


def tassel(room, x, y):
    """A golden tassel on a short cord from (x, y)."""
    room.stroke(line((x, y), (x + 1, y + 26)), 4, BRASS, start=1, end=1)
    room.solid(shape((x, y + 20), (x + 8, y + 32), corner(x + 13, y + 68), corner(x - 12, y + 68), (x - 7, y + 32)),
               BRASS, 4, 2)


def lancet(x, top, bottom, half):
    """The outline of a pointed arch."""
    spring = top + half * 1.35
    return shape(corner(x, top), (x + half * 0.7, top + half * 0.55), (x + half, spring + 20), corner(x + half, bottom),
                 corner(x - half, bottom), (x - half, spring + 20), (x - half * 0.7, top + half * 0.55))
