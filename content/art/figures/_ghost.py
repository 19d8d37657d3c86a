"""The ghost: a cheeky little sheet who cannot resist saying "boo"."""

from figures._drawing import Material
from figures._features import bead_eye, brow, mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, line, moved, rotated, scaled, shape

NAME = "ghost"
AURA = "#DDE8FF"
SHADOW_WIDTH = 88
SHEET = Material("#FFFFFF", "#FFFFFF", "#C9CBF0")
FOLD = "#7C7CCB"

REST = Pose(mouth=0.6, left_limb=0.55, right_limb=0.1, brows=0.2, look_x=-0.2)
_SNEAK = REST.but(stretch=0.85, lean=-12, lift=-4, mouth=0, brows=-1, lids=0.5, look_x=1, left_limb=-1, right_limb=-1)
_BOO = REST.but(stretch=1.07, lift=-3, mouth=1.35, smile=0.3, brows=1, look_x=0, left_limb=1.2, right_limb=1.2,
                flourish=1)
_GIGGLE = REST.but(joy=1, mouth=0.9, left_limb=-0.4, right_limb=-0.4)
IDLE = {0: REST, 4: _SNEAK, 5: _SNEAK.but(stretch=0.83), 7: _BOO, 9: _BOO.but(lean=12, stretch=1.03),
        11: _BOO.but(lean=-12, stretch=1.05), 13: _GIGGLE.but(stretch=0.9, tilt=4), 15: _GIGGLE.but(stretch=1.03),
        17: _GIGGLE.but(stretch=0.94, tilt=-3), 20: REST}


def draw(drawing, pose):
    """Draws the ghost."""
    body = _sheet(pose)
    arms = [_arm(-1, pose.left_limb), _arm(1, pose.right_limb)]
    lining = shape((-84, -50), (-66, -22), (-10, -20), (60, -22), (96, -44), (0, -70))
    drawing.solid(Material(FOLD, "#9C9CDB", FOLD, 0.3), lining, ink=5)
    drawing.solid(SHEET, body, *arms, ink=7, depth=17)
    with drawing.within(body):
        drawing.shade(ellipse(10, -14, 130, 34), 0.22, 14, FOLD)
        for x, top, sway in ((-58, -84, 5), (6, -78, -2), (66, -92, -12)):
            fold = line((x + sway, top), (x + sway * 0.6, top + 26), (x, -28))
            drawing.shade(ink_stroke(fold, 11, 0.05, 1.3), 0.36, colour=FOLD)
    drawing.gleam(line((-72, -196), (-54, -232), (-18, -255)), 10, 0.6)
    with drawing.at(-6 + 5 * pose.look_x, -176, -3):
        _face(drawing, pose)


def _sheet(pose):
    def hem(x, y):
        return (x + 2 * pose.wave(x / 170 + 0.25), y + 4 * pose.wave(x / 170))

    curl = 5 * pose.wave(0.1) - 4 * pose.flourish
    return shape(hem(-104, -40), (-90, -82), (-88, -150), (-79, -208), (-44, -252), (2, -272), (40, -275),
                 (64, -270 - curl / 2), corner(86, -274 - curl), (76, -252), corner(56, -245), (77, -208), (86, -150),
                 (92, -104), (110, -72), corner(134, -70 + 7 * pose.wave(0.7)), hem(126, -42), hem(96, -28),
                 hem(68, -38), hem(40, -18), hem(6, -34), hem(-28, -17), hem(-58, -36), hem(-86, -24))


def _arm(side, raised):
    mitten = shape((-22, -24), (10, -19), (38, -18), (56, -4), (48, 14), (18, 23), (-22, 28))
    return scaled(moved(rotated(mitten, 8 - 42 * raised), 80, -136 - 8 * raised), side, 1)


def _face(drawing, pose):
    for side in (-1, 1):
        drawing.blush(side * 54, 26, 17)
        bead_eye(drawing, side * 31, -4, 16, 23, pose)
        brow(drawing, side * 34, -39, side, pose, 22, 6)
    mouth(drawing, 0, 31, 56, 36, pose, teeth=((-9, 13),))
