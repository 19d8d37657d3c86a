"""The chair: a pompous old gentleman in red velvet who secretly loves to dance."""

from figures._drawing import Material
from figures._features import brow, eye, mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, line, palette, shape

NAME = "chair"
AURA = "#FF5A2E"
SHADOW_WIDTH = 116
VELVET = Material("#FA6A35", palette.RED, "#A01C1C")
FRAME = Material("#E44A22", "#C2290F", "#82161E", 0.07)
FAR_FRAME = Material("#A01C1C", "#92191A", "#66122A", 0.26)
LID = Material.of("#EE5426", 0.1)

REST = Pose(lids=0.3, look_x=-0.4, look_y=0.15, brows=0.3, mouth=0.2)
_KICK = REST.but(joy=1, mouth=1, brows=1, stretch=1.01, lift=6, flourish=1)
_LAND = REST.but(joy=1, mouth=0.5, stretch=0.86)
IDLE = {0: REST, 2: REST.but(lids=0.1, look_x=1, lean=6), 4: REST.but(stretch=0.83, lids=1, brows=-1, mouth=0),
        7: _KICK.but(tilt=9, left_limb=1, lean=8), 10: _LAND, 13: _KICK.but(tilt=-9, right_limb=1, lean=-8),
        16: _LAND.but(stretch=0.84), 18: REST.but(stretch=1.03, lids=0), 20: REST}


def draw(drawing, pose):
    """Draws the chair."""
    for side in (-1, 1):
        with drawing.at(0, 0, sx=side):
            drawing.solid(FAR_FRAME, ink_stroke(line((44, -80), (40, -48), (47, -22)), 14, 1.3, 0.9), ink=5.5, depth=4)
            _post(drawing)
    _back(drawing)
    with drawing.at(3 * pose.look_x, -212):
        _face(drawing, pose)
    for side, raised in ((-1, pose.left_limb), (1, pose.right_limb)):
        with drawing.at(side * 72, -76, -side * 42 * raised, side):
            _leg(drawing)
    _seat(drawing)


def _post(drawing):
    drawing.solid(FRAME, ink_stroke(line((56, -104), (70, -170), (81, -252)), 20, 1, 1), ellipse(82, -266, 14),
                  ink=6, depth=6)
    drawing.shine(ellipse(79, -270, 3.6), 0.7)


def _back(drawing):
    board = shape(corner(-62, -148), (-70, -200), corner(-72, -250), (-44, -260), (-24, -277), (0, -283), (24, -277),
                  (44, -260), corner(72, -250), (70, -200), corner(62, -148), (0, -141))
    drawing.solid(FRAME, ink_stroke(line((0, -150), (0, -110)), 14, 1.6, 1.6), ink=5.5, depth=5)
    drawing.solid(VELVET, board, ink=6.5, depth=12)
    drawing.gleam(line((-60, -245), (-38, -254), (-20, -270), (-2, -275)), 6, 0.5)
    drawing.colour(shape(corner(0, -272), corner(6, -263), corner(0, -254), corner(-6, -263)), palette.LAMPLIGHT)


def _face(drawing, pose):
    for side in (-1, 1):
        eye(drawing, side * 25, -2, 17, 20, pose, LID, pupil=0.62)
        brow(drawing, side * 28, -31 - (4 if side > 0 else 0), side, pose, 28, 8)
    mouth(drawing, 0, 37, 40, 22, pose)
    for side in (-1, 1):
        with drawing.at(0, 26, -side * 12 * pose.flourish, side):
            drawing.feature(shape(corner(-1, -2), (14, -6), (32, 3), (45, 1), corner(50, -11), (55, 3), (42, 16),
                                  (18, 15), corner(-1, 6)))
            drawing.colour(ink_stroke(line((8, 0), (18, 1), (30, 7)), 3), "#7A5A94", 0.8)


def _leg(drawing):
    leg = shape((-18, -8), (16, -8), (24, 14), (14, 42), (13, 56), (26, 63), (24, 74), (2, 74), (-4, 56), (-5, 36),
                (-14, 16))
    drawing.solid(FRAME, leg, ink=6.5, depth=7)
    drawing.gleam(line((10, 12), (9, 26), (4, 42)), 4.5, 0.35)


def _seat(drawing):
    apron = shape(corner(-94, -96), corner(94, -96), corner(91, -63), (52, -61), (24, -59), (0, -53), (-24, -59),
                  (-52, -61), corner(-91, -63))
    cushion = shape((-62, -122), (0, -127), (62, -122), (96, -107), (97, -88), (50, -82), (0, -81), (-50, -82),
                    (-97, -88), (-96, -107))
    drawing.solid(FRAME, apron, ink=6.5, depth=5)
    for x in range(-75, 76, 25):
        drawing.colour(ellipse(x, -67.5 - abs(x) * 0.04, 3.4), palette.LAMPLIGHT)
    drawing.solid(VELVET, cushion, ink=6, depth=10)
    drawing.crease(line((-90, -103), (-45, -98), (0, -97), (45, -98), (90, -103)), 4, 0.3)
    drawing.gleam(line((-78, -110), (-52, -116), (-20, -119)), 6, 0.55)
