"""The faces of the computer players: naive, funny, grumpy and crazy."""

from faces._medallion import medallion, shoulders, sides
from faces._residents import fang
from figures._drawing import Material
from figures._features import brow, eye, mouth, open_mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, line, palette, shape


def mummy(drawing):
    """The naive one: a baby mummy, wide-eyed and coming undone."""
    linen, skin = Material("#FFF8E2", "#F0DFB6", "#C7A987"), Material.of("#6E557E")
    pose = Pose(look_x=0.15, look_y=-0.45, brows=1, mouth=0.5, smile=0.6)
    medallion(drawing, "#4F8FA8")
    with drawing.within(shoulders(drawing, linen)):
        drawing.ink(line((-90, 70), (0, 100), (70, 104)), 4)
        drawing.ink(line((90, 72), (40, 92), (0, 100)), 4)
    for turn, size in ((-38, 0.8), (42, 1)):
        with drawing.at(42, -94, turn + 22, size):
            drawing.solid(linen, shape(corner(-8, 4), (-16, -24), corner(-12, -52), corner(2, -44), corner(16, -52),
                                       (12, -22), corner(8, 4)), ink=5, depth=5)
    head = shape((0, -104), (68, -80), (94, -10), (70, 56), (0, 80), (-70, 56), (-94, -10), (-68, -80))
    drawing.solid(linen, head, depth=14)
    drawing.solid(linen, ellipse(44, -93, 14, 11, 25), ink=4.5, depth=4)
    wraps = (((-76, -76), (-10, -74), (90, -44)), ((-92, -38), (-50, -58), (-10, -74)),
             ((-34, -102), (20, -88), (78, -66)), ((-92, 22), (-56, 42), (-30, 78)), ((94, 16), (58, 42), (34, 76)))
    with drawing.within(head):
        for wrap in wraps:
            drawing.crease(line(*((x, y + 5) for x, y in wrap)), 9, 0.14)
            drawing.ink(line(*wrap), 4, 0.7, 0.7, "#6E4F55")
    drawing.solid(skin, shape(corner(-88, -14), (-46, -46), (10, -48), (58, -42), corner(89, -16), (54, 20), (0, 17),
                              (-52, 22)), ink=4, depth=0)
    for side, size in ((-1, 1.08), (1, 0.94)):
        drawing.blush(side * 46, 37, 14)
        eye(drawing, side * 33, -14, 24 * size, 26 * size, pose, skin, iris="#58B8D8", pupil=0.6)
    mouth(drawing, 0, 38, 46, 26, pose, teeth=((0, 12),))


def pumpkin(drawing):
    """The funny one: a pumpkin in a jester's ruff, laughing at its own joke."""
    rind, stalk = Material("#FFBE5C", "#FA9230", "#CF5B2A"), Material.of("#7E8A45")
    medallion(drawing, "#5B4CA6")
    for x, colour in ((-70, "#D9568E"), (70, "#D9568E"), (-36, "#3FB3AE"), (36, "#3FB3AE"), (0, "#D9568E")):
        with drawing.at(x * 0.8, 66 - abs(x) * 0.25, -x * 0.62):
            drawing.solid(Material.of(colour), shape(corner(-26, -10), corner(26, -10), (18, 24), corner(0, 50),
                                                     (-18, 24)), ink=5, depth=6)
            drawing.solid(Material.of(palette.LAMPLIGHT), ellipse(0, 54, 8), ink=4, depth=3)
    with drawing.at(0, -8, -8):
        drawing.solid(stalk, ink_stroke(line((6, -84), (38, -104), (58, -98), (54, -86), (70, -84), (88, -100)), 6),
                      ink=4, depth=2)
        drawing.solid(stalk, shape(corner(-18, -70), (-13, -102), corner(-26, -122), corner(0, -133), (12, -104),
                                   corner(18, -70)), depth=7)
        drawing.solid(rind, ellipse(-58, -2, 52, 72), ellipse(58, -2, 52, 72), ellipse(-24, -2, 48, 81),
                      ellipse(24, -2, 48, 81), depth=14)
        for _ in sides(drawing):
            drawing.crease(line((50, -70), (84, -10), (54, 64)), 6, 0.45, "#A8401E")
            drawing.crease(line((4, -78), (16, -64), (21, -46)), 5, 0.45, "#A8401E")
        drawing.gleam(line((-96, -22), (-88, -46), (-72, -61)), 7, 0.5)
        _pumpkin_face(drawing, rind)


def _pumpkin_face(drawing, rind):
    for side, pose in ((-1, Pose(look_x=0.4)), (1, Pose(joy=1))):
        drawing.blush(side * 70, 4, 15, 0.7, "#F2566B")
        eye(drawing, side * 38, -24, 21, 24, pose, rind)
        brow(drawing, side * 42, -55 + side * 4, side, Pose(brows=0.6), 26, 7)
    drawing.feature(shape(corner(0, -12), corner(9, 3), corner(-9, 3)))
    grin = shape(corner(-62, 10), (0, 18), corner(62, 10), (42, 48), (0, 64), (-42, 48))
    open_mouth(drawing, grin, (0, 16, 50, 48), teeth=((-20, 19), (22, 16)))


def owl(drawing):
    """The grumpy one: an old owl who was asleep until you came."""
    plumage, mask = Material.of("#96643F"), Material.of("#EBD3A6")
    pose = Pose(lids=0.4, look_y=0.25)
    medallion(drawing, "#4E6A78")
    shoulders(drawing, plumage)
    drawing.solid(plumage, shape((0, -92), (44, -94), (80, -110), corner(112, -136), corner(106, -106),
                                 corner(122, -104), corner(94, -64), (104, -6), corner(102, 40), corner(88, 36),
                                 (58, 70), (0, 84), (-58, 70), corner(-88, 36), corner(-102, 40), (-104, -6),
                                 corner(-94, -64), corner(-122, -104), corner(-106, -106), corner(-112, -136),
                                 (-80, -110), (-44, -94)), depth=13)
    drawing.solid(mask, ellipse(-42, -6, 47, 48), ellipse(42, -6, 47, 48), ink=0, depth=7)
    for x, y in ((0, -72), (-22, -78), (22, -78), (-44, 54), (44, 54), (-22, 66), (22, 66)):
        drawing.crease(line((x - 8, y - 3), (x, y + 4), (x + 8, y - 3)), 5, 0.5)
    for side in (-1, 1):
        drawing.crease(line((side * 22, 26), (side * 44, 32), (side * 66, 20)), 4.5, 0.4)
        eye(drawing, side * 41, -8, 28, 28, pose, Material.of("#B98A5E"), iris=palette.EMBER, pupil=0.46,
            slant=-side * 0.26)
    for _ in sides(drawing):
        drawing.solid(Material.of("#F6EBD6"), shape(corner(5, -22), corner(12, -44), (54, -58), corner(100, -80),
                                                    corner(90, -60), corner(104, -56), (56, -36)), ink=5, depth=5)
    drawing.ink(line((-28, 52), (-16, 42), (0, 39), (16, 42), (28, 52)), 6)
    drawing.solid(Material.of("#F5AE3C"), shape((0, -6), (17, 12), corner(0, 50), (-17, 12)), ink=5, depth=7)
    drawing.gleam(line((-5, 2), (-9, 12), (-6, 24)), 4)


def bat(drawing):
    """The crazy one: a bat who has hung upside down for too long."""
    fur, membrane = Material.of("#9A55B8"), Material.of("#F08FB8")
    medallion(drawing, "#B9B04A")
    for _ in sides(drawing):
        drawing.solid(Material.of("#5E3585"), shape(corner(40, 60), (84, 14), corner(124, -8), (139, 30),
                                                    corner(139, 74), (124, 62), corner(108, 92), (90, 80),
                                                    corner(62, 92)), depth=6)
        for tip in ((108, 88), (70, 86)):
            drawing.crease(line((122, 0), tip), 4, 0.5)
    shoulders(drawing, fur)
    with drawing.at(0, 0, 7):
        for _ in sides(drawing):
            drawing.solid(fur, shape(corner(22, -66), (52, -110), corner(108, -134), (116, -76), corner(72, -14)))
            drawing.solid(membrane, shape(corner(46, -62), (66, -96), corner(98, -114), (100, -76), corner(72, -38)),
                          ink=0, depth=6)
        drawing.solid(fur, shape((-58, -58), corner(-28, -76), corner(-36, -108), corner(-10, -88), corner(2, -126),
                                 corner(13, -88), corner(36, -104), corner(30, -76), (60, -56), corner(80, -12),
                                 corner(98, 6), corner(83, 13), corner(92, 34), (56, 60), (0, 76), (-56, 60),
                                 corner(-92, 34), corner(-83, 13), corner(-98, 6), corner(-80, -12)), depth=12)
        _bat_face(drawing, fur, membrane)


def _bat_face(drawing, fur, membrane):
    eye(drawing, 34, -20, 20, 21, Pose(look_x=1, look_y=0.8), fur, iris=palette.LAMPLIGHT, pupil=0.3)
    eye(drawing, -29, -28, 30, 32, Pose(look_x=-0.6, look_y=-0.7), fur, iris=palette.SPIRIT, pupil=0.28)
    brow(drawing, 38, -52, 1, Pose(brows=-1.2), 30, 8)
    grin = shape(corner(-58, 16), (0, 26), corner(60, 12), (40, 48), (0, 62), (-38, 50))
    open_mouth(drawing, grin, (0, 22, 44, 40))
    drawing.solid(Material.of("#F7788F"), shape(corner(4, 46), (22, 40), corner(38, 42), (50, 68), (36, 84), (16, 72)),
                  ink=4, depth=4)
    drawing.crease(line((22, 46), (30, 60), (33, 70)), 3.5, 0.5)
    fang(drawing, -30, 25, 18)
    fang(drawing, 32, 23, 14)
    drawing.solid(membrane, shape(corner(5, -6), (17, 8), (5, 15), (-7, 8)), ink=3.5, depth=3)
