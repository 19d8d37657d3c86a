"""Paints the marks of a drawing into a picture."""

from contextlib import nullcontext

from figures._drawing import Solid
from sketch import bounds, mix, moved, palette

RIM_LIGHT_SHARE = 0.38


def paint(picture, marks):
    """Paints marks in their own colours."""
    for mark in marks:
        if isinstance(mark, Solid):
            paint_silhouette(picture, mark, palette.INK)
            paint_body(picture, mark, mark.material)
        else:
            paint_patch(picture, mark, mark.colour, mark.opacity)


def paint_silhouette(picture, solid, colour, spread=0.0):
    """Paints a solid flat, as large as its outline; the body painted over it leaves the line."""
    if not solid.ink:
        return
    for curve in solid.curves:
        picture.fill(curve, colour, stroke=colour, stroke_width=f"{1.35 * solid.ink + 2 * spread:.2f}",
                     stroke_linejoin="round")
        picture.outline(curve, 1.9 * solid.ink, colour, swell=0.3)


def paint_body(picture, solid, material, rim_light=RIM_LIGHT_SHARE):
    """Paints the inside of a solid: moonlit rim, shadow side, and the lit side over both."""
    left, top, right, bottom = bounds([point for curve in solid.curves for point in curve])
    lit = picture.radial((0, material.light), (0.55, material.base), (1, mix(material.base, material.shade, 0.4)),
                         centre=(round(left + 0.32 * (right - left), 1), round(top + 0.2 * (bottom - top), 1)),
                         radius=round(0.85 * max(right - left, bottom - top), 1), absolute=True)
    coats = ((0, 0, mix(material.shade, palette.MOONLIGHT, rim_light if solid.ink else 0)),
             (-min(4.0, 0.25 * solid.depth), 0, material.shade),
             (-0.9 * solid.depth, -0.75 * solid.depth, lit))
    with picture.clip(*solid.curves):
        for dx, dy, coat in coats:
            for curve in solid.curves:
                picture.fill(moved(curve, dx, dy), coat)


def paint_patch(picture, patch, colour, opacity):
    """Paints a patch in the given colour."""
    with picture.clip(*patch.within) if patch.within else nullcontext():
        picture.fill(patch.curve, colour, round(opacity, 3),
                     filter=picture.blur(round(patch.blur, 1)) if patch.blur else None)
