"""The hill before the castle: steps, lamps, railings, gravestones, pumpkins and grass."""

from castle._column import Column, masonry
from castle._fittings import lamplit, spiral
from castle._plan import DOOR_X, HEIGHT, LAMPS, THRESHOLD_Y, WIDTH
from sketch import blob, corner, darker, ellipse, line, mirrored, mix, moved, shape
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, MOONLIGHT

IRON = "#1B1430"
CREST = line((-10, 1046), (160, 1020), (340, 986), (600, 952), (860, 938), (1170, 938), (1440, 956), (1720, 990),
             (1900, 1024), (2058, 1040))
BANKS = (line((-10, 1040), (200, 1066), (420, 1052), (640, 1084), (800, 1120)),
         line((1240, 1120), (1420, 1086), (1640, 1060), (1860, 1076), (2058, 1046)))


def _below(edge):
    return edge + [(edge[-1][0], HEIGHT + 10), (edge[0][0], HEIGHT + 10)]


def tuft(picture, x, y, height, paint, rng):
    """A few blades of grass."""
    for blade in range(-2, 3):
        reach = height * rng.uniform(0.55, 1)
        bend = blade * reach * 0.25 + rng.uniform(-4, 4)
        picture.fill(shape(corner(x + blade * 3 - 3, y + 4), (x + blade * 3 + bend * 0.3 - 2, y - reach * 0.55),
                           corner(x + blade * 3 + bend, y - reach), corner(x + blade * 3 + 4, y + 4)), paint)


def _bush(picture, x, y, size, rng):
    for index in range(46):
        dx, lift = rng.uniform(-1, 1), 1 - index / 46
        leaves = blob(x + dx * size, y - lift * size * 0.7 * (1 - dx * dx), size * 0.22, size * 0.17, rng, 0.25)
        picture.fill(moved(leaves, -1.5, -2.5), mix("#27506A", "#6FB4AE", lift * (0.6 - dx * 0.4)))
        picture.fill(leaves, mix("#162A44", "#27596A", lift * rng.uniform(0.5, 1)))


def _hill(picture, rng):
    picture.fill(_below(CREST), picture.linear("#2F5A6C", "#213A58", "#151A3C"))
    for x, y in CREST[::4]:
        if abs(x - DOOR_X) > 126:
            tuft(picture, x, y + 2, 15, mix("#2B5268", "#4A8488", rng.random() * 0.7), rng)
    for _ in range(170):
        x, y = rng.choice(CREST)
        tuft(picture, x, y + rng.uniform(16, 150), 15, rng.choice(("#1A2C4A", "#2C566A", "#24465E")), rng)


def _steps(picture, rng):
    picture.contact_shadow(DOOR_X, 1060, 330, 110, 0.7)
    for index in reversed(range(7)):
        top, width = THRESHOLD_Y + index * 21 + index * index * 0.9, 236 + index * 22 + index * index * 2.4
        x = DOOR_X + rng.uniform(-5, 5) + index * 3
        riser = Column(((x, top + 30), (x, top + 10)), (width, width), 0.02, False)
        masonry(picture, riser, darker("#5E5480", index * 0.06), rng, course=30)
        tread = Column(((x, top + 11), (x, top - 6)), (width + 8, width - 16), 0.02, False)
        stone = mix("#C4A8A4", "#6A6494", index / 6)
        picture.fill(tread.patch(), picture.linear(darker(stone, 0.35), stone))
        picture.stroke(tread.course(0), 3, CREAM, 0.45 - index * 0.04)
    picture.glow(DOOR_X, 975, 150, 60, EMBER, 0.35)


def lamp_glass(x, y):
    """The panes of the lantern whose flame is at (x, y)."""
    return moved(shape(corner(-23, -24), corner(23, -24), (21, 4), corner(14, 26), corner(-14, 26), (-21, 4)), x, y)


def _lamp(picture, x, y, side):
    """A lantern that hangs from a crooked iron post, which stands on its outer `side`."""
    post, foot = x + side * 56, y + 138
    picture.glow(x, foot - 6, 150, 42, EMBER, 0.35)
    picture.glow(x, y, 95, 95, EMBER, 0.45)
    picture.contact_shadow(post, foot + 2, 42, 10, 0.9)
    crook = line((post, foot), (post - side * 5, y + 50), (post + side * 4, y - 46), (x + side * 30, y - 84),
                 (x, y - 62))
    picture.stroke(crook, 11, IRON, start=1, end=0.55)
    picture.stroke(moved(crook, -side * 3, 1)[6:-8], 2.5, EMBER, 0.8)
    picture.stroke(spiral(post + side * 19, y - 34, 17, 90 + side * 90, side * 480), 5, IRON, start=1)
    picture.fill(shape(corner(post - 19, foot + 2), (post - 9, foot - 14), corner(post - 8, foot - 36),
                       corner(post + 7, foot - 36), (post + 9, foot - 14), corner(post + 19, foot + 2)), IRON)
    picture.fill(lamp_glass(x, y), lamplit(picture), stroke=IRON, stroke_width=4.5, stroke_linejoin="round")
    picture.fill(shape(corner(x + 1, y - 13), (x + 7, y + 8), (x, y + 16), (x - 7, y + 8)), "#FFFFFF")
    for bar in (-1, 1):
        picture.stroke(line((x + bar * 11, y - 24), (x + bar * 8, y + 26)), 2.5, IRON, start=1, end=1)
    picture.fill(shape(corner(x - 33, y - 21), (x - 13, y - 37), corner(x, y - 64), (x + 13, y - 37),
                       corner(x + 33, y - 21)), IRON)
    picture.fill(shape(corner(x - 18, y + 25), corner(x + 18, y + 25), (x + 6, y + 33), corner(x, y + 44),
                       (x - 6, y + 33)), IRON)


def pumpkin(picture, x, y, size, tilt, carved=True):
    """A pumpkin that sits on (x, y); a `carved` one grins and glows."""
    picture.glow(x, y, size * 2.4, size * 0.9, EMBER, 0.3 if carved else 0)
    picture.contact_shadow(x + 4, y, size * 1.3, size * 0.3, 0.9)
    with picture.group(transform=f"translate({x} {y}) rotate({tilt}) scale({size / 50}) translate(0 -38)"):
        picture.stroke(line((0, -30), (1, -47), (13, -57)), 12, "#3C6A58", start=1, end=0.6)
        for dx, rx in ((-29, 23), (29, 23), (-15, 23), (15, 23), (0, 18)):
            rind = picture.radial("#F59440", "#D8652A", "#7E2F30", centre=(0.4, 0.3), radius=0.8)
            picture.fill(ellipse(dx, 0, rx, 39 - abs(dx) * 0.15), rind, stroke="#6A2830", stroke_width=1.8)
        eye = shape(corner(-29, -2), (-25, -14), (-17, -18), corner(-9, -3))
        grin = shape(corner(-32, 7), corner(-14, 12), corner(-12, 19), corner(-4, 20), corner(-3, 13), (14, 12),
                     corner(32, 6), (20, 24), (0, 30), (-20, 24))
        for cut in (eye, mirrored(eye), grin) if carved else ():
            picture.fill(cut, "#FFEDA8", stroke="#7E2F30", stroke_width=2, stroke_linejoin="round")


def _gravestone(picture, x, y, size, tilt):
    picture.contact_shadow(x + 8, y, size, size * 0.22, 0.8)
    with picture.group(transform=f"translate({x} {y}) rotate({tilt}) scale({size / 50})"):
        slab = shape(corner(-25, 2), (-28, -44), (-17, -67), (3, -72), (22, -62), (28, -42), corner(25, 2))
        picture.fill(moved(slab, 7, 1), "#2C2850")
        picture.fill(slab, picture.linear("#8480B4", "#45426F"))
        picture.crescent(slab, 3, 3, MOONLIGHT, 0.7)
        for y_line, half in ((-48, 11), (-36, 16), (-25, 13)):
            picture.stroke(line((-half, y_line), (0, y_line - 2), (half, y_line)), 4, INK, 0.5)
        picture.stroke(line((12, -68), corner(9, -60), (15, -54)), 2.4, INK, 0.7)


def _railing(picture, edge, rng):
    """Crooked spear railings along a stretch of ground."""
    for lift in (22, 62):
        picture.stroke(moved(edge, 0, -lift), 5, "#100D26", start=1, end=1)
    for x, y in edge[2::7]:
        top = (x + rng.uniform(-7, 7), y - rng.uniform(78, 92))
        picture.stroke(line((x, y + 6), top), 5.5, "#100D26", start=1, end=0.8)
        spear = shape(corner(0, -19), corner(7, -1), corner(0, 5), corner(-7, -1))
        picture.fill(moved(spear, top[0] - 1.2, top[1] - 1), MOONLIGHT, 0.55)
        picture.fill(moved(spear, *top), "#100D26")


def grounds(picture, rng):
    """Paints all that lies before the castle's walls."""
    for x, y, size in ((420, 984, 62), (700, 956, 66), (812, 948, 46), (1226, 948, 50), (1352, 958, 60),
                       (1590, 984, 70), (286, 1006, 44), (1780, 1010, 48)):
        _bush(picture, x, y, size, rng)
    _hill(picture, rng)
    for x, y, rx in ((330, 1010, 330), (1730, 1016, 330), (620, 975, 200), (1440, 980, 200)):
        picture.glow(x, y, rx, 44, "#9FA6F0", 0.26)
    _steps(picture, rng)
    for x, y, size, tilt in ((476, 1034, 46, -9), (392, 1046, 34, 7), (1566, 1044, 44, 8), (1650, 1046, 32, -10)):
        _gravestone(picture, x, y, size, tilt)
    _lamp(picture, *LAMPS["lantertLeft"], -1)
    _lamp(picture, *LAMPS["lantertRight"], 1)
    for x, y, size, tilt, carved in ((826, 1010, 24, 6, False), (784, 1048, 42, -6, True), (1240, 1040, 34, 7, True),
                                     (1452, 1062, 27, -8, False), (580, 1056, 28, 5, True)):
        pumpkin(picture, x, y, size, tilt, carved)
    _railing(picture, BANKS[0][:80], rng)
    _railing(picture, BANKS[1][-80:], rng)
    for bank in BANKS:
        picture.fill(_below(bank), "#100F2A")
        for x, y in bank[::4]:
            tuft(picture, x, y + 3, rng.uniform(12, 34), "#100F2A", rng)
    for _ in range(26):
        x, y = rng.uniform(200, WIDTH - 200), rng.uniform(970, 1080)
        if abs(x - DOOR_X) > 220:
            picture.glow(x, y, 11, 11, LAMPLIGHT, 0.5)
            picture.fill(ellipse(x, y, 1.8), CREAM)
