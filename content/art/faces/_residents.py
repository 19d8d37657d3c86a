"""The faces that people start with: vampire, witch, cat and dragon."""

from faces._medallion import BRASS, medallion, shoulders, sides
from figures._drawing import Material
from figures._features import brow, eye, mouth
from figures._pose import Pose
from sketch import corner, ellipse, ink_stroke, line, palette, shape, star


def vampire(drawing):
    """A young count, rather pleased with himself."""
    skin, hair, cape = Material("#F6EAFF", "#DFCBF2", "#B199D6"), Material.of("#403566"), Material.of("#B0336B")
    pose = Pose(lids=0.26, look_x=0.4, mouth=0.5)
    medallion(drawing, "#3F8F8C")
    for _ in sides(drawing):
        drawing.solid(cape, shape(corner(10, 96), (70, 74), (104, 36), corner(138, 6), (100, 2), corner(40, 10)))
    shoulders(drawing, hair)
    drawing.solid(Material.of(palette.CREAM), shape(corner(-34, 62), corner(34, 62), corner(0, 116)), ink=3, depth=4)
    for _ in sides(drawing):
        drawing.solid(cape, shape(corner(0, 94), corner(27, 82), corner(27, 106)), ink=3.5, depth=3)
    for _ in sides(drawing):
        drawing.solid(skin, shape(corner(66, -24), (92, -36), corner(114, -52), (104, -8), corner(68, 18)), depth=5)
        drawing.crease(line((80, 0), (92, -14), (100, -32)), 6)
    drawing.solid(skin, shape((0, -104), (62, -84), (80, -18), (62, 50), (0, 80), (-62, 50), (-80, -18), (-62, -84)))
    drawing.solid(hair, shape(corner(0, -48), (-24, -72), (-56, -66), corner(-79, -18), (-86, -66), (-58, -114),
                              (0, -132), (30, -133), corner(52, -144), corner(54, -118), (86, -68), corner(79, -18),
                              (56, -66), (24, -72)), ink=5)
    drawing.gleam(line((-68, -84), (-48, -106), (-16, -117)), 8, 0.4)
    for side in (-1, 1):
        drawing.blush(side * 52, 22, 14, 0.6)
        eye(drawing, side * 31, -12, 20, 22, pose, Material.of("#B99BE0"), iris="#C2407E", pupil=0.56)
        brow(drawing, side * 34, -44, side, Pose(brows=0.1 + 0.7 * side), 30, 7)
    drawing.ink(line((-6, 15), (1, 19), (8, 14)), 4.5)
    mouth(drawing, 0, 33, 66, 34, pose)
    for _ in sides(drawing):
        fang(drawing, 18, 35, 17)


def witch(drawing):
    """A freckled apprentice under a hat she will grow into."""
    skin, hair, felt = Material.of("#F7C9A0"), Material.of("#E8792E"), Material.of("#6B45A8")
    pose = Pose(look_x=-0.3, mouth=0.55, brows=0.4)
    medallion(drawing, "#4F8FA8")
    shoulders(drawing, felt)
    for _ in sides(drawing):
        curls = ((70, -14, 28), (88, 20, 24), (82, 54, 22), (104, 66, 13))
        drawing.solid(hair, *(ellipse(*curl) for curl in curls), depth=7)
        for x, y, radius in curls[:3]:
            drawing.crease(line((x + radius * 0.5, y - 8), (x + 8, y + 9), (x - 6, y + 10)), 4.5)
    head = shape((0, -66), (58, -48), (73, 12), (52, 62), (0, 80), (-52, 62), (-73, 12), (-58, -48))
    drawing.solid(skin, head)
    for side in (-1, 1):
        drawing.blush(side * 47, 34, 16)
        eye(drawing, side * 29, 4, 18, 21, pose, skin, iris="#2F9A94", pupil=0.6)
        drawing.ink(line((side * 46, -6), (side * 53, -8), (side * 58, -14)), 5, 1, 0.3)
        for x, y in ((40, 33), (50, 30), (48, 39)):
            drawing.shade(ellipse(side * x, y, 2), 0.6, colour=palette.WOOD)
    drawing.ink(line((-6, 28), (0, 31), (7, 27)), 4.5)
    mouth(drawing, 0, 43, 46, 26, pose, teeth=((-6, 10), (6, 10)))
    drawing.solid(hair, shape(corner(-74, 4), (-68, -50), (0, -66), (68, -50), corner(74, 4), (50, -24),
                              corner(18, -38), corner(20, -24), corner(-12, -38), (-48, -22)), ink=4.5, depth=5)
    with drawing.at(0, -54, -7):
        _witch_hat(drawing, felt)


def _witch_hat(drawing, felt):
    drawing.solid(felt, shape(corner(-136, 12), (-84, -16), (0, -26), (84, -18), corner(138, 0), (76, 14), (0, 12),
                              (-72, 18)), depth=8)
    drawing.solid(felt, shape(corner(-62, -12), (-42, -54), (-10, -92), (34, -98), (72, -76), corner(98, -52),
                              (62, -60), corner(40, -62), (52, -38), corner(62, -12), (0, -4)), ink=5.5, depth=11)
    drawing.solid(Material.of("#3B2A5E"), shape(corner(-62, -12), corner(-53, -33), (0, -26), corner(54, -33),
                                                corner(62, -12), (0, -4)), ink=3.5, depth=3)
    drawing.solid(BRASS, star(-6, -18, 21, 5, 0.52), ink=4, depth=4)
    drawing.gleam(line((-36, -46), (-20, -70), (4, -88)), 6, 0.35)


def cat(drawing):
    """The castle's cat, who knows more than she lets on."""
    fur, muzzle = Material("#6E62A0", "#4C4278", "#322A58"), Material.of("#A99CD0")
    pose = Pose(look_x=0.2)
    medallion(drawing, "#C9689A")
    shoulders(drawing, fur)
    drawing.solid(Material.of("#3FB3AE"), ink_stroke(line((-54, 66), (0, 84), (54, 66)), 16, 1, 1), ink=4, depth=4)
    for _ in sides(drawing):
        drawing.solid(fur, shape(corner(20, -76), (56, -116), corner(98, -140), (102, -88), corner(84, -30)))
        drawing.solid(Material.of("#E58FB0"), shape(corner(46, -76), corner(86, -118), (88, -86), corner(78, -52)),
                      ink=0, depth=5)
    drawing.solid(fur, shape((0, -88), (62, -72), corner(92, -20), corner(116, -2), corner(98, 8), corner(112, 30),
                             corner(88, 32), (54, 60), (0, 72), (-54, 60), corner(-88, 32), corner(-112, 30),
                             corner(-98, 8), corner(-116, -2), corner(-92, -20), (-62, -72)), depth=13)
    for x, tip in ((-19, -60), (0, -50), (19, -60)):
        drawing.shade(ink_stroke(line((x, -86), (x * 0.8, tip)), 8, 1.3, 0.1), 0.4)
    for side in (-1, 1):
        eye(drawing, side * 41, -15, 25, 26, pose, fur, iris="#FFC23E", pupil=0.66)
    mouth(drawing, 0, 38, 34, 18, Pose(mouth=0.8))
    drawing.solid(muzzle, ellipse(-15, 30, 19, 13), ellipse(15, 30, 19, 13), ink=3.5, depth=3)
    drawing.ink(line((0, 20), (0, 38)), 3.5, 1, 1)
    drawing.solid(Material.of(palette.BLUSH), shape((-11, 11), (0, 9), (11, 11), corner(0, 23)), ink=3.5, depth=2)
    for _ in sides(drawing):
        for rise in (-12, 4, 20):
            whisker = line((44, 28 + rise * 0.3), (88, 24 + rise * 0.8), (134, 30 + rise * 1.6))
            drawing.ink(whisker, 3.4, 0.8, 0.2, palette.CREAM)


def dragon(drawing):
    """A hatchling from the cellar, too young for fire."""
    scales, snout = Material.of("#2FB3AE"), Material.of("#8FDCC6")
    horn, frill = Material.of(palette.PARCHMENT), Material.of("#F0877A")
    pose = Pose(look_x=0.3, look_y=-0.2, mouth=0.6, brows=0.6)
    medallion(drawing, "#6C4AA0")
    shoulders(drawing, scales)
    drawing.solid(frill, shape(corner(-20, -92), (-12, -116), corner(8, -136), (12, -112), corner(22, -92)), depth=5)
    for _ in sides(drawing):
        drawing.solid(horn, ink_stroke(line((42, -80), (66, -106), (68, -138)), 21, 1.5, 0.2), depth=6)
        drawing.solid(frill, shape(corner(64, -44), (100, -66), corner(138, -68), (122, -46), corner(136, -24),
                                   (114, -16), corner(116, 8), corner(68, 4)), depth=6)
        for tip in ((124, -62), (122, -27), (108, 0)):
            drawing.crease(line((76, -22), tip), 4)
    drawing.solid(scales, shape((0, -100), (56, -82), (76, -24), (80, 30), (0, 66), (-80, 30), (-76, -24), (-56, -82)))
    for x, y, radius in ((0, -78, 8), (-18, -84, 5), (17, -84, 5), (0, -62, 4)):
        drawing.shade(ellipse(x, y, radius, radius * 0.75), 0.25)
    for side in (-1, 1):
        eye(drawing, side * 33, -30, 21, 25, pose, scales, iris=palette.EMBER, pupil=0.6)
        brow(drawing, side * 38, -65, side, pose, 24, 6)
    drawing.solid(snout, shape((0, -2), (34, -6), (70, 12), (72, 52), (0, 80), (-72, 52), (-70, 12), (-34, -6)), ink=5)
    for side in (-1, 1):
        drawing.blush(side * 56, 26, 12)
        drawing.feature(ellipse(side * 22, 13, 5, 7, side * 25))
    mouth(drawing, 0, 38, 84, 34, pose)
    for _ in sides(drawing):
        fang(drawing, 24, 40, 12)


def fang(drawing, x, y, length):
    """Draws a pointed tooth hanging from (x, y)."""
    tooth = shape(corner(x - 6, y), corner(x + 6, y - 1), corner(x + 1, y + length))
    drawing.solid(Material(palette.WHITE, palette.WHITE, "#D5D2EE"), tooth, ink=3, depth=2)
