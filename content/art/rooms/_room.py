"""The canvas of a room: things are drawn flat and in daylight colours, then bent into place and lit."""

import math
import random
from contextlib import contextmanager

from sketch import Picture, bounds, darker, ellipse, lerp, lighter, mix, moved, path_data, shape
from sketch.palette import CREAM, INK, NIGHT_DEEP

SIDE = 2048
MIDDLE = SIDE // 2
WHOLE = [(0, 0), (SIDE, 0), (SIDE, SIDE), (0, SIDE)]


def flat(x, y):
    """The view of things drawn where they are seen."""
    return x, y


def wall_view(foot, bow):
    """The view of a wall that wraps round the player: its foot, at height `foot`, sinks by `bow` at the sides."""
    def view(x, y):
        across = (x - MIDDLE) / MIDDLE
        lean = (x - MIDDLE) * (foot - y) * 0.00007 + 5 * math.sin(y / 130 + x / 310)
        return x + lean, y + bow * across * across * (y - 60) / (foot - 60)
    return view


def ground_view(centre_y, squash=0.64, recession=0.00028):
    """The view of a level surface, drawn as a plan whose origin is seen at (MIDDLE, centre_y)."""
    def view(x, y):
        nearness = 1 / (1 - y * recession)
        return MIDDLE + x * nearness, centre_y + y * nearness * squash
    return view


def polar(radius, degrees, x=0, y=0):
    """The point at a distance and a bearing from (x, y); 0 degrees points right and 90 down."""
    return x + radius * math.cos(math.radians(degrees)), y + radius * math.sin(math.radians(degrees))


def turned(x, y, *profile):
    """The outline of a thing made on a lathe, standing on (x, y); the profile is (half width, height) upwards."""
    right = [(x + half, y - height, *sharp) for half, height, *sharp in profile]
    left = [(x - half, y - height, *sharp) for half, height, *sharp in profile]
    return shape(*right, *left[::-1])


def _thinned(curve):
    """The curve without the points that make no visible difference, which would treble a room's file."""
    kept = curve[:1]
    for (x, y), (next_x, next_y) in zip(curve[1:], curve[2:]):
        last_x, last_y = kept[-1]
        if abs((x - last_x) * (next_y - y) - (y - last_y) * (next_x - x)) > 0.9:
            kept.append((x, y))
    return kept + curve[-1:]


class Room(Picture):
    """A room's picture. Curves pass through the current view; what shines by itself is kept out of the shade."""

    def __init__(self, name, seed):
        super().__init__(name, SIDE, SIDE)
        self.rng = random.Random(seed)
        self.view = flat
        self._shining = []

    @contextmanager
    def seen(self, view):
        """Paints through another view inside the `with`."""
        before, self.view = self.view, view
        yield
        self.view = before

    def placed(self, x, y, scale=1.0, tilt=0):
        """Moves the origin to (x, y) of the current view inside the `with`, for a prop drawn about its own foot."""
        outer = self.view
        cos, sin = scale * math.cos(math.radians(tilt)), scale * math.sin(math.radians(tilt))
        return self.seen(lambda u, v: outer(x + u * cos - v * sin, y + u * sin + v * cos))

    @contextmanager
    def shining(self):
        """What is painted inside the `with` lies over the lit room, undimmed: flames, sky, moonlit rims."""
        body, self._body = self._body, self._shining
        yield
        self._body = body

    def blended(self, mode, **attributes):
        """Groups what is painted inside the `with` under a CSS blend mode."""
        return self.group(style=f"mix-blend-mode:{mode}", **attributes)

    def softened(self, radius, **attributes):
        """Blurs what is painted inside the `with`, working on its own extent only."""
        blur = self.define("filter", f'<feGaussianBlur stdDeviation="{radius}"/>', x="-15%", y="-15%", width="130%",
                           height="130%", color_interpolation_filters="sRGB")
        return self.group(filter=blur, **attributes)

    def _bent(self, curve):
        return _thinned([self.view(x, y) for x, y in curve])

    def fill(self, curve, paint, opacity=None, **attributes):
        super().fill(self._bent(curve), paint, opacity, **attributes)

    def clip(self, *curves):
        return super().clip(*map(self._bent, curves))

    def crescent(self, curve, dx, dy, paint, opacity=None):
        with self.clip(curve):
            outlines = path_data(self._bent(curve)) + path_data(self._bent(moved(curve, dx, dy)))
            self.add(f'<path d="{outlines}" fill="{paint}" fill-opacity="{opacity or 1}" fill-rule="evenodd"/>')

    def glow(self, x, y, rx, ry, colour, opacity=1.0):
        ends = ((x - rx, y), (x + rx, y), (x, y - ry), (x, y + ry))
        left, top, right, bottom = bounds([self.view(*end) for end in ends])
        super().glow((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2, colour, opacity)

    def hewn(self, *corners, rough=1.6, step=22):
        """A polygon as cut by hand: its edges waver by `rough` and its corners are worn round."""
        points = []
        for (ax, ay), (bx, by) in zip(corners, corners[1:] + corners[:1]):
            count = max(2, round(math.hypot(bx - ax, by - ay) / step))
            points += [(lerp(ax, bx, index / count) + self.jitter(rough), lerp(ay, by, index / count)
                        + self.jitter(rough)) for index in range(count)]
        for _ in range(2):
            points = [(lerp(ax, bx, share), lerp(ay, by, share))
                      for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]) for share in (0.25, 0.75)]
        return points

    def box(self, left, top, right, bottom, rough=1.0, step=22):
        """A hand-cut rectangle."""
        return self.hewn((left, top), (right, top), (right, bottom), (left, bottom), rough=rough, step=step)

    def jitter(self, reach):
        """A seeded number between -reach and reach."""
        return self.rng.uniform(-reach, reach)

    def varied(self, colour, share=0.12):
        """The colour, a little lighter or darker by chance."""
        change = self.jitter(share)
        return mix(colour, CREAM, change * 0.6) if change > 0 else darker(colour, -change * 1.3)

    def solid(self, curve, colour, depth=7, edge=3):
        """Paints a prop: base tone, shadow side, lit edge and a faint line of its own darker tone."""
        self.fill(curve, self.linear(lighter(colour, 0.1), colour, darker(colour, 0.2), end=(0.6, 1)))
        self.crescent(curve, -depth, -depth * 0.8, INK, 0.3)
        self.crescent(curve, depth * 0.45, depth * 0.55, lighter(colour, 0.6), 0.45)
        self.outline(curve, edge, darker(colour, 0.72), 0.85)

    def rim(self, curve, dx, dy, colour, opacity=0.5):
        """Lights the edge of a shape that faces away from (dx, dy), however dark the room is there."""
        with self.shining():
            self.crescent(curve, dx, dy, colour, opacity)

    def dot(self, x, y, radius, paint, opacity=None):
        """Paints a small disc."""
        self.fill(ellipse(x, y, radius), paint, opacity)

    def light(self, ambient, pools):
        """Shades all painted so far to the `ambient` colour, except in the pools (x, y, rx, ry, colour, strength),
        lays what shines on top and closes the edges with a vignette."""
        self._mottle()
        with self.blended("multiply"):
            self.fill(WHOLE, ambient)
            for pool in pools:
                self.glow(*pool)
        self._body += self._shining
        self.fill(WHOLE, self.radial((0.5, NIGHT_DEEP, 0), (0.78, NIGHT_DEEP, 0.3), (1, NIGHT_DEEP, 0.75),
                                     centre=(0.5, 0.52), radius=0.74))

    def _mottle(self):
        """Breaks up flat colour, as paint dries unevenly on paper."""
        noise = ('<feTurbulence type="fractalNoise" baseFrequency="0.012 0.02" numOctaves="4" seed="4"/>'
                 '<feColorMatrix values="1 0 0 0 0  1 0 0 0 0  1 0 0 0 0  0 0 0 0 1"/>')
        paper = self.define("filter", noise, x=0, y=0, width=1, height=1, color_interpolation_filters="sRGB")
        with self.blended("soft-light", opacity=0.42):
            self.fill(WHOLE, INK, filter=paper)
