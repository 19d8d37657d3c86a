"""The signs beside the three entries. They speak in pictures, so that one set serves every language.

Their sizes are the most that fits between the arrows and the edges of a 16:9 screen, upright or on its side.
"""

from sketch import arc, corner, ellipse, line, mirrored, moved, scaled, shape
from sketch.medallion import BERRY, BRASS_DARK, MOSS, TEAL, bar, brass, centred, emblem, polygon, rivet, twinkle
from sketch.palette import BLUSH, CREAM, INK, LAMPLIGHT, darker, lighter


def cartouche(half_width, half_height):
    """A plaque's outline: bowed edges, and a point at each end."""
    w, h = half_width, half_height
    right = line((0, -h), (w * 0.55, -h * 0.94), corner(w - h * 0.42, -h * 0.86), (w - h * 0.24, -h * 0.4),
                 corner(w, 0), (w - h * 0.24, h * 0.4), corner(w - h * 0.42, h * 0.86), (w * 0.55, h * 0.94), (0, h))
    return right[:-1] + mirrored(right)[:0:-1]


def plaque(picture, enamel):
    """A brass-rimmed enamel plaque that fills the picture."""
    w, h = picture.width / 2 - 7, picture.height / 2 - 8
    edge, face = cartouche(w, h), cartouche(w - 17, h - 12)
    picture.fill(moved(edge, 0, 5), INK, 0.6)
    picture.fill(edge, brass(picture))
    picture.crescent(edge, -2, -6, BRASS_DARK, 0.6)
    picture.outline(edge, 6.5)
    picture.fill(face, picture.radial(lighter(enamel, 0.25), enamel, darker(enamel, 0.5), radius=0.7))
    picture.crescent(face, 2, 7, INK, 0.3)
    picture.outline(face, 4.5, swell=-0.3)
    for side in (-1, 1):
        rivet(picture, side * (w - 31), 0, 4)


def player(picture, x, y, size, colour="#FFFFFF", tilt=0):
    """A small ghost that stands for one player."""
    with picture.group(transform=f"translate({x} {y}) rotate({tilt}) scale({size})"):
        emblem(picture, shape((0, -42), corner(20, -48), corner(18, -36), (31, -12), (33, 16), corner(39, 38), (24, 33),
                              (12, 40), (0, 33), (-12, 40), (-24, 33), corner(-38, 38), (-32, 14), (-29, -20)),
               colour=colour)
        for side in (-1, 1):
            picture.fill(ellipse(side * 12 - 1, -9, 5.5, 8), INK)
            picture.fill(ellipse(side * 12 - 2.5, -12, 2), "#FFFFFF")
            picture.fill(ellipse(side * 20 - 1, 4, 5.5, 3.4), BLUSH, 0.8)
        picture.fill(arc(-1, 5, 8, 10, 0, 180), INK)


def play_mark(picture, x, size):
    """The triangle that means "play"."""
    emblem(picture, moved(scaled(polygon((-22, -30), (30, -1), (-22, 28)), size), x, -2), colour=LAMPLIGHT)


def key(picture):
    """An old door key."""
    bow = [ellipse(-72, -13, 15), ellipse(-72, 9, 15), ellipse(-86, -2, 15), ellipse(-62, -2, 15)]
    emblem(picture, *bow, bar((-56, -3), (14, -3), width=14), bar((6, 0), (6, 18), width=11),
           bar((-12, 0), (-12, 14), width=11), ink=8)
    picture.fill(ellipse(-74, -3, 8), INK)


def globe(picture, x, radius):
    """The world."""
    sea = ellipse(0, 0, 44)
    with picture.group(transform=f"translate({x} -2) scale({radius / 44})"):
        emblem(picture, sea, colour="#6CC8F0")
        with picture.clip(sea):
            for land in (shape((-40, -26), (-14, -36), (-6, -22), (-20, -8), (-6, 6), (-10, 26), (-20, 36), (-26, 10)),
                         shape((10, -38), (40, -30), (46, 0), (30, 4), (26, 26), (14, 16), (6, -4), (16, -16))):
                picture.fill(land, "#7FE08A", stroke="#2A7A6A", stroke_width=2.5)
        picture.crescent(sea, -7, -7, INK, 0.22)
        picture.stroke(arc(0, 0, 35, 35, 200, 250), 5, "#FFFFFF", 0.8)


def cup(picture, x):
    """The winner's cup."""
    bowl = shape(corner(-28, -38), corner(28, -38), (22, -4), corner(6, 10), corner(7, 24), corner(22, 30),
                 corner(22, 38), corner(-22, 38), corner(-22, 30), corner(-7, 24), corner(-6, 10), (-22, -4))
    handle = bar((24, -28), (41, -26), (37, -8), (18, 0), width=7)
    with picture.group(transform=f"translate({x} -2)"):
        emblem(picture, handle, mirrored(handle), bowl, colour=LAMPLIGHT)
        twinkle(picture, -1, -16, 13, CREAM)


with centred("soloButton3d", 320, 136) as sign:
    plaque(sign, MOSS)
    player(sign, -48, -1, 1.12, tilt=-4)
    play_mark(sign, 54, 1.15)
with centred("EnterButton", 290, 110) as sign:
    plaque(sign, MOSS)
    key(sign)
    play_mark(sign, 66, 0.85)
with centred("multiButton", 276, 148) as sign:
    plaque(sign, BERRY)
    player(sign, -60, 0, 0.86, "#FFD98A", -10)
    player(sign, 60, 0, 0.86, "#A8FFCE", 10)
    player(sign, 0, 2, 1.1)
with centred("vsWorldButton", 300, 148) as sign:
    plaque(sign, darker(TEAL, 0.15))
    globe(sign, -48, 43)
    cup(sign, 52)
