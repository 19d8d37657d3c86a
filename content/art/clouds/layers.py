"""The three layers of the night sky. Each wraps round sideways without a seam.

The game stretches a back layer to 4096 units high and never shows its lowest quarter, so these two are drawn at half
size and end at `FOOT`. The title rests before y 448-1024; the risen castle stands before y 920-1496.
"""

import math
import random

from sketch import Picture, ellipse, line, mix, moved, star
from sketch.palette import CREAM, MOONLIGHT, NIGHT, NIGHT_DEEP

WIDTH, HEIGHT, FOOT = 1152, 2048, 1520
FRONT_WIDTH, FRONT_HEIGHT = 2080, 900


def wrapped(picture):
    """The shifts at which a thing must be repeated to run out on one side and in on the other."""
    return (-picture.width, 0, picture.width)


def silhouette(puffs):
    """The closed curve round a row of overlapping ellipses, each (x, y, rx, ry)."""
    top, bottom = [], []
    for x in range(int(min(p[0] - p[2] for p in puffs)), int(max(p[0] + p[2] for p in puffs)) + 2):
        spans = [(y, ry * math.sqrt(1 - ((x - cx) / rx) ** 2)) for cx, y, rx, ry in puffs if abs(x - cx) < rx]
        if spans:
            top.append((x, min(y - half for y, half in spans)))
            bottom.append((x, max(y + half for y, half in spans)))
    return top + bottom[::-1]


def heap(x, y, half, height, rng):
    """A heap of puffs on a long, thin base."""
    puffs, along = [(x, y, half * 1.3, height * 0.09)], -0.88
    while along < 0.9:
        swell = (1 - abs(along)) ** 0.9
        radius = height * (0.13 + 0.34 * swell) * rng.uniform(0.7, 1.15)
        puffs.append((x + along * half, y - radius * 0.72 - swell * height * rng.uniform(0, 0.14), radius * 1.3, radius))
        along += radius * rng.uniform(1.1, 1.6) / half
    return silhouette(puffs)


def cloud(picture, x, y, half, height, tones, rng, opacity=1.0):
    """A moonlit cloud of three heaps; `tones` are its lit and its shaded colour."""
    lit, shade = tones
    heaps = [heap(x, y, half, height, rng), heap(x - half * 0.42, y + height * 0.12, half * 0.62, height * 0.62, rng),
             heap(x + half * 0.42, y + height * 0.2, half * 0.7, height * 0.52, rng)]
    for shift in wrapped(picture):
        if -half * 1.5 < x + shift < picture.width + half * 1.5:
            with picture.group(opacity=opacity, transform=f"translate({shift} 0)"):
                for depth, curve in enumerate(heaps):
                    top = mix(lit, shade, depth * 0.16)
                    picture.fill(curve, picture.linear(top, mix(top, shade, 0.72), shade))
                    picture.crescent(curve, 3, 7, mix(top, MOONLIGHT, 0.3), 0.35)
                    picture.crescent(curve, 1, 2.2, mix(top, MOONLIGHT, 0.6), 0.7 - depth * 0.15)


def stars(picture, rng):
    """Star dust with a few twinkles in it, fading towards the horizon."""
    for index in range(820):
        x, y = rng.uniform(12, WIDTH - 12), rng.uniform(0, 1330)
        opacity, colour = rng.uniform(0.3, 1) * min(1, (1360 - y) / 300), rng.choice((CREAM, MOONLIGHT, "#FFFFFF"))
        if index % 14:
            picture.fill(ellipse(x, y, rng.uniform(0.5, 1.3)), colour, round(opacity, 2))
        else:
            picture.glow(x, y, 11, 11, colour, opacity * 0.3)
            picture.fill(star(x, y, rng.uniform(3.5, 7), waist=0.24), colour, round(opacity, 2))


def far_layer():
    """The sky itself: its colours, its stars and the farthest clouds."""
    picture, rng = Picture("back_clouds_2", WIDTH, HEIGHT), random.Random(2)
    sky = [(-4, 0), (WIDTH + 4, 0), (WIDTH + 4, FOOT), (-4, FOOT)]
    with picture.clip(sky):
        picture.fill(sky, picture.linear((0, NIGHT_DEEP), (0.36, "#161843"), (0.62, NIGHT), (0.75, "#3B3884"),
                                         (0.86, "#7553A8"), (0.95, "#C877A8"), (1, "#E79AA0")))
        for index in range(14):
            x, y = index * WIDTH / 14 * 5 % WIDTH, 80 + index * 80
            for shift in wrapped(picture):
                picture.glow(x + shift, y, 380, 120, ("#5A3E9E", "#2A6AA0")[index % 2], 0.2)
        stars(picture, rng)
        for x, y, half in ((180, 250, 150), (760, 420, 190), (330, 700, 170), (940, 850, 150), (560, 1075, 150)):
            cloud(picture, x, y, half, half * 0.36, ("#3E3E84", "#22245A"), rng, 0.6)
        for x, y, half in ((120, 1250, 170), (700, 1275, 200)):
            cloud(picture, x, y, half, half * 0.36, ("#8268B8", "#6A4EA0"), rng, 0.6)
        for index in range(4):
            cloud(picture, index * 288 + 40, 1420 + rng.uniform(-14, 14), 200, 130, ("#B488C8", "#B06CA6"), rng, 0.85)
    return picture


def near_layer():
    """The clouds that pass before the moon."""
    picture, rng = Picture("back_clouds_1", WIDTH, HEIGHT), random.Random(7)
    for x, y, half in ((520, 330, 170), (1020, 560, 190), (250, 590, 130), (640, 905, 150)):
        cloud(picture, x, y, half, half * 0.5, ("#4E4C96", "#1F2152"), rng, 0.92)
    for x, y, half in ((150, 1040, 170), (860, 1130, 190), (440, 1195, 120)):
        cloud(picture, x, y, half, half * 0.48, ("#6E68B8", "#35337A"), rng, 0.92)
    for index in range(3):
        cloud(picture, index * 384 + 150, 1478, 240, 130, ("#8A6CBC", "#5C4896"), rng)
    return picture


def front_layer():
    """Pale streaks of mist; the game shows them at a tenth of their strength."""
    picture, rng = Picture("front_clouds", FRONT_WIDTH, FRONT_HEIGHT), random.Random(11)
    for index in range(7):
        x, y, half = index * FRONT_WIDTH / 7, 400 + index * 3 % 7 * 62, rng.uniform(260, 420)
        streak = line((x - half, y + 8), (x - half * 0.3, y - 12), (x + half * 0.4, y + 8), (x + half, y - 8))
        for shift in wrapped(picture):
            picture.glow(x + shift, y, half * 1.2, 70, "#E8ECFF", 0.8)
            for dx, dy, width in ((0, 0, 30), (half * 0.4, 30, 16)):
                picture.stroke(moved(streak, shift + dx, dy), width, "#FFFFFF", 0.6, 0.02, 0.02)
    return picture


for layer in (far_layer, near_layer, front_layer):
    layer().save()
