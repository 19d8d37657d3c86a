"""A character as a list of marks, kept apart from any picture so that it can be painted in colour or in layers."""

from contextlib import contextmanager
from dataclasses import dataclass
from enum import Enum, auto

from sketch import darker, ellipse, ink_stroke, lighter, mix, moved, palette, rotated, scaled


@dataclass(frozen=True)
class Material:
    """The tones of a surface. `on_card` is how far it is darkened on a card, where all of a figure is one colour."""

    light: str
    base: str
    shade: str
    on_card: float = 0.0

    @staticmethod
    def of(colour, on_card=0.0):
        """The usual tones of a colour."""
        return Material(lighter(colour, 0.35), colour, darker(mix(colour, "#6A2C78", 0.2), 0.24), on_card)


@dataclass(frozen=True)
class Solid:
    """Closed curves melted into one shaded body with one outline."""

    curves: list
    material: Material
    ink: float
    depth: float


class Role(Enum):
    """What becomes of a patch on a card."""

    SHADE = auto()    # darkens the tinted body
    COLOUR = auto()   # is left out: a card's figure has one colour
    FEATURE = auto()  # keeps its own colour: lines, eyes, tongue
    SHINE = auto()    # lies over the tint


@dataclass(frozen=True)
class Patch:
    """A flat or, with `blur`, an airbrushed spot of paint, kept `within` some curves if there are any."""

    curve: list
    role: Role
    colour: str
    opacity: float
    blur: float
    within: list


class Drawing:
    """Collects marks back to front. Curves pass through the transforms in force, innermost first."""

    def __init__(self, line_weight=1.0):
        self.marks = []
        self._line_weight = line_weight
        self._transforms = []
        self._within = []

    @contextmanager
    def bent(self, transform):
        """Passes every curve drawn inside the `with` through `transform`."""
        self._transforms.append(transform)
        yield
        self._transforms.pop()

    def at(self, x, y, turn=0.0, sx=1.0, sy=None):
        """Draws with the origin at (x, y), turned clockwise and scaled; a negative `sx` mirrors."""
        sy = abs(sx) if sy is None else sy
        return self.bent(lambda curve: moved(rotated(scaled(curve, sx, sy), turn), x, y))

    @contextmanager
    def within(self, *curves):
        """Keeps the patches drawn inside the `with` within the curves."""
        outer, self._within = self._within, [self._place(curve) for curve in curves]
        yield
        self._within = outer

    def solid(self, material, *curves, ink=6.0, depth=10.0):
        """Adds a body whose shadow side is `depth` deep."""
        self.marks.append(Solid([self._place(curve) for curve in curves], material, ink * self._line_weight, depth))

    def shade(self, curve, opacity=0.25, blur=0.0, colour=palette.INK):
        """Adds a fold or a cast shadow."""
        self._patch(curve, Role.SHADE, colour, opacity, blur)

    def colour(self, curve, colour, opacity=1.0, blur=0.0):
        """Adds a touch of another colour."""
        self._patch(curve, Role.COLOUR, colour, opacity, blur)

    def feature(self, curve, colour=palette.INK):
        """Adds an opaque spot that is never tinted."""
        self._patch(curve, Role.FEATURE, colour, 1.0, 0.0)

    def shine(self, curve, opacity=0.7, blur=0.0):
        """Adds a highlight."""
        self._patch(curve, Role.SHINE, palette.WHITE, opacity, blur)

    def ink(self, curve, width=5.0, start=0.35, end=0.35, colour=palette.INK):
        """Adds a brush line along an open curve."""
        self.feature(ink_stroke(curve, width, start, end), colour)

    def crease(self, curve, width=5.0, opacity=0.35, colour=palette.INK):
        """Adds a faint line along an open curve."""
        self.shade(ink_stroke(curve, width, 0.15, 0.15), opacity, colour=colour)

    def gleam(self, curve, width=7.0, opacity=0.7):
        """Adds a streak of light along an open curve."""
        self.shine(ink_stroke(curve, width, 0.25, 0.25), opacity)

    def blush(self, x, y, radius=15.0, opacity=0.7, colour=palette.BLUSH):
        """Adds a rosy cheek."""
        self.colour(ellipse(x, y, radius, radius * 0.62), colour, opacity, radius * 0.22)

    def _patch(self, curve, role, colour, opacity, blur):
        self.marks.append(Patch(self._place(curve), role, colour, opacity, blur, self._within))

    def _place(self, curve):
        for transform in reversed(self._transforms):
            curve = transform(curve)
        return curve
