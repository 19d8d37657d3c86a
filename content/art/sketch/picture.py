"""An SVG document with the painting operations of the game's style."""

import sys
from contextlib import contextmanager
from pathlib import Path

from .curves import bounds, clockwise, moved, path_data
from .ink import ink_loop, ink_stroke
from .palette import INK, darker, lighter


def _attributes(values):
    """Keyword arguments as SVG attributes: `stroke_width=2` becomes stroke-width="2", and None is left out."""
    return "".join(f' {name.replace("_", "-")}="{value}"' for name, value in values.items() if value is not None)


def _stops(stops):
    """Gradient stops, each a colour (evenly spread), (offset, colour) or (offset, colour, opacity)."""
    markup = ""
    for index, stop in enumerate(stops):
        offset, colour, *opacity = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
        markup += f'<stop offset="{offset:.3f}" stop-color="{colour}" stop-opacity="{opacity[0] if opacity else 1}"/>'
    return markup


class Picture:
    """One texture, painted back to front in design units. A paint is a colour or what `linear` or `radial` hand."""

    def __init__(self, name, width, height):
        self.name, self.width, self.height = name, width, height
        self._definitions = {}
        self._body = []

    def add(self, markup):
        """Appends raw SVG."""
        self._body.append(markup)

    def define(self, tag, content, **attributes):
        """Puts an element among the definitions, once, and hands its `url(#...)`."""
        key = (tag, _attributes(attributes), content)
        return f"url(#{self._definitions.setdefault(key, f'd{len(self._definitions)}')})"

    def linear(self, *stops, start=(0, 0), end=(0, 1), absolute=False):
        """A linear gradient; its ends are shares of the painted shape's box, or picture positions if `absolute`."""
        return self.define("linearGradient", _stops(stops), x1=start[0], y1=start[1], x2=end[0], y2=end[1],
                           gradientUnits="userSpaceOnUse" if absolute else None)

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5, absolute=False):
        """A radial gradient, measured like `linear`."""
        return self.define("radialGradient", _stops(stops), cx=centre[0], cy=centre[1], r=radius,
                           gradientUnits="userSpaceOnUse" if absolute else None)

    def blur(self, radius):
        """A value for `filter=`. It works on the whole picture's area, so use it on few, large groups."""
        return self.define("filter", f'<feGaussianBlur stdDeviation="{radius}"/>', filterUnits="userSpaceOnUse",
                           x="-100%", y="-100%", width="300%", height="300%", color_interpolation_filters="sRGB")

    @contextmanager
    def group(self, **attributes):
        """Groups what is painted inside the `with`: `transform=`, `opacity=`, `filter=` and so on."""
        self.add(f"<g{_attributes(attributes)}>")
        yield
        self.add("</g>")

    def clip(self, *curves):
        """Keeps what is painted inside the `with` within the closed curves."""
        # Curves that run opposite ways would cancel each other where they overlap.
        paths = "".join(f'<path d="{path_data(clockwise(curve))}"/>' for curve in curves)
        return self.group(clip_path=self.define("clipPath", paths))

    def mask(self, paint_stencil):
        """A value for `mask=`: shows a group wherever the call `paint_stencil()` paints this picture white."""
        body, self._body = self._body, []
        paint_stencil()
        stencil, self._body = "".join(self._body), body
        return self.define("mask", stencil, maskUnits="userSpaceOnUse", x=0, y=0, width=self.width, height=self.height)

    def fill(self, curve, paint, opacity=None, **attributes):
        """Fills a closed curve."""
        self.add(f'<path d="{path_data(curve)}" fill="{paint}"{_attributes({"fill_opacity": opacity, **attributes})}/>')

    def stroke(self, curve, width, paint=INK, opacity=None, start=0.3, end=0.3):
        """Draws a tapering brush stroke along an open curve."""
        self.fill(ink_stroke(curve, width, start, end), paint, opacity)

    def outline(self, curve, width, paint=INK, opacity=None, swell=0.35):
        """Draws a swelling brush line round a closed curve."""
        self.fill(ink_loop(curve, width, swell), paint, opacity)

    def crescent(self, curve, dx, dy, paint, opacity=None):
        """Paints the part of a shape that its copy shifted by (dx, dy) leaves bare: a shadow side or a rim light."""
        left, top, right, bottom = bounds(curve)
        box = [(left, top), (right, top), (right, bottom), (left, bottom)]
        look = _attributes({"fill": paint, "fill_opacity": opacity, "fill_rule": "evenodd"})
        with self.clip(curve):
            self.add(f'<path d="{path_data(box)}{path_data(moved(curve, dx, dy))}"{look}/>')

    def form(self, curve, colour, ink=6, depth=10):
        """Paints a solid thing lit from the upper left: base tone, a shadow side `depth` deep, lit edge, outline."""
        self.fill(curve, self.linear(lighter(colour, 0.14), colour, darker(colour, 0.08), end=(0.5, 1)))
        self.crescent(curve, -depth * 0.8, -depth, darker(colour, 0.6), 0.42)
        self.crescent(curve, ink * 0.4 + depth * 0.25, ink * 0.5 + depth * 0.3, lighter(colour, 0.7), 0.55)
        if ink:
            self.outline(curve, ink)

    def glow(self, x, y, rx, ry, colour, opacity=1.0):
        """Paints a soft spot that fades to nothing at its edge, without the cost of a blur."""
        paint = self.radial((0, colour, 1), (0.3, colour, 0.75), (0.6, colour, 0.3), (0.82, colour, 0.08),
                            (1, colour, 0))
        self.add(f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="{rx:.1f}" ry="{ry:.1f}" fill="{paint}"'
                 f' fill-opacity="{opacity:.3f}"/>')

    def contact_shadow(self, x, y, rx, ry=None, opacity=0.6):
        """Paints the soft shadow where a thing meets the ground."""
        self.glow(x, y, rx, rx * 0.2 if ry is None else ry, INK, opacity)

    def svg(self):
        """The finished document."""
        definitions = "\n".join(f'<{tag} id="{name}"{attributes}>{content}</{tag}>'
                                for (tag, attributes, content), name in self._definitions.items())
        body = "\n".join(self._body)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}" height="{self.height}"'
                f' viewBox="0 0 {self.width} {self.height}">\n<defs>{definitions}</defs>\n{body}\n</svg>\n')

    def save(self):
        """Writes `<name>.svg` into the output folder, which is a generator's first argument."""
        folder = Path(sys.argv[1])
        folder.mkdir(parents=True, exist_ok=True)
        (folder / f"{self.name}.svg").write_text(self.svg(), encoding="utf-8")
