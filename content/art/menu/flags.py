"""The languages' flags, each a rippling cloth set in the buttons' brass rim, and the glow behind the chosen one."""

import math

from sketch import arc, ellipse, line, moved, rotated, shape
from sketch.medallion import FACE_RADIUS, SIZE, centred, glaze, polar, polygon, rim, rounded_box, twinkle
from sketch.palette import INK, LAMPLIGHT

FLAG_SIZE = 224
REACH = 76  # the cloth overhangs the face, so that no ripple bares an edge
WHITE = "#FFFDF5"
GOLD = "#FFD133"
SCARLET = "#DE2B2F"
NAVY = "#1F3F94"


def dye(picture, curve, colour):
    """Fills a shape on the cloth, bent by the cloth's ripple."""
    picture.fill([(x + 1.5 * math.sin(y / 24), y + 3.2 * math.sin(x / 17)) for x, y in curve], colour)


def box(left, top, right, bottom):
    """A box that can be bent."""
    return polygon((left, top), (right, top), (right, bottom), (left, bottom))


def five_pointed(x, y, radius, tilt=0):
    """A straight-sided star."""
    return moved(polygon(*(polar(radius * (0.4 if index % 2 else 1), tilt - 90 + 36 * index) for index in range(10))),
                 x, y)


def bands(picture, *colours, upright=False):
    """Equal bands across the visible face."""
    for index, colour in enumerate(colours):
        edge = FACE_RADIUS * (2 * index / len(colours) - 1) if index else -REACH
        dye(picture, box(edge, -REACH, REACH, REACH) if upright else box(-REACH, edge, REACH, REACH), colour)


def united_states(picture):
    """Stars and stripes."""
    bands(picture, *(WHITE if index % 2 else SCARLET for index in range(13)))
    dye(picture, box(-REACH, -REACH, 6, 5), NAVY)
    for row in range(5):
        for column in range(5 - row % 2):
            dye(picture, five_pointed(-64 + 15 * column + 7.5 * (row % 2), -56 + 13 * row, 4.8), WHITE)


def china(picture):
    """One large star and four small ones."""
    bands(picture, SCARLET)
    dye(picture, five_pointed(-24, -12, 23), GOLD)
    for x, y, tilt in ((7, -39, 23), (22, -22, 46), (22, 0, 0), (7, 17, 21)):
        dye(picture, five_pointed(x, y, 8, tilt), GOLD)


def korea(picture):
    """The red and blue disc between four trigrams."""
    bands(picture, WHITE)
    picture.fill(ellipse(0, 0, 27), NAVY)
    upper = arc(0, 0, 27, 27, 180, 360) + arc(13.5, 0, 13.5, 13.5, 0, -180) + arc(-13.5, 0, 13.5, 13.5, 0, 180)
    picture.fill(rotated(upper, 34), SCARLET)
    for angle, broken in ((214, (0, 0, 0)), (326, (1, 0, 1)), (34, (1, 1, 1)), (146, (0, 1, 0))):
        for index, is_broken in enumerate(broken):
            for top, bottom in ((-13, -1.5), (1.5, 13)) if is_broken else ((-13, 13),):
                picture.fill(rotated(box(36 + 7.5 * index, top, 41 + 7.5 * index, bottom), angle), INK)


def japan(picture):
    """The red sun."""
    bands(picture, WHITE)
    picture.fill(ellipse(0, 0, 34), "#CF1F3C")


def shield(x, y, half_width, half_height):
    """A heraldic shield with a round foot."""
    return ([(x - half_width, y - half_height), (x + half_width, y - half_height)]
            + arc(x, y + half_height - half_width, half_width, half_width, 0, 180))


def portugal(picture):
    """Green and red, with the sphere and shield on the seam."""
    bands(picture, SCARLET)
    dye(picture, box(-REACH, -REACH, -14, REACH), "#12773F")
    for rx, ry, tilt in ((28, 28, 0), (28, 10, 22), (28, 10, -22), (8, 28, 0)):
        picture.outline(ellipse(-14, 0, rx, ry, tilt), 4.5, GOLD, swell=0)
    picture.fill(shield(-14, 1, 15, 18), SCARLET, stroke=WHITE, stroke_width=2)
    picture.fill(shield(-14, 1, 9, 12), WHITE)
    for dx, dy in ((0, 0), (-5.5, 0), (5.5, 0), (0, -7), (0, 7)):
        picture.fill(shield(-14 + dx, dy + 0.5, 2, 2.7), NAVY)


def spain(picture):
    """Red, gold and red, with the crowned arms between their pillars."""
    bands(picture, SCARLET, GOLD, GOLD, SCARLET)
    arms = shield(-20, 3, 12, 14)
    with picture.clip(arms):
        picture.fill(arms, WHITE)
        picture.fill(box(-32, -11, -20, 2), SCARLET)
        picture.fill(box(-20, 2, -8, 18), SCARLET)
        picture.fill(box(-32, 2, -20, 18), "#F2A024")
    picture.outline(arms, 2, "#8A3A22")
    picture.fill(ellipse(-20, 2, 3.4), NAVY)
    picture.form(shape((-29, -14), (-31, -21), (-20, -25), (-9, -21), (-11, -14)), SCARLET, 1.5, 1)
    for x in (-41, 1):
        picture.form(rounded_box(x - 2.5, -11, x + 2.5, 16, 1.5), WHITE, 1.5, 1)
        picture.stroke(line((x - 5, 4), (x + 5, 0)), 4, SCARLET)


FLAGS = {
    "en_US": united_states,
    "fr_FR": lambda picture: bands(picture, NAVY, WHITE, SCARLET, upright=True),
    "it_IT": lambda picture: bands(picture, "#14964C", WHITE, SCARLET, upright=True),
    "zh_CN": china,
    "ko_KR": korea,
    "ja_JP": japan,
    "pt_PT": portugal,
    "es_ES": spain,
    "de_DE": lambda picture: bands(picture, "#1D1820", SCARLET, GOLD),
    "ua_UA": lambda picture: bands(picture, "#1C6BCB", GOLD),
    "ru_RU": lambda picture: bands(picture, WHITE, "#1F4BB4", SCARLET),
}


def folds(picture):
    """Paints the light and shade of the ripples."""
    stops = [(index / 5, INK, 0.15) if index % 2 else (index / 5, WHITE, 0.1) for index in range(6)]
    picture.fill(ellipse(0, 0, FACE_RADIUS), picture.linear(*stops, start=(0, 0.35), end=(1, 0.65)))


def flag_glow():
    """A halo of lamplight; the flag covers its inner three quarters."""
    with centred("flag_glow", 280) as picture:
        picture.fill(ellipse(0, 0, 140), picture.radial((0.7, "#FFF3C2", 1), (0.79, LAMPLIGHT, 0.85),
                                                        (0.9, LAMPLIGHT, 0.28), (1, LAMPLIGHT, 0)))
        for angle, radius in ((-48, 20), (-28, 10), (38, 12), (138, 17), (222, 13)):
            twinkle(picture, *polar(126, angle), radius)


def main():
    """Writes every flag and the glow."""
    for locale, cloth in FLAGS.items():
        with centred(f"flag_{locale}", FLAG_SIZE, scale=FLAG_SIZE / SIZE) as picture:
            rim(picture)
            with picture.clip(ellipse(0, 0, FACE_RADIUS)):
                cloth(picture)
            folds(picture)
            glaze(picture)
    flag_glow()


if __name__ == "__main__":
    main()
