"""The three layers of the night sky. Each wraps round sideways without a seam.

The game stretches a back layer to 4096 units high and never shows its lowest quarter, so these two are drawn at half
size and end at `FOOT`. The title rests before y 448-1024; the risen castle stands before y 920-1496.
"""

import random

from clouds._cumulus import cloud, wrapped
from sketch import Picture, ellipse, line, moved, star
from sketch.palette import CREAM, MOONLIGHT, NIGHT, NIGHT_DEEP

WIDTH, HEIGHT, FOOT = 1152, 2048, 1520
FRONT_WIDTH, FRONT_HEIGHT = 2080, 900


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
        picture.fill(sky, picture.linear((0, NIGHT_DEEP), (0.36, "#161843"), (0.62, NIGHT), (0.73, "#433D92"),
                                         (0.83, "#8059B4"), (0.91, "#CC7AB0"), (1, "#FFB49A")))
        for index in range(14):
            x, y = index * WIDTH / 14 * 5 % WIDTH, 80 + index * 80
            for shift in wrapped(picture):
                picture.glow(x + shift, y, 380, 120, ("#5A3E9E", "#2A6AA0")[index % 2], 0.2)
        stars(picture, rng)
        for x, y, half in ((180, 250, 150), (760, 420, 190), (330, 700, 170), (940, 850, 150), (560, 1075, 150)):
            cloud(picture, x, y, half, half * 0.36, ("#3E3E84", "#22245A"), rng, 0.6)
        for x, y, half in ((120, 1250, 170), (700, 1275, 200)):
            cloud(picture, x, y, half, half * 0.36, ("#A47CCC", "#8058B0"), rng, 0.6)
        for index in range(4):
            cloud(picture, index * 288 + 40, 1420 + rng.uniform(-14, 14), 200, 130, ("#E6A2C4", "#C474AC"), rng, 0.85)
    return picture


def near_layer():
    """The clouds that pass before the moon."""
    picture, rng = Picture("back_clouds_1", WIDTH, HEIGHT), random.Random(7)
    for x, y, half in ((520, 330, 170), (1020, 560, 190), (250, 590, 130), (640, 905, 150)):
        cloud(picture, x, y, half, half * 0.5, ("#4E4C96", "#1F2152"), rng, 0.92)
    for x, y, half in ((150, 1105, 150), (860, 1150, 190), (470, 1215, 110)):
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
