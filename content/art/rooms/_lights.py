"""Everything that shines: flames and what holds them, the night outside, moonbeams and dust."""

import math

from sketch import arc, blob, bounds, corner, ellipse, lerp, line, moved, shape, star
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, MOONLIGHT, NIGHT, NIGHT_DEEP

from _materials import BRASS, IRON, lancet, stone
from _room import turned

WAX = "#DDBC88"
LEAD = "#1C1840"


def tongue(x, y, height, sway, girth=0.24):
    """The outline of a flame standing on (x, y), snaking from side to side by `sway`."""
    def flank(side):
        for share in (step / 20 for step in range(21)):
            half = height * girth * math.sin(math.pi * share ** 0.55) * (1 - share * 0.35) * 1.1
            yield x + side * half + sway * share * math.sin(share * 5.2), y - height * share

    return list(flank(1)) + list(flank(-1))[::-1]


def flame(room, x, y, height=36, halo=4.0):
    """A flame and its halo."""
    sway = room.jitter(height * 0.16)
    with room.shining():
        room.glow(x, y - height * 0.4, height * halo, height * halo, EMBER, 0.2)
        room.glow(x, y - height * 0.4, height * 1.3, height * 1.4, LAMPLIGHT, 0.42)
        for size, colour in ((1, EMBER), (0.84, LAMPLIGHT), (0.52, CREAM)):
            room.fill(tongue(x, y, height * size, sway * size), colour)


def candle(room, x, y, height, half=11):
    """A burning, dribbling candle standing on (x, y)."""
    top = y - height
    stick = room.box(x - half, top, x + half, y, 0.8, 12)
    room.solid(stick, WAX, half * 0.5, 2)
    for offset in (-0.75, 0.05, 0.7):
        run = line((x + half * offset, top + 3), (x + half * offset * 1.1, top + height * room.rng.uniform(0.2, 0.55)))
        room.stroke(run, half * 0.6, "#FFEDC0", start=1, end=1.1)
    with room.shining():
        with room.clip(stick):
            room.glow(x, top, half * 3, height * 1.2, "#FFD98A", 0.7)
        room.fill(ellipse(x, top + 1, half, half * 0.35), "#FFE6A8")
    flame(room, x, top - 2, half * 3.3)


def candelabrum(room):
    """A brass stand of three candles, on the origin."""
    room.glow(70, 16, 190, 44, INK, 0.35)
    room.contact_shadow(14, 2, 105, 36, 0.75)
    for side in (-1, 1):
        arm = line((0, -92), (side * 30, -78), (side * 62, -92), (side * 68, -128))
        room.stroke(moved(arm, 1, 2), 17, "#4A2A22", start=1, end=1)
        room.stroke(arm, 9, "#B98440", start=1, end=1)
    room.solid(turned(0, 12, (20, 0), (54, 12), (40, 28), (12, 44), (19, 66), (8, 86), (15, 106), (7, 130), (8, 170)),
               "#96642E", 11, 4)
    room.stroke(line((-38, -4), (-26, -16), (-10, -24)), 6, CREAM, 0.7)
    for x, y, height in ((-68, -128, 66), (68, -128, 52), (0, -158, 84)):
        candle(room, x, y - 8, height, 12)
        room.solid(turned(x, y + 8, (7, 0), (17, 10), (25, 20, True)), BRASS, 4, 2)


def candle_stand(room):
    """A tall wrought-iron stand of five candles, on the origin."""
    room.contact_shadow(0, 4, 120, 34, 0.9)
    scrolls = [line((0, -300), (0, 0))]
    for side in (-1, 1):
        scrolls += [line((0, -70), (side * 30, -34), (side * 52, 0), (side * 74, -8), (side * 64, -26)),
                    line((0, -170), (side * 30, -200), (side * 36, -176), (side * 22, -176)),
                    line((0, -220), (side * 62, -222), (side * 88, -262)),
                    line((0, -250), (side * 34, -256), (side * 45, -286))]
    for width, shift, colour in ((14, 0, "#2E2038"), (4, -2, "#8A6A58")):
        for curve in scrolls:
            room.stroke(moved(curve, shift, shift), width, colour, None, 1, 0.7)
    for y in (-72, -150):
        room.solid(ellipse(0, y, 15, 11), BRASS, 4, 2)
    for x, y in ((-88, -262), (88, -262), (-45, -286), (45, -286), (0, -308)):
        candle(room, x, y - 6, room.rng.uniform(40, 64), 10)
        room.solid(turned(x, y + 8, (5, 0), (13, 8), (20, 16, True)), BRASS, 3, 2)


def chain(room, x, top, bottom):
    """A hanging chain."""
    for y in range(int(bottom), int(top), -30):
        room.outline(ellipse(x, y - 10, 6, 11), 4, IRON)
        room.stroke(line((x, y - 17), (x, y - 33)), 5, IRON, start=1, end=1)


def lantern(room):
    """An iron lantern whose foot is on the origin; its ring is 150 above."""
    panes = shape(corner(-26, -12), corner(26, -12), (37, -55), corner(40, -96), corner(-40, -96), (-37, -55))
    with room.shining():
        room.glow(0, -55, 230, 230, EMBER, 0.3)
        room.fill(panes, room.radial(CREAM, LAMPLIGHT, "#E07A30", centre=(0.5, 0.6), radius=0.7))
    flame(room, 0, -30, 40, 2.5)
    with room.shining():
        room.outline(panes, 6, "#3A2230")
        for side in (-1, 1):
            room.stroke(line((side * 12, -12), (side * 18, -55), (side * 19, -96)), 4, "#5A3028", start=1, end=1)
        room.outline(ellipse(0, -143, 10), 5, "#3A2A3C")
        room.solid(turned(0, -93, (52, 0, True), (26, 18), (9, 42, True)), "#4A3040", 5, 2)
        room.solid(turned(0, 4, (10, 0, True), (24, 8), (33, 18, True)), "#4A3040", 4, 2)


def torch(room):
    """A burning torch in a wall bracket; the origin is its fire basket."""
    room.glow(6, 80, 40, 80, INK, 0.5)
    room.solid(turned(0, 120, (2, 0), (22, 30), (20, 70), (2, 92)), IRON, 4)
    room.solid(turned(0, 135, (6, 0), (9, 60), (14, 130)), "#7A4A30", 5)
    for x, height in ((-17, 72), (18, 86), (0, 118)):
        flame(room, x, 2, height, 2.4)
    with room.shining():
        room.solid(turned(0, 26, (13, 0, True), (27, 14), (33, 32, True)), "#4A2C34", 5, 2)
        for x in (-28, -10, 10, 28):
            room.stroke(line((x * 0.7, 14), (x, -4), (x * 1.15, -20)), 7, "#3A2230", start=1, end=0.2)


def night(room, opening, moon=None):
    """The view through an opening: stars, clouds, a fir wood and, at (x, y, radius), the moon."""
    rng = room.rng
    left, top, right, bottom = bounds(opening)
    with room.shining(), room.clip(opening):
        room.fill(opening, room.linear(NIGHT, "#45489A", "#8683CC"))
        for _ in range(int((right - left) * (bottom - top) / 4200)):
            room.fill(star(rng.uniform(left, right), rng.uniform(top, bottom), rng.uniform(2.5, 8)), "#E4E6FF", 0.8)
        if moon:
            _moon(room, *moon)
        for share in (0.5, 0.68, 0.78):
            x, y = rng.uniform(left, right), lerp(top, bottom, share)
            with room.group(opacity=0.3):
                for step in range(-2, 3):
                    room.fill(blob(x + step * 36, y + abs(step) * 7, 46, 24 - abs(step) * 7, rng), MOONLIGHT)
        for rise, colour in ((0.14, "#4E4C98"), (0.06, "#2C2C68")):
            for x in range(int(left), int(right) + 20, 24):
                height = (bottom - top) * (rise + rng.uniform(0, 0.1))
                room.fill(turned(x, bottom, (30, 0, True), (15, height * 0.5, True), (19, height * 0.48, True),
                                 (0.5, height, True)), colour)
        room.crescent(opening, 7, 12, NIGHT_DEEP, 0.55)


def _moon(room, x, y, radius):
    room.glow(x, y, radius * 3.2, radius * 3.2, MOONLIGHT, 0.6)
    room.dot(x, y, radius, "#E6E4F8")
    room.crescent(ellipse(x, y, radius), -radius * 0.2, -radius * 0.12, "#A9AEE8", 0.55)
    for dx, dy, size in ((-0.35, -0.3, 0.2), (0.3, 0.1, 0.26), (-0.2, 0.5, 0.13), (0.25, -0.55, 0.1)):
        room.fill(blob(x + dx * radius, y + dy * radius, size * radius, size * radius, room.rng), "#B4B6EA", 0.55)


def gothic_window(room, x, top, bottom, half, colour, moon=None):
    """A pointed window of two leaded lights in a stone surround."""
    surround, glass = lancet(x, top - 48, bottom + 6, half + 34), lancet(x, top, bottom, half)
    room.solid(surround, colour, 9)
    with room.clip(surround):
        for y in range(top - 20, bottom, 58):
            rise = max(0, top + half * 1.35 - y) * 0.5
            room.stroke(line((x - half - 40, y - rise), corner(x, y + rise), (x + half + 40, y - rise)), 4, INK, 0.45,
                        1, 1)
    night(room, glass, moon)
    with room.shining():
        with room.clip(glass):
            for y in range(top - 300, bottom + 300, 84):
                for side in (-1, 1):
                    room.stroke(line((x - half, y - side * half * 1.3), (x + half, y + side * half * 1.3)), 2.4, LEAD,
                                0.45, 1, 1)
            for side in (-1, 1):
                light = lancet(x + side * half / 2, top + half * 1.25, bottom + 20, half / 2)
                room.outline(moved(light, 2, 3), 12, "#8F92D8", swell=0.1)
                room.outline(light, 11, LEAD, swell=0.1)
        room.outline(glass, 9, LEAD)
        room.outline(lancet(x, top - 9, bottom + 3, half + 7), 4, MOONLIGHT, 0.4)
    sill = room.box(x - half - 52, bottom + 4, x + half + 52, bottom + 36)
    stone(room, sill, colour)
    room.rim(sill, 0, 7, MOONLIGHT, 0.5)


def moonbeam(room, source, target, opacity=0.2):
    """Shafts of moonlight from the edge `source` to the edge `target`, each a pair of points."""
    def along(edge, share):
        return tuple(lerp(start, end, share) for start, end in zip(*edge))

    fade = room.linear((0, MOONLIGHT, 0), (0.15, MOONLIGHT, 1), (1, MOONLIGHT, 0))
    with room.shining(), room.softened(7):
        for first, last in ((0, 0.22), (0.3, 0.62), (0.7, 1), (0.05, 0.95)):
            room.fill([along(source, first), along(source, last), along(target, last), along(target, first)], fade,
                      opacity / 2)


def dust(room, x, y, rx, ry, colour, count=26):
    """Motes adrift in the light."""
    with room.shining():
        for _ in range(count):
            size = room.rng.uniform(2.5, 6)
            room.glow(x + room.jitter(rx), y + room.jitter(ry), size, size, colour, room.rng.uniform(0.3, 0.8))


def chandelier(room, radius):
    """A hoop of candles round the origin, hung from far above."""
    hoop = ellipse(0, 0, radius, radius * 0.2)
    chain(room, 0, -600, -radius * 0.75)
    for x in (-0.95, -0.35, 0.35, 0.95):
        room.stroke(line((0, -radius * 0.8), (x * radius * 0.35, -radius * 0.3), (x * radius, 0)), 6, IRON, None, 1, 1)
    room.outline(moved(hoop, 0, 7), 17, "#5A3828", swell=0.1)
    room.outline(hoop, 10, BRASS, swell=0.1)
    for x, y in sorted(hoop[7::len(hoop) // 9 + 1], key=lambda point: point[1]):
        candle(room, x, y - 6, room.rng.uniform(38, 60), 9)
        room.solid(turned(x, y + 8, (5, 0), (12, 8), (19, 16, True)), BRASS, 3, 2)
    for x in (-0.66, 0, 0.66):
        room.stroke(arc(x * radius, radius * (0.2 - abs(x) * 0.1), radius / 3, 30, 0, 180), 4, BRASS, None, 1, 1)
