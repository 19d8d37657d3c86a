"""The two words of the title: "Haunt" in dripping spirit light, and "dash" in lamplight, chasing the ghost."""

from dataclasses import dataclass

from figures import _ghost as ghost
from figures._cast import posed
from figures._drawing import Solid
from figures._painter import paint, paint_silhouette
from sketch import bounds, ellipse, ink_stroke, line, moved, star
from sketch.palette import CREAM, EMBER, INK, LAMPLIGHT, SPIRIT
from title._glyphs import glyph

HAUNT_SIZE = (1430, 610)  # the empty foot lets "dash" start where it should
DASH_SIZE = (1330, 430)
DASH_OFFSET = (HAUNT_SIZE[0] / 2.8, HAUNT_SIZE[1] / 1.7)  # where the game sets the second word
DEPTH = 20  # how far a letter stands out


@dataclass(frozen=True)
class Finish:
    """The paints of a word: its face from top to bottom, its bevel, its side and its halo."""

    face: tuple
    bevel: str
    side: str
    halo: str


SPECTRAL = Finish(("#FFFFFF", "#F2FFF8", "#B4FFD6", "#5EE8A4"), "#2FA896", "#4B3596", SPIRIT)
GOLDEN = Finish(("#FFF6C8", "#FFDD78", "#FFB347", "#FF8434"), "#D9502A", "#8A2F52", EMBER)


def _backing(picture, curves, finish):
    """The halo, the ink and the sides behind a word's faces."""
    def layer(colour, spread, drops):
        for curve in curves:
            for drop in drops:
                picture.fill(moved(curve, drop * 0.3, drop), colour, stroke=colour, stroke_width=2 * spread,
                             stroke_linejoin="round")

    with picture.group(filter=picture.blur(7), opacity=0.6):
        layer(finish.halo, 21, (0, DEPTH))
    layer(INK, 17, range(0, DEPTH + 1, 5))
    layer(finish.side, 5, range(4, DEPTH + 1, 2))


def _face(picture, outline, holes, finish):
    picture.outline(outline, 13)
    picture.fill(outline, picture.linear(*finish.face))
    picture.crescent(outline, -9, -11, finish.bevel, 0.55)
    picture.crescent(outline, 6, 7, "#FFFFFF", 0.85)
    for hole in holes:
        picture.fill(moved(hole, -7, -8), finish.bevel, 0.5)
        picture.fill(moved(hole, 4, 5), "#FFFFFF", 0.75)
        picture.fill(hole, INK)


def _word(picture, glyphs, finish, extras=()):
    _backing(picture, [outline for outline, _ in glyphs] + list(extras), finish)
    for outline, holes in [(extra, []) for extra in extras] + glyphs:
        _face(picture, outline, holes, finish)


def _dripping(letter, *drips):
    """The letter with its lower edge run into drips, each (x, length)."""
    outline, holes = letter
    for x, length in drips:
        foot = bounds(outline)[3] - length - 50
        near = [index for index, (px, py) in enumerate(outline) if abs(px - x) < 24 and py > foot + length * 0.2]
        first, last = min(near), max(near)
        y = (outline[first][1] + outline[last][1]) / 2
        drop = line(outline[first], (x + 9, y + length * 0.3), (x + 13, y + length * 0.82), (x, y + length),
                    (x - 13, y + length * 0.82), (x - 9, y + length * 0.3), outline[last])
        outline = outline[:first] + drop + outline[last + 1:]
    return outline, holes


def _peeping_eyes(picture, hole):
    left, top, right, bottom = bounds(hole)
    x, y = (left + right) / 2, (top + bottom) / 2
    for side in (-1, 1):
        picture.fill(ellipse(x + side * 16, y - 2, 13, 20), picture.radial(CREAM, LAMPLIGHT))
        picture.fill(ellipse(x + side * 16 + 4, y + 4, 6, 10), INK)


def _twinkle(picture, x, y, radius):
    picture.glow(x, y, radius, radius, "#FFFFFF", 0.6)
    picture.fill(star(x, y, radius, waist=0.2), "#FFFFFF")


def haunt(picture):
    """Paints the first word within `HAUNT_SIZE`."""
    letters = [_dripping(glyph("H", 64, 424, -4), (126, 62)), _dripping(glyph("a", 382, 392, 3), (474, 44)),
               glyph("u", 648, 364, -3), glyph("n", 910, 366, 3), glyph("t", 1164, 394, 4)]
    _word(picture, letters, SPECTRAL)
    _peeping_eyes(picture, letters[1][1][0])
    for x, y, radius in ((54, 88, 40), (1306, 56, 30), (892, 122, 22)):
        _twinkle(picture, x, y, radius)


def fleeing_ghost(picture, x, y, size):
    """The ghost, giggling, in full flight to the right."""
    pose = ghost.REST.but(mouth=1, brows=0.6, look_x=1, left_limb=1, right_limb=-0.7, lean=-20, tilt=-20)
    marks = posed(ghost, pose, 0, 0, size=size, line_weight=1.25)
    with picture.group(transform=f"translate({x} {y}) scale(-1 1)"):
        with picture.group(filter=picture.blur(7), opacity=0.6):
            for solid in (mark for mark in marks if isinstance(mark, Solid)):
                paint_silhouette(picture, solid, ghost.AURA, 7)
        paint(picture, marks)


def dash(picture, chasing=True):
    """Paints the second word within `DASH_SIZE`; `chasing` puts the ghost before it."""
    letters = [glyph(letter, x, y, slant=0.2, size=0.9)
               for letter, x, y in (("d", 108, 366), ("a", 346, 362), ("s", 582, 360), ("h", 772, 354))]
    streaks = [ink_stroke(line((x, y + 2), (x + length, y)), 22, 0.15, 1)
               for x, y, length in ((60, 176, 80), (42, 240, 56), (52, 306, 36))]
    _word(picture, letters, GOLDEN, streaks)
    _twinkle(picture, 318, 76, 28)
    if chasing:
        fleeing_ghost(picture, 1154, 344, 0.95)


def title(picture):
    """Paints both words as the game sets them."""
    haunt(picture)
    with picture.group(transform="translate({:.1f} {:.1f})".format(*DASH_OFFSET)):
        dash(picture)
