"""The mouse: all ears, and always on the scent of something."""

from figures._drawing import Material
from figures._features import brow, eye, open_mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, lerp, line, palette, shape

NAME = "mouse"
AURA = "#C4C4CC"
SHADOW_WIDTH = 108
FUR = Material("#C2C2C2", "#ABABAD", "#7C7A88")
BELLY = Material("#CDCDCD", "#C4C4C4", "#A3A2AA")
SKIN = Material("#E0BFC2", "#CFA5AD", "#A17F92", 0.1)
EAR = Material("#A88693", "#C9A2AB", "#D8B6BA", 0.17)
NOSE = "#F08A9E"

REST = Pose(look_x=-0.4, mouth=0.45, brows=0.5)
_SNIFF = REST.but(lids=1, mouth=0, lean=-16, stretch=1.03, brows=1)
_HOP = REST.but(joy=1, mouth=1, stretch=1.04, lift=16, left_limb=1, right_limb=1, flourish=1)
IDLE = {0: REST, 2: _SNIFF, 3: _SNIFF.but(stretch=0.97), 4: _SNIFF.but(flourish=-0.4), 5: _SNIFF.but(stretch=0.97),
        7: REST.but(look_x=1, lean=12, brows=1, flourish=-0.6), 10: REST.but(stretch=0.84, joy=1, flourish=0.4),
        12: _HOP.but(tilt=-4), 14: _HOP.but(tilt=4, stretch=1, lift=20, flourish=-0.5),
        16: REST.but(stretch=0.85, joy=1, flourish=1), 18: REST.but(stretch=1.03, flourish=-0.3), 20: REST}


def draw(drawing, pose):
    """Draws the mouse."""
    swish = 6 * pose.wave()
    tail = line((46, -24), (92, -18), (119, -46), (112 + swish * 0.6, -84), (116 + swish, -110), (131 + swish, -108))
    drawing.solid(SKIN, ink_stroke(tail, 10, 1.5, 0.45), ink=5.5, depth=3)
    _body(drawing, pose)
    with drawing.at(-6, -160, -5 + 0.3 * pose.lean):
        for side, size in ((-1, 0.92), (1, 1)):
            with drawing.at(side * 36, -30, side * (38 + 14 * pose.flourish), side * size):
                _ear(drawing)
        _head(drawing, pose)
    for side, raised in ((-1, pose.left_limb), (1, pose.right_limb)):
        with drawing.at(-2, 0, sx=side):
            _arm(drawing, raised)


def _body(drawing, pose):
    body = shape((0, -130), (44, -108), (62, -66), (72, -32), (54, -8), (0, -4), (-52, -8), (-68, -32), (-58, -66),
                 (-42, -108))
    drawing.solid(FUR, body, ink=7, depth=14)
    drawing.solid(BELLY, shape((-4, -100), (28, -72), (32, -28), (-4, -12), (-38, -28), (-34, -72)), ink=0, depth=6)
    with drawing.within(body):
        drawing.shade(ellipse(0, -112, 62, 22), 0.28, 3)
    for side in (-1, 1):
        with drawing.at(side * 46, -9, -side * 6, side):
            drawing.solid(SKIN, shape((-22, 2), (-8, -10), (18, -10), (30, 2), (18, 9), (-8, 9)), ink=5.5, depth=4)
            for x in (9, 19):
                drawing.ink(line((x - 2, -1), (x + 1, 4), (x + 1, 9)), 3.2, 0.4, 1)


def _arm(drawing, raised):
    """Draws the arm on the right: folded on the chest at rest, flung out when raised."""
    wrist = (lerp(21, 86, raised), lerp(-64, -100, raised ** 2))
    elbow = (lerp(37, 68, raised), lerp(-72, -84, raised))
    drawing.solid(FUR, ink_stroke(line((46, -86), elbow, wrist), 19, 1.1, 0.8), ink=4.5, depth=5)
    with drawing.at(*wrist, lerp(-100, 40, raised)):
        toes = (ellipse(x, y, 4.2, 6, 4 * x) for x, y in ((-7, -8), (0, -11), (7, -8)))
        drawing.solid(SKIN, ellipse(0, -2, 9.5), *toes, ink=4, depth=3)


def _ear(drawing):
    drawing.solid(FUR, shape((-18, 6), (-43, -30), (-38, -72), (0, -90), (40, -72), (45, -30), (20, 6)), ink=7, depth=9)
    drawing.solid(EAR, shape((-9, -8), (-27, -34), (-24, -62), (1, -74), (26, -62), (29, -34), (11, -8)), ink=0,
                  depth=6)


def _head(drawing, pose):
    head = shape((-48, -42), corner(-16, -58), corner(-20, -73), corner(-2, -62), corner(7, -77), corner(14, -59),
                 (48, -42), (65, -8), corner(79, 10), corner(69, 15), corner(74, 29), (44, 48), (-12, 61), (-52, 47),
                 (-74, 20), (-64, -10))
    drawing.solid(FUR, head, ink=6.5, depth=11)
    drawing.gleam(line((-54, -22), (-43, -39), (-26, -49)), 5, 0.35)
    drawing.shine(ellipse(-14, 30, 36, 22), 0.22, 4)
    for x, side, size in ((-33, -1, 0.92), (17, 1, 1)):
        drawing.blush(x + side * 23, 23, 14, 0.6)
        eye(drawing, x, -12, 18 * size, 22 * size, pose, FUR, pupil=0.72)
        brow(drawing, x + side * 3, -43, side, pose, 18, 4.5)
    with drawing.at(-14 + 3 * pose.look_x, 17):
        _snout(drawing, pose)


def _snout(drawing, pose):
    if pose.mouth > 0.1:
        drop = 14 + 14 * pose.mouth
        hole = shape(corner(-19, 15), (0, 13), corner(22, 15), (15, 12 + drop * 0.8), (1, 13 + drop),
                     (-12, 12 + drop * 0.8))
        open_mouth(drawing, hole, (1, 14, 20, drop))
    teeth = shape(corner(-9, 15), corner(0, 11), corner(9, 15), corner(8, 28), corner(-8, 28))
    drawing.feature(teeth, palette.WHITE)
    drawing.ink(teeth + teeth[:1], 3, 1, 1)
    drawing.ink(line((0, 2), (0, 27)), 2.4, 1.6, 0.8)
    twitch = 3 * pose.wave(0.25)
    for side in (-1, 1):
        with drawing.at(0, 0, sx=side):
            drawing.ink(line((0, 10), (13, 16), (27, 8)), 5, 0.8, 0.5)
            for rise in (-7, 7):
                whisker = line((50, 8 + rise * 0.6), (76, 5 + rise * 1.2), (100, 9 + rise * 2 + twitch))
                drawing.ink(whisker, 3.2, 0.6, 0.3)
    nose = shape((-12, -6), (0, -9), (12, -6), (7, 4), (0, 7), (-7, 4))
    drawing.feature(nose, NOSE)
    drawing.ink(nose + nose[:1], 4, 1, 1)
    drawing.feature(ellipse(-4, -4, 3.6, 2.2, -15), palette.WHITE)
