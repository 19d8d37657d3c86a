"""The timer dial and what lies under it: the bonus whirl and its fireflies, seen through the dial's open middle."""

import math

from sketch import arc, ellipse, ink_stroke, mix, rotated, star
from sketch.medallion import BRASS_DARK, PLUM, brass, centred, polar, rivet, scalloped, twinkle
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, NIGHT_DEEP, SPIRIT, darker

SIZE = 360
TRACK = 141  # radius of the middle of the channel that fills
TRACK_WIDTH = 34
FILL_COLOURS = (SPIRIT, "#C8F56E", LAMPLIGHT, EMBER, "#FF4F78")
FIREFLY_FRAMES = 16
FIREFLY_ARMS = 3  # the swarm looks the same after a third of a turn, which closes the loop


def hour_marks(picture, paint, opacity):
    """Paints the bars across the channel."""
    for hour in range(12):
        ends = [polar(TRACK + reach, hour * 30 - 90) for reach in (-15, 0, 15)]
        picture.stroke(ends, 3.5, paint, opacity, 1, 1)


def case():
    """The brass case with its empty channel."""
    with centred("gameTimerFon", SIZE) as picture:
        edge = scalloped(171.5, 2.6, 24)
        picture.outline(ellipse(0, 0, 143), 56, brass(picture), swell=0)
        picture.outline(scalloped(166, 2.6, 24), 11, brass(picture), swell=0)
        picture.outline(ellipse(0, 0, TRACK), TRACK_WIDTH + 6, INK, swell=0)
        picture.outline(ellipse(0, 0, TRACK), TRACK_WIDTH - 2, picture.linear("#1B1538", "#3F3470"), swell=0)
        hour_marks(picture, "#8478C4", 0.7)
        picture.stroke(arc(0, 0, 166, 166, 195, 255), 4, "#FFFFFF", 0.85)
        for angle in range(0, 360, 30):
            rivet(picture, *polar(166.5, angle), 3.2)
        picture.outline(edge, 6)
        picture.outline(ellipse(0, 0, 113), 5, swell=-0.3)


def fill_colour(share):
    """The channel's colour when `share` of the time is gone: calm at first, urgent at the end."""
    place = share * (len(FILL_COLOURS) - 1)
    index = min(int(place), len(FILL_COLOURS) - 2)
    return mix(FILL_COLOURS[index], FILL_COLOURS[index + 1], place - index)


def half_ring(name, first):
    """Half of the filled channel, from `first` degrees past twelve o'clock."""
    inner, outer = TRACK - TRACK_WIDTH / 2, TRACK + TRACK_WIDTH / 2
    with centred(name, SIZE) as picture:
        band = arc(0, 0, outer, outer, first - 90, first + 90) + arc(0, 0, inner, inner, first + 90, first - 90)
        with picture.clip(band):
            for angle in range(first - 3, first + 180, 3):
                picture.fill([(0, 0), polar(SIZE, angle - 90), polar(SIZE, angle - 84)],
                             fill_colour(max(angle, 0) / 360))
            picture.outline(ellipse(0, 0, inner + 2), 9, BRASS_DARK, 0.3, swell=0)
            picture.outline(ellipse(0, 0, outer - 9), 5, "#FFFFFF", 0.5, swell=0)
            hour_marks(picture, INK, 0.35)


def whirl():
    """A vortex with a dark heart for the yellow bonus count; it turns, so its light has no side."""
    with centred("bonusTimer", 296, scale=0.99) as picture:
        disc = ellipse(0, 0, 144)
        picture.fill(disc, picture.radial((0.4, NIGHT_DEEP), (0.75, darker(PLUM, 0.5)), (1, PLUM)))
        arm = [polar(62 + 76 * (step / 40) ** 0.8, step * 3.4) for step in range(41)]
        for index in range(6):
            colour, opacity = (SPIRIT, 0.55) if index % 2 else ("#A98AF0", 0.6)
            picture.fill(rotated(ink_stroke(arm, 13, 0.02, 0.15), index * 60), colour, opacity)
            picture.fill(star(*polar(124, index * 60 + 58), 7), CREAM, 0.8)
        picture.glow(0, 0, 120, 120, NIGHT_DEEP, 0.9)
        picture.outline(disc, 7, swell=0)
        picture.outline(ellipse(0, 0, 139), 4, LAMPLIGHT, swell=0)


def firefly_place(angle, radius):
    """Where a firefly is on its wavy round."""
    return polar(radius + 7 * math.sin(math.radians(angle * FIREFLY_ARMS)), angle)


def fireflies(frame):
    """One frame of the swarm that circles the count while a chain runs."""
    turned = 360 / FIREFLY_ARMS * frame / FIREFLY_FRAMES
    with centred(f"fireflys{frame:04}", 224) as picture:
        for arm in range(FIREFLY_ARMS):
            for lead, radius, size, colour in ((0, 86, 1, LAMPLIGHT), (55, 78, 0.7, SPIRIT)):
                angle = turned + lead + arm * 360 / FIREFLY_ARMS
                for lag in range(1, 6):
                    picture.fill(ellipse(*firefly_place(angle - 7 * lag, radius), size * (4.4 - 0.6 * lag)), colour,
                                 0.9 - 0.14 * lag)
                x, y = firefly_place(angle, radius)
                picture.glow(x, y, 19 * size, 19 * size, colour)
                twinkle(picture, x, y, size * (11 + 2.5 * math.sin(math.radians(angle * 2 * FIREFLY_ARMS))))


def main():
    """Writes the dial, the whirl and the fireflies' frames."""
    case()
    half_ring("gameTimerRight", 0)
    half_ring("gameTimerLeft", 180)
    whirl()
    for frame in range(FIREFLY_FRAMES):
        fireflies(frame)


if __name__ == "__main__":
    main()
