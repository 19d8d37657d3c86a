"""The vault's drips: a drop falls out of the dark, splashes, and its rings die away."""

import math

from sketch import Picture, corner, ellipse, lerp, line, shape

from rooms._drips import FRAME_HEIGHT, FRAME_WIDTH, SPLASH, SPLASH_FRAME

WATER = "#A5E6E0"
GLINT = "#EAFFF8"
FIRST_FALLING_FRAME = 5


def bead(picture, x, y, radius, stretch=1.0, opacity=1.0):
    """A drop of water with its tail drawn out by `stretch`."""
    body = shape(corner(x, y - radius * (1 + stretch)), (x + radius, y), (x, y + radius), (x - radius, y))
    with picture.group(opacity=f"{opacity:.2f}"):
        picture.glow(x, y, radius * 2.6, radius * 2.8, WATER, 0.3)
        picture.fill(body, picture.linear(WATER, "#5FB2BC"))
        picture.fill(ellipse(x - radius * 0.3, y - radius * 0.15, radius * 0.28, radius * 0.42), GLINT)


def fall(picture, frame, radius):
    """The drop on its way down, and its shadow gathering on the water."""
    x, ground = SPLASH
    picture.glow(x, ground, 16, 6, "#0C1C2C", 0.1 + 0.4 * frame / SPLASH_FRAME)
    if frame >= FIRST_FALLING_FRAME:
        share = (frame - FIRST_FALLING_FRAME + 1) / (SPLASH_FRAME - FIRST_FALLING_FRAME)
        bead(picture, x, lerp(22, ground - 18, share ** 1.6), radius, 0.7 + share * 1.7, min(1, share * 2.6))


def crown(picture, age, radius):
    """The collar of water thrown up in the first frames after the splash."""
    x, y = SPLASH
    half, height = radius * (2.2 + age * 0.45), radius * (2.6, 3.3, 2.7, 1.5)[age]
    rim = []
    for index in range(9):
        across = index / 4 - 1
        rim.append((x + half * across, y - height * 0.4) if index % 2 else
                   corner(x + half * across * 1.2, y - height * (1 - 0.2 * across * across)))
    picture.fill(shape(corner(x - half * 0.7, y), *rim, corner(x + half * 0.7, y), (x, y + 6)),
                 picture.linear((0, GLINT, 1), (1, WATER, 0.45)))


def splash(picture, age, length, radius):
    """The crown, the spray, the rebound and the rings, `age` frames into the `length` after the splash."""
    x, y = SPLASH
    for delay in (0, 3, 6):
        share = (age - delay + 1) / (length - delay + 0.3)
        if share > 0:
            reach = lerp(12, 66 - delay * 4, share ** 0.65)
            picture.outline(ellipse(x, y, reach, reach * 0.4), lerp(4.5, 1.5, share), WATER, f"{1 - share:.2f}")
    if age < 4:
        crown(picture, age, radius)
    if age < 9:
        share = (age + 1.5) / 10
        for reach, height in ((-52, 44), (-26, 70), (14, 82), (36, 58), (56, 34)):
            bead(picture, x + reach * share, y - 4 * height * share * (1 - share), radius * 0.42, 0.2, 1 - share ** 3)
    if 4 <= age < 11:
        height = radius * 3.6 * math.sin(math.pi * (age - 3) / 8)
        picture.stroke(line((x, y), (x, y - height)), radius * 0.7, WATER, 0.8, 1.5, 0.4)
        bead(picture, x, y - height * 1.4, radius * 0.55, 0.2)


def main():
    for prefix, frames, radius in (("drops1", 30, 8), ("drops3", 28, 10)):
        for frame in range(frames):
            picture = Picture(f"{prefix}{frame:04}", FRAME_WIDTH, FRAME_HEIGHT)
            if frame < SPLASH_FRAME:
                fall(picture, frame, radius)
            else:
                splash(picture, frame - SPLASH_FRAME, frames - SPLASH_FRAME, radius)
            picture.save()


main()
