"""The book: a bespectacled know-all who nods off, and wakes with a flutter of pages."""

from figures._drawing import Material
from figures._features import brow, eye, mouth
from figures._pose import Pose
from sketch import arc, corner, ellipse, ink_stroke, lerp, line, moved, palette, shape

NAME = "book"
AURA = "#5C9CFF"
SHADOW_WIDTH = 128
LEATHER = Material("#6C9CE0", palette.BLUE, "#2F4B92")
SPINE = Material("#5583CC", "#3A63A9", "#283E80", 0.1)
BACK_COVER = Material("#3A63A9", "#34579C", "#283E80", 0.14)
PAGES = Material("#FBE9BC", "#EBD196", "#B98F5C")
BRASS = Material("#FFE9A6", "#F2BC55", "#B9803A", 0.16)
RIBBON = Material.of("#8FB8F5", 0.1)
LID = Material.of("#6C9CE0", 0.1)

REST = Pose(look_x=-0.35, look_y=-0.1, brows=0.4, lean=-4)
_DOZE = REST.but(lids=1, stretch=0.88, lean=18, mouth=0.3, smile=0, brows=0.6)
_START = REST.but(lids=0, stretch=1.02, lift=8, lean=-10, mouth=1, smile=0.2, brows=1.2, look_x=0, flourish=1)
IDLE = {0: REST, 3: REST.but(lids=0.65, mouth=0.9, smile=0.1, stretch=1.04, brows=0.8), 6: _DOZE,
        8: _DOZE.but(lean=24, stretch=0.85), 10: _START, 12: _START.but(tilt=-4, stretch=1.02, flourish=0.8),
        14: REST.but(stretch=0.88, lids=0, look_x=-1, smile=0.3), 16: REST.but(stretch=1.03, lids=0, look_x=1),
        18: REST.but(lids=1, stretch=0.99), 20: REST}


def draw(drawing, pose):
    """Draws the book."""
    with drawing.at(-2, 0):
        _page_block(drawing, pose)
        with drawing.at(-80, 0, sx=1 - 0.1 * pose.flourish, sy=1), drawing.at(80, 0):
            _cover(drawing, pose)
        _spine(drawing)


def _page_block(drawing, pose):
    reach = 108 + 10 * pose.flourish
    back = shape(corner(-100, -234), (-72, -259), (10, -262), corner(reach + 8, -268), (reach + 5, -150),
                 corner(reach + 8, -26), corner(60, -14), corner(-90, -20))
    block = shape(corner(-88, -228), (-66, -248), (10, -251), corner(reach - 4, -255), (reach - 9, -150),
                  corner(reach - 4, -33), corner(70, -12), corner(-80, -20))
    drawing.solid(BACK_COVER, back, ink=7, depth=5)
    drawing.solid(PAGES, block, ink=4, depth=6)
    drawing.shine(block, 0.42)
    for share in (0.36, 0.68):
        x, y = lerp(76, reach - 4, share), lerp(-230, -255, share)
        leaf = line((-76, y + 6), (0, y + 2), corner(x, y), (x - 4, -150), (x, lerp(-14, -33, share)))
        drawing.shade(ink_stroke(leaf, 2.6, 0.7, 0.7), 0.55, colour=palette.WOOD)
    for x, turn in ((-30, -24), (14, 4), (52, 30)) if pose.flourish > 0.25 else ():
        with drawing.at(x, -228, turn * pose.flourish + 6 * pose.wave(x / 90), 1, pose.flourish):
            drawing.solid(PAGES, shape(corner(-24, 14), (-22, -20), corner(-28, -42), (0, -41), corner(22, -46),
                                       (26, -20), corner(24, 14)), ink=4, depth=4)
    sway = 4 * pose.wave()
    drawing.solid(RIBBON, shape(corner(24, -238), (30, -266), corner(46 + sway, -284), corner(52 + sway, -271),
                                corner(67 + sway, -270), (53, -258), corner(48, -238)), ink=4.5, depth=5)


def _cover(drawing, pose):
    cover = shape(corner(-84, -226), (0, -227), corner(80, -232), (78, -120), corner(82, -1), (0, -2), corner(-84, -2))
    drawing.solid(LEATHER, cover, ink=6.5, depth=11)
    tooling = shape(corner(-62, -209), (0, -210), corner(62, -214), (61, -120), corner(64, -20), (0, -20),
                    corner(-62, -20))
    drawing.shade(ink_stroke(tooling + tooling[:1], 3.5, 1, 1), 0.3)
    drawing.colour(ink_stroke(moved(tooling + tooling[:1], 2, 2.5), 2, 1, 1), "#A9C8F7", 0.5)
    for x, y, flip in ((80, -231, 1), (82, -2, -1)):
        with drawing.at(x, y, sy=flip):
            drawing.solid(BRASS, shape(corner(-32, 2), corner(0, 0), corner(-1, 32), (-12, 13)), ink=4, depth=3)
    for half, y in ((30, -53), (19, -39)):
        title = line(*((x * half / 3, y + 1.6 * (-1) ** x) for x in range(-3, 4)))
        drawing.shade(ink_stroke(title, 5, 0.7, 0.7), 0.3)
        drawing.colour(ink_stroke(title, 5, 0.7, 0.7), palette.LAMPLIGHT)
    drawing.gleam(line((-60, -218), (-30, -219), (10, -220)), 4.5, 0.5)
    with drawing.at(0, -142, -2):
        _face(drawing, pose)


def _face(drawing, pose):
    for side in (-1, 1):
        drawing.blush(side * 46, 42, 13, 0.5)
        lens = arc(side * 34, 0, 29, 29, 0, 360)
        drawing.shine(lens, 0.16)
        eye(drawing, side * 32, 0, 18, 20, pose, LID, pupil=0.64)
        drawing.ink(lens, 8.5, 1, 1)
        drawing.colour(ink_stroke(lens, 3.4, 1, 1), palette.LAMPLIGHT)
        brow(drawing, side * 34, -45, side, pose, 34, 9)
    drawing.ink(line((-7, -6), (0, -10), (7, -6)), 6, 1, 1)
    mouth(drawing, 1, 47, 44, 24, pose)


def _spine(drawing):
    spine = shape(corner(-76, -226), (-78, -120), corner(-76, -2), (-98, -4), corner(-111, -16), (-114, -120),
                  corner(-109, -240), (-96, -229))
    drawing.solid(SPINE, spine, ink=6, depth=8)
    drawing.gleam(line((-102, -165), (-103, -120), (-102, -78)), 6, 0.4)
    for y in (-200, -180, -56, -36):
        band = ink_stroke(line((-113, y - 8), (-98, y), (-79, y + 2)), 7, 1, 1)
        drawing.solid(BRASS if y in (-200, -36) else LEATHER, band, ink=3, depth=2)
