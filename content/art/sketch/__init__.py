"""The drawing kit that all picture generators share: colours, curves, ink lines and SVG pictures."""

from . import palette
from .curves import (arc, blob, bounds, corner, ellipse, lerp, line, mirrored, moved, path_data, rotated, scaled, shape,
                     star)
from .ink import ink_loop, ink_stroke
from .palette import darker, lighter, mix
from .picture import Picture

__all__ = [
    "Picture", "arc", "blob", "bounds", "corner", "darker", "ellipse", "ink_loop", "ink_stroke", "lerp", "lighter",
    "line", "mirrored", "mix", "moved", "palette", "path_data", "rotated", "scaled", "shape", "star",
]
