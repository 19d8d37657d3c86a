"""The castle itself, from its farthest spires to the gatehouse."""

from castle import _entries as entries
from castle._column import Column, battlements, masonry, moonlit, shingles
from castle._fittings import arch, banner, clock, ivy, lamplit, pennant, window
from castle._plan import SPIRE_TIP
from sketch import corner, darker, ellipse, line, mix, moved, shape
from sketch.palette import EMBER, INK, LAMPLIGHT, MOONLIGHT

WALL = "#5E5686"
SLATE = "#2C6A88"
PLUM = "#8E3F80"
PARAPET = "#7870A2"
HAZE = "#4B4590"


def _tower(picture, body, rng, colour=WALL, course=25, eaves=0.12):
    picture.fill(body.patch(), "none", stroke=darker(colour, 0.85), stroke_width=6, stroke_linejoin="round")
    masonry(picture, body, colour, rng, course)
    moonlit(picture, body, eaves)


def _hat(picture, body, bend, tip, rng, colour, brim=1.42, size=23):
    """A witch's hat of a roof on a tower; its spine runs by way of `bend` to `tip`."""
    x, y = body.spine[-1]
    lean = (x - body.spine[-2][0]) / (body.spine[-2][1] - y)
    width, rise = body.width(1) * brim, (y - tip[1]) * 0.45
    roof = Column(((x, y), (x + lean * rise, y - rise), bend, tip), (width, width * 0.4, width * 0.22, 4), 0.075)
    picture.fill(roof.patch(), "none", stroke=darker(colour, 0.85), stroke_width=5, stroke_linejoin="round")
    shingles(picture, roof, colour, rng, size)
    moonlit(picture, roof)
    picture.fill(ellipse(*tip, 5.5), mix(colour, LAMPLIGHT, 0.7))


def _gallery(picture, body, rng, height=44, spread=34):
    """The overhanging top storey of a tower, on a row of corbels; hands its body."""
    step = height / body.length()
    width = body.width(1) + spread
    x, y = body.spine[-1]
    lean = (x - body.spine[-2][0]) / (body.spine[-2][1] - y)
    storey = Column(((x, y), (x + lean * height, y - height)), (width, width + 6), body.sag, body.round)
    count = round(width / 27)
    for index in range(count):
        u = (2 * index + 1) / count - 1
        u *= 0.82 if body.round else 0.97
        corbel = line(storey.at(u, 0.1), body.at(u, 1 - step * 0.4))
        picture.stroke(corbel, 13, darker("#8D84B0", 0.3 + 0.25 * u), start=1, end=0.55)
    _tower(picture, storey, rng, PARAPET, course=22, eaves=0)
    return storey


def _far_spires(picture, rng):
    for spine, width, bend, tip in ((((905, 480), (912, 360), (884, 286)), 62, (880, 190), (852, 158)),
                                    (((1150, 480), (1140, 330), (1164, 250)), 58, (1166, 150), (1186, 112)),
                                    (((690, 620), (700, 520), (684, 440)), 70, (680, 350), (664, 322)),
                                    (((1380, 640), (1376, 520), (1396, 440)), 66, (1398, 350), (1420, 312))):
        body = Column(spine, (width * 1.1, width * 0.85, width))
        _tower(picture, body, rng, mix(WALL, HAZE, 0.75), course=18)
        _hat(picture, body, bend, tip, rng, mix(PLUM, HAZE, 0.55), size=16)
        x, y = body.at(-0.1, 0.68)
        picture.glow(x, y - 12, 24, 30, EMBER, 0.4)
        picture.fill(arch(x, y, 13, 28), lamplit(picture))


def _keep(picture, rng):
    body = Column(((1015, 640), (990, 450), (1018, 306)), (240, 160, 190))
    _tower(picture, body, rng)
    storey = _gallery(picture, body, rng, height=62, spread=26)
    for u in (-0.42, 0, 0.42):
        x, y = storey.at(u, 0.16)
        window(picture, round(x), round(y), 17, 30, 8)
    picture.stroke(storey.course(0.86), 16, "#120E2C", 0.4, 0.8, 0.8)
    _hat(picture, storey, (985, 120), SPIRE_TIP, rng, PLUM, brim=1.25)
    clock(picture, 1008, 412, 49)


def _dormer(picture, x, foot, lean):
    with picture.group(transform=f"translate({x} {foot}) rotate({lean})"):
        front = shape(corner(-27, 6), corner(-29, -42), corner(0, -72), corner(29, -42), corner(27, 6))
        picture.fill(moved(front, 12, 4), INK, 0.4)
        picture.fill(front, "#5A5080")
        window(picture, 0, -4, 26, 42)
        gable = line((-41, -32), (-20, -52), corner(0, -80), (20, -52), (41, -32))
        picture.stroke(gable, 13, darker(SLATE, 0.45), start=0.6, end=0.6)
        picture.stroke(line((-42, -37), (-22, -57), (-2, -84)), 3.5, MOONLIGHT, 0.8)


def _hall_wing(picture, rng, x, side):
    """One wing of the great hall, under a sagging slate roof."""
    wall = Column(((x, 930), (x + side * 4, 560)), (290, 280, 300), 0.012, False)
    _tower(picture, wall, rng, darker(WALL, 0.34), eaves=0.17)
    roof = Column(((x, 566), (x - side * 2, 490), (x - side * 5, 408)), (350, 250, 236), 0.035, False)
    shingles(picture, roof, SLATE, rng)
    moonlit(picture, roof)
    picture.stroke(roof.course(1), 11, mix(SLATE, MOONLIGHT, 0.4), start=0.8, end=0.8)


def _hall(picture, rng):
    _hall_wing(picture, rng, 818, -1)
    _hall_wing(picture, rng, 1226, 1)
    for stack in (entries.LEFT_CHIMNEY, entries.RIGHT_CHIMNEY):
        x, y = stack.spine[0]
        picture.contact_shadow(x + 16, y + 4, 84, 30, 0.75)
        entries.chimney(picture, stack)
        entries.wisp(picture, *entries.mouth(stack), 74, 0.55)
    _dormer(picture, 896, 508, -4)
    _dormer(picture, 1166, 500, 3)
    window(picture, 778, 742, 52, 104, -2)
    window(picture, 1262, 742, 52, 104, 2)


def _curtain(picture, rng, x, side):
    """A stretch of the outer wall that ends in a little turret."""
    wall = Column(((x, 1010), (x + side * 9, 836)), (250, 250), 0.03, False)
    battlements(picture, wall, darker(WALL, 0.2), rng, 5)
    _tower(picture, wall, rng, darker(WALL, 0.4), eaves=0)
    foot = x + side * 112
    turret = Column(((foot, 1020), (foot - side * 6, 880), (foot + side * 14, 772)), (126, 88, 104))
    _tower(picture, turret, rng, darker(WALL, 0.1), course=21)
    _hat(picture, turret, (foot + side * 10, 650), (foot + side * 52, 626), rng, SLATE, size=19)
    window(picture, foot + side * 2, 872, 25, 48, side * 4, watched=side < 0)


def _side_towers(picture, rng):
    left = Column(((618, 975), (632, 740), (588, 566)), (204, 128, 168))
    _tower(picture, left, rng)
    _hat(picture, left, (590, 340), (508, 330), rng, PLUM)
    window(picture, 598, 690, 38, 68, -8)
    window(picture, 618, 826, 26, 50, -2)
    ivy(picture, line((560, 975), (556, 880), (562, 800), (546, 740)), rng)

    right = Column(((1432, 980), (1418, 790), (1456, 650)), (200, 134, 160))
    _tower(picture, right, rng)
    storey = _gallery(picture, right, rng)
    picture.fill(storey.course(1) + storey.course(1.42, 0.8, -0.8), darker(WALL, 0.6))
    top = Column(((1464, 634), (1470, 560), (1484, 516)), (112, 100, 108))
    _tower(picture, top, rng, course=21, eaves=0.3)
    window(picture, 1473, 584, 23, 40, 9)
    _hat(picture, top, (1494, 400), (1540, 372), rng, SLATE, size=19)
    battlements(picture, storey, PARAPET, rng, 5, rise=20)
    window(picture, 1430, 800, 36, 64, 5, watched=True)
    ivy(picture, line((1490, 985), (1492, 900), (1476, 850), (1500, 780)), rng)


def _gatehouse(picture, rng):
    body = Column(((1015, 950), (1015, 760), (1015, 596)), (350, 296, 312), -0.015, False)
    for shift in (-9, 10, 19, 28):
        picture.fill(moved(body.patch(), shift, 0), "#120E2C", 0.24)
    _tower(picture, body, rng, "#6E6492", eaves=0.13)
    storey = _gallery(picture, body, rng, height=42, spread=26)
    battlements(picture, storey, PARAPET, rng, 6)
    window(picture, 950, 700, 40, 62, -5)
    window(picture, 1080, 700, 40, 62, 5)
    picture.glow(1015, 900, 220, 190, EMBER, 0.4)
    ivy(picture, line((852, 950), (858, 860), (880, 790), (868, 720), (890, 650)), rng, 22)
    ivy(picture, line((1182, 950), (1166, 880), (1146, 810)), rng, 22)
    entries.door(picture)


def buildings(picture, rng):
    """Paints the whole castle."""
    _far_spires(picture, rng)
    _keep(picture, rng)
    _hall(picture, rng)
    banner(picture, 790, 782)
    banner(picture, 1246, 782)
    _curtain(picture, rng, 452, -1)
    _curtain(picture, rng, 1600, 1)
    picture.glow(690, 790, 70, 210, "#120E2C", 0.7)
    _side_towers(picture, rng)
    pennant(picture, 1540, 372, EMBER)
    _gatehouse(picture, rng)
