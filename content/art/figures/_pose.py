"""The controls of a figure, and acts made of key poses."""

import math
from dataclasses import astuple, dataclass, replace

from sketch import lerp, moved, rotated, scaled

FIGURE_HEIGHT = 280


@dataclass(frozen=True)
class Pose:
    """One moment of a figure. A figure is drawn standing on the origin, so up is negative."""

    stretch: float = 1.0     # height; the width gives way so that the bulk stays
    lean: float = 0.0        # how far the top bends to the right
    tilt: float = 0.0        # degrees clockwise
    lift: float = 0.0        # height above the ground
    look_x: float = 0.0      # -1 to 1
    look_y: float = 0.0
    lids: float = 0.0        # 0 wide open, 1 shut
    joy: float = 0.0         # from 0.5 on the eyes are two happy arches
    brows: float = 0.0       # -1 knitted, 1 raised
    mouth: float = 0.0       # 0 closed, 1 wide open
    smile: float = 1.0       # 1 beaming, 0 a round "o"
    left_limb: float = 0.0   # -1 lowered, 1 raised
    right_limb: float = 0.0
    flourish: float = 0.0    # the figure's own trick: the cork pops, the pages fan, the ears flap
    ripple: float = 0.0      # phase, in turns, of whatever waves: hem, potion, ribbon, tail

    def but(self, **changes):
        """This pose with some controls changed."""
        return replace(self, **changes)

    def wave(self, offset=0.0):
        """The ripple as a swing from -1 to 1, `offset` turns further on."""
        return math.sin(2 * math.pi * (self.ripple + offset))

    def deform(self, curve):
        """Squashes, bends, tilts and lifts a curve of the figure."""
        curve = [(x + self.lean * (y / FIGURE_HEIGHT) ** 2, y) for x, y in curve]
        curve = scaled(curve, self.stretch ** -0.6, self.stretch)
        return moved(rotated(curve, self.tilt, (0, -0.4 * FIGURE_HEIGHT)), 0, -self.lift)


def pose_at(keys, frame):
    """The pose at a frame, eased between the two nearest of `keys`, a dictionary from frame to pose."""
    if frame in keys:
        return keys[frame]
    before, after = max(key for key in keys if key < frame), min(key for key in keys if key > frame)
    share = (frame - before) / (after - before)
    eased = share * share * (3 - 2 * share)
    return Pose(*(lerp(start, end, eased) for start, end in zip(astuple(keys[before]), astuple(keys[after]))))
