"""The table's buttons, the seats' plates and the countdown's footprint."""

from sketch import Picture, arc, corner, ellipse, ink_stroke, line, mirrored, scaled, shape
from sketch.medallion import (BRASS, BRASS_DARK, PLUM, PUMPKIN, arrow_head, bar, brass, centred, emblem, medallion,
                              twinkle)
from sketch.palette import CREAM, PARCHMENT, SPIRIT

BUTTON_SIZE = 160
PAUSE_SIZE = 124
GO_SIZE = 236


def go_button():
    """The word "GO" on pumpkin enamel, a colour that no figure wears."""
    with medallion("buttonGo", PUMPKIN, GO_SIZE) as picture:
        with picture.group(transform="rotate(-7)"):
            bow = line((-12, -21), (-27, -27), (-44, -14), (-46, 10), (-31, 26), (-14, 20), (-10, 5))
            emblem(picture, ink_stroke(bow, 16, 0.75, 0.8), bar((-25, 4), (-8, 3), width=11), ink=8)
            ring = ink_stroke(arc(29, 0, 18, 25, 0, 190), 15, 1, 1), ink_stroke(arc(29, 0, 18, 25, 180, 370), 15, 1, 1)
            emblem(picture, *ring, ink=8)
        twinkle(picture, 36, -42, 11)


def buttons():
    """Pause, resume, undo and redo."""
    with medallion("pauseBtn", PLUM, PAUSE_SIZE) as picture:
        emblem(picture, *(bar((x, -25), (x * 1.08, 0), (x, 25), width=22) for x in (-18, 18)))
    with medallion("resumeBtn", PUMPKIN, BUTTON_SIZE) as picture:
        emblem(picture, shape(corner(-22, -37), (12, -21), corner(41, 0), (12, 21), corner(-22, 37), (-25, 0)))
    hook = (ink_stroke(line((-14, 34), (14, 35), (34, 14), (22, -11), (-16, -15)), 19, 0.5, 1),
            arrow_head(-16, -15, 180, 28))
    with medallion("undoBtn", PLUM, BUTTON_SIZE) as picture:
        emblem(picture, *hook)
    with medallion("redoBtn", PLUM, BUTTON_SIZE) as picture:
        emblem(picture, *map(mirrored, hook))


def footprint():
    """The glowing print of a small monster's foot, toes up."""
    sole = shape((-4, -28), (24, -20), (33, 4), (28, 32), (21, 57), (2, 65), (-14, 53), (-7, 26), (-25, 5), (-28, -17))
    toes = [ellipse(-24, -47, 12, 15, -14), ellipse(1, -53, 9.5, 12), ellipse(21, -46, 8, 10, 16),
            ellipse(35, -32, 6.5, 8, 30)]
    with centred("backFoot", 100, 150) as picture:
        with picture.group(filter=picture.blur(3)):
            for part in (sole, *toes):
                picture.outline(part, 9, SPIRIT, 0.8)
        for part in (*toes, sole):
            picture.form(part, "#B4FFD6", 4.5, 6 if part is sole else 3)
        picture.stroke(arc(-2, -4, 17, 15, 190, 280), 5, CREAM)


def name_plate():
    """A parchment ribbon for a black name."""
    picture = Picture("avatar_name", 264, 42)
    tail = shape(corner(3, 9), (20, 8), corner(40, 10), corner(40, 39), (20, 38), corner(3, 40), corner(13, 24))
    for part in (tail, mirrored(tail, 132)):
        picture.form(part, "#C99A58", 3, 4)
    band = shape(corner(26, 2), (132, 2), corner(238, 2), (240, 19), corner(237, 35), (132, 37), corner(27, 35),
                 (24, 19))
    picture.fill(band, picture.linear(CREAM, "#F8E7BD", PARCHMENT))
    picture.crescent(band, 0, -4, BRASS, 0.35)
    picture.outline(band, 3)
    picture.save()


def points_plate():
    """An ivory tablet for a black count; it is pale because the game tints it after a grab."""
    with centred("avatar_points", 120, 64, 0.97) as picture:
        edge = shape((0, -30), (44, -22), (57, 0), (44, 22), (0, 30), (-44, 22), (-57, 0), (-44, -22))
        picture.fill(edge, brass(picture))
        ivory = scaled(edge, 0.9, 0.82)
        picture.fill(ivory, picture.linear("#FFFFFF", CREAM, "#F8E7BD"))
        picture.outline(ivory, 1.5, BRASS_DARK)
        picture.outline(edge, 3.6)


def main():
    """Writes every control."""
    for draw in (go_button, buttons, footprint, name_plate, points_plate):
        draw()


if __name__ == "__main__":
    main()
