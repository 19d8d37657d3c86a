"""Furnishings that more than one room has. Each is drawn about its own origin, for `Room.placed`."""

from sketch import arc, corner, darker, ellipse, lerp, lighter, line, mirrored, moved, shape
from sketch.palette import INK, LAMPLIGHT, MOONLIGHT, PARCHMENT

from _materials import BRASS, IRON, OAK, timber
from _room import polar, turned


def cobweb(room, radius, start, sweep=90):
    """A web spun out of the origin over `sweep` degrees."""
    bearings = [start + sweep * index / 5 + room.jitter(3) for index in range(6)]
    with room.shining():
        for bearing in bearings:
            room.stroke(line((0, 0), polar(radius * 1.08, bearing)), 2.2, MOONLIGHT, 0.3, 1, 0.4)
        for share in (0.24, 0.42, 0.6, 0.78, 0.95):
            for first, last in zip(bearings, bearings[1:]):
                thread = line(polar(radius * share, first), polar(radius * share * 0.89, (first + last) / 2),
                              polar(radius * share, last))
                room.stroke(thread, 1.8, MOONLIGHT, 0.28, 1, 1)


def eyes(room):
    """Somebody small and curious in the dark."""
    with room.shining():
        room.glow(0, 0, 40, 28, LAMPLIGHT, 0.16)
        for x in (-11, 11):
            room.fill(ellipse(x, 0, 7.5, 10), LAMPLIGHT, 0.9)
            room.fill(ellipse(x + 2, 2, 3.2, 5.5), INK)


def bat_outline():
    """A bat with spread wings, 200 wide."""
    half = line((0, -14), corner(8, -16), corner(16, -34), corner(20, -8), (48, -24), corner(72, -42), (92, -16),
                corner(100, 16), (82, 6), corner(66, 24), (50, 14), corner(34, 32), (18, 22), (0, 42))
    return half + mirrored(half)[::-1]


def moon_outline(radius):
    """A waning moon round the origin."""
    return arc(0, 0, radius, radius, 50, 310) + arc(radius * 0.5, 0, radius * 0.78, radius * 0.78, 280, 80)


def sheet(room, width, height):
    """A leaf of old paper covered in scribble."""
    paper = room.box(-width / 2, -height / 2, width / 2, height / 2, 2, 18)
    room.fill(moved(paper, 5, 7), INK, 0.3)
    room.solid(paper, room.varied("#D2AE78"), 4, 2)
    for y in range(int(-height / 2 + 24), int(height / 2 - 14), 17):
        x = -width / 2 + 16
        while x < width / 2 - 40:
            end = x + room.rng.uniform(14, 30)
            word = line(*((lerp(x, end, step / 4), y + room.jitter(3)) for step in range(5)))
            room.stroke(word, 2.4, "#5A3630", 0.65)
            x = end + 7


def scroll(room, length):
    """A rolled and tied parchment lying on its side."""
    room.contact_shadow(4, 16, length * 0.62, 16)
    room.solid(room.box(-length / 2, -15, length / 2, 15), darker(PARCHMENT, 0.12), 7, 2)
    room.solid(ellipse(length / 2 - 3, 0, 9, 15), PARCHMENT, 2, 2)
    room.outline(ellipse(length / 2 - 3, 1, 3.5, 7), 2.5, OAK)
    room.stroke(line((-6, -15), (-11, 0), (-6, 15)), 9, "#6E3A62", None, 1, 1)


def key(room):
    """An old brass key."""
    for offset, colour, opacity in ((5, INK, 0.35), (0, BRASS, None)):
        with room.placed(offset * 0.6, offset):
            room.outline(ellipse(-48, 0, 19), 9, colour, opacity)
            for stroke in (line((-28, 0), (58, 0)), line((50, 2), (50, 22)), line((34, 2), (34, 17))):
                room.stroke(stroke, 9, colour, opacity, 1, 1)
    room.stroke(line((-24, -2), (54, -2)), 2.5, lighter(BRASS, 0.7))


def pumpkin(room):
    """A pumpkin, 130 wide."""
    room.contact_shadow(6, 0, 92, 24, 0.8)
    room.solid(shape(corner(-9, -84), (-4, -108), corner(12, -124), corner(21, -114), (10, -102), corner(10, -84)),
               "#6A5A3A", 3)
    for x, half in ((-38, 30), (38, 30), (-20, 28), (20, 28), (0, 22)):
        room.solid(ellipse(x, -45 - abs(x) * 0.06, half, 47 - abs(x) * 0.16), "#C98A42", 7, 2.5)


def chest(room):
    """An iron-bound trunk, 240 wide."""
    room.contact_shadow(0, 0, 175, 36, 0.9)
    timber(room, room.box(-116, -96, 116, 0), OAK)
    timber(room, shape(corner(-122, -94), (-114, -140), (-84, -162), (84, -162), (114, -140), corner(122, -94)),
           lighter(OAK, 0.08))
    room.stroke(line((-122, -94), (122, -94)), 11, IRON, None, 1, 1)
    for x in (-76, 76):
        room.solid(room.box(x - 11, -165, x + 11, 1), darker(BRASS, 0.25), 4, 2)
        for y in range(-146, 0, 32):
            room.dot(x, y, 3.5, INK, 0.5)
    room.solid(turned(0, -54, (3, 0), (19, 18), (19, 54, True)), BRASS, 4, 2)
    room.stroke(line((0, -90), (0, -72)), 6, INK, None, 1.6, 0.7)


def portrait(room, coat):
    """An ancestral cat in an oval gilt frame, with watchful eyes."""
    room.glow(6, 14, 105, 130, INK, 0.7)
    for bearing in range(0, 360, 20):
        x, y = polar(1, bearing)
        room.solid(ellipse(x * 72, y * 94, 11), darker(BRASS, 0.15), 3, 2)
    room.solid(ellipse(0, 0, 72, 94), BRASS)
    canvas = ellipse(0, 0, 56, 78)
    room.fill(canvas, room.radial("#E0BC94", "#8A6462"))
    with room.clip(canvas):
        room.solid(ellipse(0, 74, 48, 50), coat, 6, 2)
        room.fill([(-16, 24), (16, 24), (0, 70)], PARCHMENT)
        half = line((0, -34), (10, -33), corner(32, -58), (31, -22), (33, 2), (18, 20), (0, 24))
        room.solid(half + mirrored(half)[::-1], "#4A3654", 4, 2)
        room.fill([(-15, 26), (15, 42), (15, 26), (-15, 42)], INK)
        room.fill([(-4, 5), (4, 5), (0, 10)], "#C88A98")
        for side in (-1, 1):
            for droop in (0, 9):
                room.stroke(line((side * 12, 9), (side * 28, 6 + droop / 2), (side * 44, 5 + droop)), 1.8, PARCHMENT)
    room.crescent(canvas, 4, 7, INK, 0.45)
    with room.placed(0, -7, 0.8):
        eyes(room)
