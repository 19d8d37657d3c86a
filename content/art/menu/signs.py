"""The loose pictures of the menus: pointers, small icons, the veil's hole and the two particles."""

from sketch import Picture, arc, corner, ellipse, line, moved, rotated, scaled, shape, star
from sketch.medallion import PLUM, centred, emblem, polygon, rounded_box, tick
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, SPIRIT, WHITE, lighter

GLOVE = "#FFEFC9"


def hand():
    """A butler's glove whose fingertip is the picture's top left corner."""
    picture = Picture("hand_big", 280, 300)
    glove = shape((0, 0), (21, 16), corner(24, 104), (34, 93), (52, 94), corner(61, 110), (72, 104), (88, 109),
                  corner(94, 126), (107, 124), (120, 138), (121, 170), (113, 210), corner(92, 250), corner(8, 250),
                  (-24, 218), (-54, 182), (-66, 154), (-50, 143), corner(-22, 166), (-23, 90), (-21, 16))
    with picture.group(transform="translate(17 15) rotate(-30) scale(0.92)"):
        picture.form(glove, GLOVE, 9, 13)
        for crease in (((23, 102), (24, 122), (22, 142)), ((61, 108), (61, 128), (58, 146)),
                       ((95, 124), (94, 140), (90, 156)), ((-21, 164), (-14, 178), (-4, 188))):
            picture.stroke(line(*crease), 7, start=1)
        for x in (28, 52, 76):
            picture.stroke(line((x - 2, 178), (x, 198), (x + (52 - x) * 0.2, 220)), 5.5, "#B98A62")
        picture.form(shape((-4, 240), (50, 244), (104, 240), (108, 270), (50, 280), (-8, 270)), PLUM, 9, 9)
        picture.form(ellipse(80, 260, 9), LAMPLIGHT, 4.5, 3)
    picture.save()


def arrow():
    """A glowing arrow that points down and to the left."""
    outline = shape(corner(-78, 0), (-46, -24), corner(-12, -52), corner(-18, -19), (24, -20), corner(72, -38),
                    corner(60, -12), corner(80, 4), (28, 20), corner(-18, 19), corner(-12, 52), (-46, 24))
    outline = scaled(rotated(outline, -32), 0.92)
    with centred("arrow", 96, scale=96 / 170) as picture:
        picture.fill(outline, LAMPLIGHT, 0.7, filter=picture.blur(6), stroke=LAMPLIGHT, stroke_width=10)
        picture.fill(outline, picture.linear(EMBER, LAMPLIGHT, lighter(LAMPLIGHT), start=(1, 0), end=(0, 1)))
        picture.crescent(outline, -6, -7, "#C2562B", 0.6)
        picture.crescent(outline, 5, 6, CREAM, 0.85)
        picture.outline(outline, 7)


def check():
    """The mark of a ticked box; its size is the box's."""
    with centred("check", 84, scale=0.78) as picture:
        emblem(picture, *tick(), colour=SPIRIT)


def knockout():
    """A boxing glove seeing stars."""
    with centred("knockout_col_icon", 140) as picture:
        with picture.group(transform="rotate(32)"):
            picture.form(rounded_box(-25, 26, 25, 56, 8), CREAM, 6, 6)
            picture.form(shape((2, -52), (34, -38), (40, 0), (27, 32), (0, 35), (-26, 30), (-33, -6), (-27, -40)),
                         "#E8486B", 6, 10)
            picture.form(shape((-38, -14), (-21, -8), (-14, 14), (-24, 30), (-44, 12)), "#E8486B", 6, 6)
            picture.stroke(arc(2, -16, 22, 24, 215, 290), 7, CREAM, 0.85)
        for x, y, radius in ((-44, -46, 19), (52, 42, 14)):
            picture.form(star(x, y, radius, 5, 0.52), LAMPLIGHT, 4, 3)


def friends_icon():
    """Three friends, for the wide button of the social network."""
    with centred("fb_icon", 89, 60, 0.94) as picture:
        for x, size, colour in ((-21, 0.8, LAMPLIGHT), (31, 0.8, LAMPLIGHT), (5, 1, CREAM)):
            for part in (shape(corner(-17, 0), (-12, -18), (0, -23), (12, -18), corner(17, 0)), ellipse(0, -37, 13)):
                picture.form(moved(scaled(part, size), x - 2, 26), colour, 3.5, 3)


def film_icon():
    """A frame of film with a play sign."""
    with centred("video_youtube_icon", 128, 102) as picture, picture.group(transform="translate(6 0) rotate(-6)"):
        picture.form(rounded_box(-48, -36, 48, 36, 8), LAMPLIGHT, 6, 4)
        picture.fill(rounded_box(-39, -20, 39, 20, 4), INK)
        for x in range(-34, 40, 17):
            for y in (-27, 27):
                picture.fill(rounded_box(x - 4, y - 3, x + 4, y + 3, 1.5), INK)
        picture.fill(polygon((-10, -14), (16, 0), (-10, 14)), CREAM)


def hole():
    """The soft opening in the veil behind a screen; only its opacity counts."""
    with centred("hole", 256) as picture:
        picture.fill(ellipse(0, 0, 127), picture.radial((0, WHITE, 0.7), (0.45, WHITE, 0.62), (0.7, WHITE, 0.34),
                                                        (0.88, WHITE, 0.08), (1, WHITE, 0)))


def particles():
    """Both are white, to be tinted by their effects."""
    with centred("particle_button_click", 64) as picture:
        picture.glow(0, 0, 26, 26, WHITE, 0.8)
        picture.fill(star(0, 0, 31, waist=0.32), WHITE)
    with centred("particle_achievement", 80) as picture:
        picture.glow(0, 0, 39, 39, WHITE, 0.6)
        picture.fill(star(0, 0, 30, 5, 0.5), WHITE)


def main():
    """Writes every loose picture."""
    for draw in (hand, arrow, check, knockout, friends_icon, film_icon, hole, particles):
        draw()


if __name__ == "__main__":
    main()
