"""The tiles that stand for the seats of a game being set up."""

from sketch import arc, corner, ellipse, line, shape
from sketch.medallion import FACE_RADIUS, MOSS, PLUM, SIZE, TEAL, centred, medallion, twinkle
from sketch.palette import BLUSH, CREAM, EMBER, INK, LAMPLIGHT, NIGHT_PALE, lighter

TILE_SIZE = 232
SKIN = "#F2BE92"
CLOAK = shape((-46, 70), (-34, 38), (0, 26), (34, 38), (46, 70))
HOOD = shape(corner(17, -60), (20, -46), (38, -22), (39, 14), (0, 37), (-39, 14), (-37, -24), (-12, -49))


def visitor(picture, hood):
    """Paints a child in a hooded cloak, come to explore the castle."""
    with picture.clip(ellipse(0, 0, FACE_RADIUS)):
        picture.form(CLOAK, hood, 4.5, 7)
        picture.form(HOOD, hood, 4.5, 7)
        head = shape((0, -30), (25, -18), (28, 9), (0, 28), (-28, 9), (-25, -18))
        picture.form(head, SKIN, 0, 3)
        with picture.clip(head):
            picture.form(shape(corner(-34, -2), (-18, -10), corner(-9, -19), corner(-5, -10), corner(9, -19), (20, -9),
                               corner(34, -3), (24, -34), (-24, -34)), "#6A3A2A", 2.5, 2)
        picture.outline(head, 3.6)
        for side in (-1, 1):
            picture.glow(side * 18, 11, 8, 6, BLUSH, 0.9)
            picture.fill(ellipse(side * 11, 2, 3.8, 5.2), INK)
            picture.fill(ellipse(side * 11 - 1.2, 0, 1.5), CREAM)
        picture.stroke(arc(0, 10, 8, 8, 25, 155), 3.2)
        picture.stroke(line((0, 40), (1, 54), (0, 68)), 3)
        picture.form(ellipse(0, 41, 6), LAMPLIGHT, 3, 2)
    picture.outline(ellipse(0, 0, FACE_RADIUS), 4.2, swell=-0.3)


def globe(picture, x, y):
    """Paints a small world as a badge."""
    ball = ellipse(x, y, 27)
    picture.form(ball, "#6FD8F0", 0, 6)
    for rx, ry in ((11, 27), (27, 10)):
        picture.outline(ellipse(x, y, rx, ry), 2.8, "#1F6494", swell=0)
    picture.outline(ball, 5)
    twinkle(picture, x - 13, y - 14, 9, "#FFFFFF")


def empty_slot():
    """The dotted place of a visitor who has not come yet."""
    with centred("empty_slot", TILE_SIZE, scale=TILE_SIZE / SIZE) as picture:
        pale = lighter(NIGHT_PALE, 0.25)
        picture.fill(ellipse(0, 0, 78), picture.radial((0, NIGHT_PALE, 0.35), (1, INK, 0.6)))
        for angle in range(0, 360, 24):
            picture.stroke(arc(0, 0, 78, 78, angle, angle + 13), 6, pale, start=0.7, end=0.7)
        with picture.clip(ellipse(0, 0, 68)), picture.group(opacity=0.55):
            picture.fill(CLOAK, NIGHT_PALE)
            picture.fill(HOOD, NIGHT_PALE)
            picture.fill(ellipse(0, -1, 27, 28), INK)


def main():
    """Writes the four tiles."""
    with medallion("human", PLUM, TILE_SIZE) as picture:
        visitor(picture, EMBER)
    with medallion("human_green_bg", MOSS, TILE_SIZE) as picture:
        visitor(picture, LAMPLIGHT)
    with medallion("human_online", TEAL, TILE_SIZE) as picture:
        visitor(picture, "#D9609A")
        globe(picture, 56, 54)
    empty_slot()


if __name__ == "__main__":
    main()
