"""The bottle: a dreamy flask of potion with the hiccups."""

import math

from figures._drawing import Material
from figures._features import brow, eye, mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, line, palette, shape

NAME = "bottle"
AURA = "#6BE84A"
SHADOW_WIDTH = 104
GLASS = Material("#7CCB4E", palette.GREEN, "#24702F")
LID = Material.of("#5DB53C", 0.1)
CORK = Material("#EBC284", "#C9965A", "#8F5F3C", 0.2)
BUBBLE = Material("#E4FFB8", "#9BE35F", "#56B23A")

REST = Pose(lids=0.2, mouth=0.4, look_x=0.4, look_y=0.2, brows=0.5, lean=7)
_HOLD = REST.but(stretch=0.8, lids=1, mouth=0, smile=0.1, brows=-1, lean=0)
_HIC = REST.but(stretch=0.98, lids=0, mouth=1, smile=0.1, brows=1, look_x=0.6, look_y=-1, lean=-22, flourish=0.35)
IDLE = {0: REST, 2: REST.but(lids=0, mouth=0, smile=0.2, look_x=0, stretch=1.02), 4: _HOLD.but(lean=9),
        5: _HOLD.but(lean=-8, stretch=0.77), 6: _HOLD.but(lean=6, stretch=0.75), 8: _HIC,
        11: _HIC.but(stretch=0.93, lean=-8, flourish=1, look_x=1), 13: _HIC.but(stretch=0.97, lean=4, flourish=0.6),
        15: REST.but(stretch=0.84, joy=1, mouth=0.8), 17: REST.but(stretch=1.03, joy=1, mouth=0.8, lean=-8), 20: REST}


def draw(drawing, pose):
    """Draws the bottle."""
    glass = shape((-56, -3), (-84, -26), (-93, -84), (-80, -138), (-44, -170), (-28, -198), corner(-28, -240),
                  corner(28, -240), (28, -198), (44, -170), (80, -138), (93, -84), (84, -26), (56, -3), (0, 1))
    _cork(drawing, pose)
    drawing.solid(GLASS, glass, ink=7, depth=17)
    with drawing.within(glass):
        _potion(drawing, pose)
        drawing.shade(ellipse(0, -226, 40, 12), 0.3)
    drawing.gleam(line((-46, -155), (-68, -131), (-78, -96)), 12, 0.75)
    drawing.shine(ellipse(-78, -78, 4, 6), 0.7)
    drawing.gleam(line((-15, -215), (-16, -196), (-24, -178)), 7, 0.65)
    drawing.gleam(line((79, -70), (72, -36), (54, -17)), 5, 0.35)
    drawing.solid(GLASS, shape((-38, -247), (0, -246), (38, -247), (39, -230), (0, -224), (-39, -230)), ink=6, depth=7)
    drawing.gleam(line((-31, -240), (-18, -238), (-2, -238)), 5)
    with drawing.at(2 + 3 * pose.look_x, -98, 3):
        _face(drawing, pose)
    _fizz(drawing, pose)


def _cork(drawing, pose):
    pop = pose.flourish
    with drawing.at(84 * pop ** 1.5, -260 - 14 * math.sin(min(1.0, 2 * pop) * math.pi / 2), 5 + 115 * pop):
        cork = shape(corner(-18, 22), corner(-26, -15), (0, -21), corner(26, -15), corner(18, 22))
        drawing.solid(CORK, cork, ink=6, depth=8)
        drawing.crease(line((-24, -13), (0, -8), (24, -13)), 3.5)
        for x, y in ((-11, 0), (7, 3), (-3, 8)):
            drawing.shade(ellipse(x, y, 2.6, 1.7), 0.4)


def _potion(drawing, pose):
    surface = line(*((x, -156 + 4 * pose.wave(x / 150) - 0.005 * pose.lean * x) for x in range(-100, 101, 25)))
    drawing.colour(surface + [(100, -250), (-100, -250)], "#1E7A45", 0.3)
    drawing.colour(ink_stroke(surface, 5, 1, 1), "#B9F57A", 0.7)
    drawing.colour(ellipse(-4, -30, 60, 20), "#B9F54A", 0.6, 11)
    for x, y, radius in ((-54, -34, 7), (-38, -18, 4), (50, -40, 5.5), (64, -58, 3.5), (10, -176, 5), (2, -196, 3.5)):
        y += 4 * pose.wave(x / 60)
        drawing.shine(ellipse(x, y, radius), 0.3)
        drawing.shine(ellipse(x - radius * 0.3, y - radius * 0.3, radius * 0.35), 0.8)


def _face(drawing, pose):
    for side in (-1, 1):
        drawing.blush(side * 53, 28, 15, 0.75, "#FFB07A")
        eye(drawing, side * 28, -4, 20, 23, pose, LID, slant=side * 0.14)
        if pose.joy < 0.5 and pose.lids < 0.8:
            for x, y in ((47, -15), (42, -23)):
                drawing.ink(line((side * x, y), (side * (x + 7), y - 2), (side * (x + 11), y - 7)), 4.5, 1, 0.3)
        brow(drawing, side * 27, -39, side, pose, 20, 5)
    mouth(drawing, 0, 34, 48, 30, pose)


def _fizz(drawing, pose):
    if pose.flourish < 0.2:
        return
    for x, y, radius in ((-62, -22, 15), (-14, -38, 10), (-94, 16, 9)):
        x, y, radius = x * pose.flourish, -256 + y * pose.flourish, radius * pose.flourish ** 0.5
        drawing.solid(BUBBLE, ellipse(x, y, radius), ink=3.5, depth=4)
        drawing.shine(ellipse(x - radius * 0.3, y - radius * 0.35, radius * 0.28), 0.9)
