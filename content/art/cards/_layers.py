"""Splits a scene of two figures into the layers of a card face.

The game stacks shadow, first figure, second figure, outline and highlight, and multiplies each figure by its colour.
Whichever figure stands in front, every layer holds only what is left in sight, so the order of the stack is no matter.
"""

from figures._drawing import Material, Role, Solid
from figures._painter import paint_body, paint_patch, paint_silhouette
from sketch import Picture, mix, palette

WIDTH, HEIGHT = 278, 433
SHOWN, HIDDEN = "#FFFFFF", "#000000"
SHADING = "#2A2448"
SHADOW = "#7A3A12"

# White must never pass for gray, which is 29 % darker, so the shading stays faint.
SHADOW_SIDE = 0.13
FOLD_SHARE = 0.55
SHINE_SHARE = 0.7


def shadow_layer(name, marks, ground):
    """What the figures cast on the card, and on the ground at the height `ground`."""
    picture = Picture(name, WIDTH, HEIGHT)
    picture.glow(WIDTH / 2, ground, 122, 20, SHADOW, 0.55)
    with picture.group(opacity=0.36, transform="translate(4 6)", filter=picture.blur(2.5)):
        _cover(picture, marks, SHADOW)
    return picture


def figure_layer(name, marks, marks_in_front):
    """One figure in white, less what the other hides."""
    picture = Picture(name, WIDTH, HEIGHT)
    with picture.group(mask=picture.mask(lambda: _paint_uncovered(picture, marks_in_front))):
        for mark in marks:
            if isinstance(mark, Solid):
                paint_silhouette(picture, mark, palette.INK)
                paint_body(picture, mark, _whitened(mark.material), rim_light=0)
            elif mark.role is Role.SHADE:
                paint_patch(picture, mark, SHADING, mark.opacity * FOLD_SHARE)
    return picture


def outline_layer(name, marks):
    """The lines and the features that keep their own colours."""
    picture = Picture(name, WIDTH, HEIGHT)
    with picture.group(mask=picture.mask(lambda: _paint_lines(picture, marks))):
        _flood(picture, palette.INK)
        for mark in marks:
            if isinstance(mark, Solid):
                _cover(picture, [mark], palette.INK)
            elif mark.role is Role.FEATURE:
                paint_patch(picture, mark, mark.colour, 1)
    return picture


def highlight_layer(name, marks):
    """The gleams."""
    picture = Picture(name, WIDTH, HEIGHT)
    with picture.group(mask=picture.mask(lambda: _paint_gleams(picture, marks))):
        _flood(picture, palette.WHITE)
    return picture


def _whitened(material):
    base = mix(palette.WHITE, SHADING, material.on_card * 0.7)
    return Material(base, base, mix(base, SHADING, SHADOW_SIDE))


def _flood(picture, colour):
    picture.fill([(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)], colour)


def _cover(picture, marks, colour):
    for solid in (mark for mark in marks if isinstance(mark, Solid)):
        paint_silhouette(picture, solid, colour)
        for curve in solid.curves:
            picture.fill(curve, colour)


def _paint_uncovered(picture, marks):
    # The cut runs under the front figure's outline, so no seam can show.
    _flood(picture, SHOWN)
    for solid in (mark for mark in marks if isinstance(mark, Solid)):
        for curve in solid.curves:
            picture.fill(curve, HIDDEN, stroke=HIDDEN, stroke_width=2)


def _paint_lines(picture, marks):
    for mark in marks:
        if isinstance(mark, Solid):
            paint_silhouette(picture, mark, SHOWN)
            for curve in mark.curves:
                picture.fill(curve, HIDDEN)
        elif mark.role is Role.FEATURE:
            paint_patch(picture, mark, SHOWN, 1)


def _paint_gleams(picture, marks):
    for mark in marks:
        if isinstance(mark, Solid):
            _cover(picture, [mark], HIDDEN)
        elif mark.role is Role.FEATURE:
            paint_patch(picture, mark, HIDDEN, 1)
        elif mark.role is Role.SHINE:
            paint_patch(picture, mark, SHOWN, mark.opacity * SHINE_SHARE)
