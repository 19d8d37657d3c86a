"""The puff of smoke in which a figure vanishes from a seat and comes back to the table."""

import math
import random

from figures._cast import FRAME_SIZE
from sketch import Picture, blob, ink_stroke, moved, palette, rotated, star

FRAME_COUNT = 13
BILLOW_COUNT = 9
SPARK_COUNT = 7
CENTRE_X, CENTRE_Y = FRAME_SIZE / 2, 172
SMOKE_EDGE, SMOKE_SHADE, SMOKE = "#6F5AAE", "#BBA8EA", "#F1E9FF"


def ring_point(turns, reach):
    """The point `reach` away from the middle of the puff."""
    return CENTRE_X + reach * math.cos(2 * math.pi * turns), CENTRE_Y + reach * math.sin(2 * math.pi * turns)


def billows(age):
    """The balls of smoke as (x, y, radius): they burst outwards, then rise and shrink, the middle first."""
    rng = random.Random(7)
    burst = 1 - (1 - age) ** 3
    balls = []
    for index in range(BILLOW_COUNT):
        x, y = ring_point((index + rng.uniform(-0.2, 0.2)) / BILLOW_COUNT, burst * rng.uniform(92, 118))
        life = min(1.0, age / rng.uniform(0.85, 1))
        balls.append((x, y - 16 * age * age, rng.uniform(42, 56) * math.sin(math.pi * life ** 0.62)))
    balls.append((CENTRE_X, CENTRE_Y, 72 * math.sin(math.pi * min(1.0, age / 0.62) ** 0.8)))
    return [ball for ball in balls if ball[2] > 2.5]


def paint_smoke(picture, age):
    """Paints the billows as one cloud with a curl in each."""
    balls = billows(age)
    curves = [blob(x, y, radius, radius, random.Random(index), 0.08) for index, (x, y, radius) in enumerate(balls)]
    for curve in curves:
        picture.outline(curve, 8, SMOKE_EDGE)
    for curve, (x, y, radius) in zip(curves, balls):
        picture.fill(curve, SMOKE_SHADE)
        with picture.clip(curve):
            picture.fill(moved(curve, -0.16 * radius, -0.22 * radius), SMOKE)
        spiral = [(x + radius * 0.012 * step * math.cos(step / 6), y + radius * 0.012 * step * math.sin(step / 6))
                  for step in range(8, 46)]
        picture.fill(ink_stroke(rotated(spiral, 3 * x + 120 * age, (x, y)), radius * 0.1), SMOKE_SHADE)


def paint_sparks(picture, age):
    """Paints the twinkles that fly ahead of the smoke."""
    for index in range(SPARK_COUNT):
        x, y = ring_point(index / SPARK_COUNT + 0.1 * age, (112 + 13 * (index % 3)) * (1 - (1 - age) ** 2.5))
        radius = (12 + 7 * (index % 2)) * math.sin(math.pi * age)
        picture.glow(x, y, radius, radius, palette.EMBER, 0.6)
        picture.fill(rotated(star(x, y, radius), 90 * age, (x, y)), palette.LAMPLIGHT)


def write_frame(frame):
    """Writes one frame. The clip stays on its last, so that one is as good as empty."""
    age = (frame + 0.6) / (FRAME_COUNT - 0.3)
    picture = Picture(f"hideEffect{frame:04}", FRAME_SIZE, FRAME_SIZE)
    with picture.group(opacity=round(min(1.0, 3.5 * (1 - age)), 2)):
        paint_smoke(picture, age)
        paint_sparks(picture, age)
    picture.save()


if __name__ == "__main__":
    for number in range(FRAME_COUNT):
        write_frame(number)
