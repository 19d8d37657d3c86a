"""The round buttons of the menus."""

from sketch import arc, corner, ellipse, ink_stroke, line, mirrored, moved, rotated, scaled, shape, star
from sketch.medallion import (BERRY, BRASS, MOSS, PLUM, SLATE, TEAL, arrow_head, bar, emblem, medallion, polar, polygon,
                              rounded_box, tick, turning_arrow, twinkle)
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, SPIRIT, WOOD, darker

STEPPER_SIZE = 112
ROSE = "#FF6F8E"


def ok(picture):
    """A tick."""
    emblem(picture, *tick())


def close(picture):
    """Two crossed bones."""
    bone = [bar((-34, 0), (34, 0), width=16)] + [ellipse(x, y, 9.5) for x in (-38, 38) for y in (-7, 7)]
    for degrees in (-43, 46):
        emblem(picture, *(rotated(part, degrees) for part in bone))


def swooping_arrow():
    """The curves of a fat arrow to the right."""
    return shape(corner(-42, -13), (-16, -10), corner(12, -14), corner(12, 14), (-14, 16), corner(-42, 20),
                 corner(-33, 3)), arrow_head(9, 0, -2, 38)


def forward(picture):
    """An arrow to the right."""
    emblem(picture, *swooping_arrow())


def back(picture):
    """An arrow to the left."""
    emblem(picture, *map(mirrored, swooping_arrow()))


def home(picture):
    """The castle: a leaning keep between two turrets."""
    for side in (-1, 1):
        emblem(picture, scaled(polygon((18, 38), (21, -4), (40, -2), (36, 38)), side, 1), ink=7)
        roof = shape(corner(15, -3), (26, -17), corner(35, -34), (38, -16), corner(46, 0))
        emblem(picture, scaled(roof, side, 1), colour=EMBER, ink=7)
    emblem(picture, polygon((-20, 42), (-16, -17), (17, -17), (20, 42)), ink=7)
    emblem(picture, shape(corner(-23, -15), (-8, -33), corner(4, -55), (11, -32), corner(24, -16), (0, -13)),
           colour=EMBER, ink=7)
    picture.fill(shape(corner(-10, 43), (-9, 24), corner(0, 14), (9, 24), corner(10, 43)), INK)
    for x, y in ((0, 0), (-30, 14), (30, 14)):
        picture.fill(ellipse(x, y, 3.6, 6), INK)


def restart(picture):
    """One arrow chasing its tail."""
    emblem(picture, *(moved(part, 0, 3) for part in turning_arrow(33, 10, 285, 19, 24)))


def refresh(picture):
    """Two arrows chasing each other."""
    for start in (15, 195):
        emblem(picture, *turning_arrow(34, start, start + 112, 16, 20), ink=8)


def dice(picture):
    """A tumbling pair of dice."""
    five = ((-13, -13), (13, -13), (0, 0), (-13, 13), (13, 13))
    for x, y, tilt, size, pips in ((21, -17, 20, 0.8, five[::2]), (-15, 13, -14, 1, five)):
        def placed(curve):
            return moved(rotated(scaled(curve, size), tilt), x, y)

        emblem(picture, placed(rounded_box(-26, -26, 26, 26, 10)), ink=8)
        for pip in pips:
            picture.fill(placed(ellipse(pip[0], pip[1] - 1, 5.2)), INK)


def chat(picture):
    """A speech bubble."""
    emblem(picture, ellipse(0, -5, 45, 34, -6), shape(corner(-26, 14), (-26, 30), corner(-35, 42), (-14, 37),
                                                      corner(4, 20)))
    for x in (-20, 0, 20):
        picture.fill(ellipse(x, -6 - x * 0.1, 6.3), INK)


def question(picture):
    """A curly question mark."""
    hook = line((-20, -17), (-17, -33), (2, -41), (21, -31), (19, -12), (4, -1), (0, 12))
    emblem(picture, ink_stroke(hook, 20, 0.75, 0.7), ellipse(-17, -17, 9.5), ellipse(0, 38, 10.5))


def cup(picture):
    """A golden trophy."""
    handle = bar((24, -27), (42, -28), (42, -9), (20, 5), width=8)
    emblem(picture, handle, mirrored(handle), colour=BRASS, ink=7)
    emblem(picture, shape(corner(-7, 8), corner(7, 8), (8, 26), corner(20, 36), corner(-20, 36), (-8, 26)),
           shape(corner(-31, -38), (0, -36), corner(31, -38), (25, -3), (0, 17), (-25, -3)), colour=LAMPLIGHT, ink=8)
    emblem(picture, rounded_box(-25, 34, 25, 45, 4), colour=WOOD, ink=7)
    picture.fill(star(0, -12, 15, 5, 0.48), "#B4602A")
    picture.stroke(line((-22, -29), (-20, -14), (-14, -2)), 5, "#FFFFFF", 0.9)
    twinkle(picture, 27, -38, 12, "#FFFFFF")


def sliders(picture):
    """Three sliders."""
    for y, knob, colour in ((-28, -15, LAMPLIGHT), (0, 19, SPIRIT), (28, -6, ROSE)):
        emblem(picture, bar((-36, y + 1), (0, y - 1), (36, y), width=9), ink=7)
        emblem(picture, ellipse(knob, y, 11.5), colour=colour, ink=7)


def cog(picture):
    """A cog wheel."""
    teeth = [rotated(rounded_box(-9, -48, 9, -20, 5), 8 + 45 * index) for index in range(8)]
    emblem(picture, ellipse(0, 0, 36), *teeth)
    picture.fill(ellipse(0, 0, 14), darker(PLUM))
    picture.outline(ellipse(0, 0, 14), 5, swell=-0.4)
    picture.stroke(arc(0, 0, 24, 24, -10, 100), 3.5, BRASS)


def candle(picture):
    """A candle that sheds light on things."""
    picture.glow(0, -24, 52, 44, LAMPLIGHT, 0.75)
    for angle in (-175, -140, -40, -5):
        picture.stroke(moved(line(polar(26, angle), polar(40, angle)), 0, -22), 6, CREAM, start=0.4, end=0.9)
    emblem(picture, polygon((-15, -4), (16, -7), (14, 36), (-14, 36)), ellipse(-15, 4, 5, 10), ellipse(16, 4, 4.5, 13),
           ink=8)
    picture.stroke(line((-14, 13), (-8, 5), (-2, 14), (5, 4), (13, 12)), 3, BRASS)
    emblem(picture, shape(corner(-34, 32), corner(34, 32), (22, 45), (0, 48), (-22, 45)), colour=BRASS, ink=7)
    flame = shape(corner(4, -55), (7, -40), (13, -25), (0, -12), (-12, -24), (-7, -41))
    emblem(picture, flame, colour=EMBER, ink=6)
    picture.fill(scaled(flame, 0.55, about=(0, -15)), CREAM)


def speaker(picture):
    """A horn giving off two waves."""
    emblem(picture, rounded_box(-46, -15, -20, 15, 6), shape(corner(-26, -14), (-11, -23), corner(2, -38), (7, 0),
                                                            corner(2, 38), (-11, 23), corner(-26, 14)))
    emblem(picture, *(ink_stroke(arc(0, 0, radius, radius, -42, 42), 10, 0.6, 0.6) for radius in (25, 44)),
           colour=LAMPLIGHT, ink=7)


def notes(picture):
    """Two beamed quavers."""
    emblem(picture, ellipse(-26, 29, 16, 12.5, -20), ellipse(20, 20, 16, 12.5, -20),
           bar((-15, 26), (-17, -29), width=9), bar((31, 17), (28, -38), width=9),
           shape(corner(-21, -33), (6, -36), corner(32, -44), corner(33, -25), (6, -18), corner(-20, -14)))


def silenced(sign):
    """The sign struck through."""
    def paint(picture):
        with picture.group(opacity=0.72):
            sign(picture)
        emblem(picture, bar((-40, -38), (1, -2), (40, 39), width=12), colour=ROSE, ink=8)
    return paint


def eye(picture):
    """A wide-open eye."""
    white = shape(corner(-51, 6), (-26, -20), (2, -27), (28, -18), corner(51, 6), (26, 25), (0, 31), (-27, 25))
    for x, y in ((-27, -19), (1, -26), (28, -18)):
        picture.stroke(line((x, y), (x * 1.35, y - 19)), 9, start=1, end=0.4)
    emblem(picture, white)
    picture.form(ellipse(0, 1, 22), MOSS, 4, 5)
    picture.fill(ellipse(0, 1, 11), INK)
    picture.fill(ellipse(-8, -7, 6), "#FFFFFF")


def tray(degrees, colour):
    """A tray, with an arrow into it at 0 degrees and out of it at 180."""
    def paint(picture):
        emblem(picture, polygon((-43, 6), (-29, 6), (-25, 26), (25, 26), (29, 6), (43, 6), (35, 41), (-35, 41)), ink=8)
        arrow = (polygon((-10, -46), (10, -46), (9, -10), (-9, -10)), arrow_head(0, -14, 90, 27))
        emblem(picture, *(rotated(part, degrees, (0, -18)) for part in arrow), colour=colour, ink=8)
    return paint


def friends(picture):
    """Two friends side by side."""
    for x, y, size, colour in ((21, -3, 0.85, LAMPLIGHT), (-14, 3, 1, CREAM)):
        shoulders = shape(corner(-29, 34), (-20, 10), (0, 3), (20, 10), corner(29, 34), (0, 37))
        for part in (shoulders, ellipse(0, -19, 19)):
            emblem(picture, moved(scaled(part, size), x, y), colour=colour, ink=8)
        for side in (-7, 7):
            picture.fill(ellipse(x + side * size, y - 22 * size, 2.6, 3.6), INK)
        picture.stroke(arc(x, y - 17 * size, 8, 7, 30, 150), 3)


def letter(picture):
    """A sealed letter in a hurry."""
    with picture.group(transform="translate(7 0) rotate(-12)"):
        for y, reach in ((-14, -56), (0, -62), (14, -55)):
            picture.stroke(line((reach, y), (-40, y)), 5, CREAM, end=1)
        emblem(picture, rounded_box(-38, -27, 38, 27, 6))
        for side in (-1, 1):
            picture.stroke(line((side * 37, -25), (side * 18, -7), (0, 5)), 4.5, start=0.8, end=0.8)
        picture.form(ellipse(0, 4, 10), BERRY, 3.5, 3)


def podium(picture):
    """A winners' podium under a star."""
    emblem(picture, rounded_box(-44, 10, -12, 36, 4), rounded_box(12, 18, 44, 36, 4), ink=8)
    emblem(picture, rounded_box(-16, -4, 16, 36, 4), ink=8)
    emblem(picture, star(0, -31, 23, 5, 0.5), colour=LAMPLIGHT, ink=7)


def medal(picture):
    """A medal on its ribbon."""
    ribbon = polygon((-32, -42), (-10, -46), (12, -6), (-8, 0))
    for half in (ribbon, mirrored(ribbon)):
        emblem(picture, half, colour=ROSE, ink=7)
    emblem(picture, ellipse(0, 18, 29), colour=LAMPLIGHT, ink=8)
    picture.fill(star(0, 17, 19, 5, 0.48), "#B4602A")


def crown(picture):
    """A crown."""
    emblem(picture, shape(corner(-33, 32), corner(-41, -18), (-21, 0), corner(0, -34), (21, 0), corner(41, -18),
                          corner(33, 32), (0, 36)), ellipse(-41, -19, 7), ellipse(0, -36, 8), ellipse(41, -19, 7),
           colour=LAMPLIGHT)
    for x, radius in ((-20, 5), (0, 8), (20, 5)):
        picture.form(ellipse(x, 17, radius), BERRY, 3, 2)


def minus(picture):
    """A minus sign."""
    emblem(picture, bar((-31, 1), (0, -1), (31, 0), width=24))


def plus(picture):
    """A plus sign."""
    emblem(picture, bar((-31, 1), (0, -1), (31, 0), width=24), bar((0, -31), (-1, 0), (1, 31), width=24))


BUTTONS = (
    ("ok_button", MOSS, ok),
    ("close_button", BERRY, close),
    ("back_button", PLUM, back),
    ("forward_button", PLUM, forward),
    ("home", PLUM, home),
    ("restart", MOSS, restart),
    ("refresh", PLUM, refresh),
    ("random_button", PLUM, dice),
    ("chat", PLUM, chat),
    ("help", PLUM, question),
    ("cup", PLUM, cup),
    ("options", PLUM, sliders),
    ("settings", PLUM, cog),
    ("tips", PLUM, candle),
    ("sound_icon_on", PLUM, speaker),
    ("sound_icon_off", SLATE, silenced(speaker)),
    ("music_icon_on", PLUM, notes),
    ("music_icon_off", SLATE, silenced(notes)),
    ("eye_icon2", PLUM, eye),
    ("import", PLUM, tray(0, SPIRIT)),
    ("export", PLUM, tray(180, LAMPLIGHT)),
    ("facebook_button", TEAL, friends),
    ("twitter_button", TEAL, letter),
    ("amazon_gamecircle", TEAL, medal),
    ("GooglePlay-Icon", TEAL, podium),
    ("Game-Center2", TEAL, crown),
)


def main():
    """Writes every button."""
    for name, enamel, sign in BUTTONS:
        with medallion(name, enamel) as picture:
            sign(picture)
    for name, sign in (("minus", minus), ("plus", plus)):
        with medallion(name, PLUM, STEPPER_SIZE) as picture:
            sign(picture)


if __name__ == "__main__":
    main()
