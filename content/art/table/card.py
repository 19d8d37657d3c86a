"""The blank card, its frame, its back and the tiny card of a seat's fan."""

import random

from sketch import arc, blob, corner, ellipse, line, mirrored, moved, scaled, shape, star
from sketch.medallion import BRASS, BRASS_DARK, BRASS_LIGHT, brass, centred, rivet, rounded_box, twinkle
from sketch.palette import CREAM, INK, LAMPLIGHT, darker

WIDTH, HEIGHT = 278, 433
BORDER = 14
HONEY = "#EDB24F"
VELVET = "#45277F"
CORNERS = ((1, 1), (-1, 1), (1, -1), (-1, -1))


def card_shape(inset):
    """The card's edge, drawn in by `inset`."""
    return rounded_box(inset - WIDTH / 2, inset - HEIGHT / 2, WIDTH / 2 - inset, HEIGHT / 2 - inset,
                       max(26 - inset, 12))


def background():
    """Honey-coloured paper, kept quiet and mid-toned so that white and gray figures both stand out."""
    rng = random.Random(3)
    with centred("cardBackground", WIDTH, HEIGHT) as picture:
        paper = card_shape(4)
        picture.fill(paper, picture.radial((0, "#F6C768"), (0.55, HONEY), (1, "#D48C35"), radius=0.72))
        with picture.clip(paper):
            wallpaper(picture, picture.radial((0.3, BRASS_DARK, 0), (1, BRASS_DARK, 0.7), centre=(0, 0), radius=250,
                                              absolute=True))
            for _ in range(110):
                x, y = rng.uniform(-130, 130), rng.uniform(-210, 210)
                picture.fill(blob(x, y, rng.uniform(0.8, 2.4), rng.uniform(0.6, 1.3), rng), BRASS_DARK, 0.13)


def border(picture, paint):
    """Paints the band round the card, with a leaf in each corner."""
    picture.outline(card_shape(BORDER + 2), 7, INK, 0.16, swell=0)
    picture.outline(card_shape(BORDER / 2 + 1), BORDER - 3, paint, swell=0)
    picture.outline(card_shape(BORDER), 2.4, swell=-0.2)
    leaf = shape(corner(133, 168), (123, 178), corner(121, 190), corner(106, 184), corner(112, 199), (100, 201),
                 corner(90, 211), (119, 211), (131, 200))
    for sx, sy in CORNERS:
        picture.fill(scaled(leaf, sx, sy), brass(picture))
        picture.outline(scaled(leaf, sx, sy), 2.6)
        rivet(picture, sx * 123, sy * 201, 3.2)
    picture.outline(card_shape(2.8), 4, swell=0.25)


def frame():
    """The plum band that lies over the paper."""
    with centred("cardFrame", WIDTH, HEIGHT) as picture:
        border(picture, picture.linear("#8560CF", "#5B379E", VELVET, end=(0.6, 1)))


def wallpaper(picture, paint):
    """Paints a lattice of small stars."""
    for step in range(-8, 9):
        for side in (-1, 1):
            picture.stroke(line((side * -150, step * 66 - 225), (side * 150, step * 66 + 225)), 1.6, paint, 0.25, 1, 1)
    for row in range(-6, 7):
        for column in range(-6, 7):
            if (row + column) % 2:
                picture.fill(star(column * 22, row * 33, 5), paint, 0.45)


def flourish(picture):
    """Paints the brass tendrils above and below the moon."""
    tendril = line((0, 118), (16, 140), (46, 150), (72, 136), (72, 113), (54, 109), (48, 122), (58, 127))
    sprig = line((0, 150), (14, 170), (36, 178), (50, 170))
    for sx, sy in CORNERS:
        for curve, width in ((tendril, 7), (sprig, 5)):
            picture.stroke(moved(scaled(curve, sx, sy), 0, 1), width + 4, INK, start=0.6, end=0.7)
            picture.stroke(scaled(curve, sx, sy), width, BRASS, start=0.4, end=0.6)
    for side in (-1, 1):
        picture.form(scaled(shape(corner(0, 96), (11, 122), corner(0, 156), (-11, 122)), 1, side), LAMPLIGHT, 3.5, 0)
        twinkle(picture, 0, side * 183, 10, BRASS_LIGHT)


def bat(picture):
    """Paints a small round bat with its wings spread."""
    wing = shape(corner(16, -8), (42, -32), corner(72, -44), (96, -22), corner(108, 14), (92, 5), corner(76, 24),
                 (61, 12), corner(45, 33), (32, 21), corner(16, 28))
    ear = shape(corner(6, -26), (14, -42), corner(26, -52), (29, -34), corner(25, -14))
    for place in (list, mirrored):
        picture.fill(place(wing), picture.linear("#4B2C84", "#2E1B52"))
        for x, y in ((76, 22), (46, 30)):
            picture.stroke(place(line((71, -40), ((71 + x) / 2 + 4, -10), (x, y))), 3, "#8560CF")
        picture.outline(place(wing), 4.5, swell=0)
        picture.fill(place(ear), "#4B2C84", stroke=INK, stroke_width=4, stroke_linejoin="round")
        picture.stroke(place(line((6, 34), (9, 46))), 7, start=1, end=0.8)
    body = shape((0, -30), (27, -18), (29, 14), (0, 39), (-29, 14), (-27, -18))
    picture.fill(body, picture.linear("#5B379E", "#2E1B52"))
    picture.outline(body, 4.5, swell=0)
    for side in (-1, 1):
        picture.fill(ellipse(side * 11.5, -5, 9, 10.5), CREAM)
        picture.fill(ellipse(side * 9.5, -4, 4.4, 5.6), INK)
        picture.fill([(side * 3, 17), (side * 9, 15), (side * 6.5, 24)], CREAM)
    picture.stroke(arc(0, 8, 13, 9, 20, 160), 3.4)


def back():
    """A bat before the full moon on plum velvet. It is the same when mirrored."""
    with centred("cardBack", WIDTH, HEIGHT) as picture:
        cloth = card_shape(4)
        picture.fill(cloth, picture.radial("#5B379E", VELVET, darker(VELVET, 0.55), radius=0.72))
        with picture.clip(cloth):
            wallpaper(picture, "#B79AF0")
        flourish(picture)
        picture.glow(0, 0, 128, 128, LAMPLIGHT, 0.7)
        picture.fill(ellipse(0, 0, 84), picture.radial((0, "#FFE9A6"), (0.75, LAMPLIGHT), (1, "#F0A040")))
        for x, y, radius in ((0, -64, 9), (-40, 54, 10), (40, 54, 10), (0, 67, 5)):
            picture.fill(ellipse(x, y, radius, radius * 0.8), "#E08F35", 0.45)
        picture.outline(ellipse(0, 0, 84), 4, swell=0)
        bat(picture)
        border(picture, picture.linear(BRASS_LIGHT, LAMPLIGHT, BRASS, "#C47A30"))


def small_card():
    """A won card. Dozens overlap in a fan, so its edge carries the contrast."""
    with centred("small_card", 34, 48) as picture:
        picture.fill(rounded_box(-17, -24, 17, 24, 6), INK)
        picture.fill(rounded_box(-15, -22, 15, 22, 4.5), brass(picture))
        picture.fill(rounded_box(-11.5, -18.5, 11.5, 18.5, 2.5), picture.linear("#6B43B5", VELVET))
        picture.fill(star(0, 0, 10, waist=0.36), LAMPLIGHT)


def main():
    """Writes the four card pictures."""
    for draw in (background, frame, back, small_card):
        draw()


if __name__ == "__main__":
    main()
