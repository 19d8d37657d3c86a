"""The table figures: each one's idle act, its start as it is grabbed, and its glow."""

from figures._cast import CAST, FRAME_SIZE, posed
from figures._drawing import Solid
from figures._painter import paint, paint_silhouette
from figures._pose import pose_at
from sketch import Picture, ellipse, lighter, palette, star

CENTRE = FRAME_SIZE / 2
GROUND = 309
IDLE_FRAMES = 20
GLOW_SIZE = 0.84  # leaves room for the halo


def paint_shadow(picture, reach):
    """Paints the pool of shade under a figure: dense and tight, because a faint fringe only costs atlas space."""
    pool = picture.radial((0, palette.INK, 0.6), (0.7, palette.INK, 0.48), (1, palette.INK, 0))
    picture.fill(ellipse(CENTRE + 3, GROUND - 3, reach, 18), pool)


def write_idle(figure):
    """Writes the idle act, which begins and ends at rest."""
    for frame in range(IDLE_FRAMES):
        played = frame / (IDLE_FRAMES - 1)
        pose = pose_at(figure.IDLE, played * max(figure.IDLE)).but(ripple=2 * played % 1)
        picture = Picture(f"{figure.NAME}Idle{frame:04}", FRAME_SIZE, FRAME_SIZE)
        paint_shadow(picture, figure.SHADOW_WIDTH * pose.stretch ** -0.6 - pose.lift)
        paint(picture, posed(figure, pose, CENTRE, GROUND))
        picture.save()


def write_move(figure):
    """Writes the flight: from rest, through a start, to the delight in which the figure stays at a seat."""
    startled = figure.REST.but(stretch=0.87, lids=0, brows=1, mouth=0.8, smile=0.1, look_x=0, look_y=-0.5)
    delighted = figure.REST.but(joy=1, mouth=1, brows=1, left_limb=0.8, right_limb=0.8, lift=6, tilt=-4)
    keys = {0: figure.REST, 1: startled, 3: delighted.but(stretch=1.04, tilt=0, lift=2), 4: delighted}
    for frame in range(max(keys) + 1):
        picture = Picture(f"{figure.NAME}Move{frame:04}", FRAME_SIZE, FRAME_SIZE)
        paint(picture, posed(figure, pose_at(keys, frame).but(ripple=frame / 8), CENTRE, GROUND))
        picture.save()


def write_glow(figure):
    """Writes the shining double that flies to a seat while a claim is being settled."""
    picture = Picture(f"{figure.NAME}_glow", FRAME_SIZE, FRAME_SIZE)
    marks = posed(figure, figure.REST, CENTRE, GROUND - 28, size=GLOW_SIZE, line_weight=GLOW_SIZE)
    solids = [mark for mark in marks if isinstance(mark, Solid)]
    for colour, spread, blur in ((figure.AURA, 13, 8), (lighter(figure.AURA, 0.5), 4, 2)):
        with picture.group(filter=picture.blur(blur)):
            for solid in solids:
                paint_silhouette(picture, solid, colour, spread)
    with picture.group(opacity=0.85):
        paint(picture, marks)
    for x, y, radius in ((46, 70, 18), (282, 104, 13), (272, 262, 17), (42, 236, 10)):
        picture.glow(x, y, radius * 1.5, radius * 1.5, figure.AURA, 0.7)
        picture.fill(star(x, y, radius), palette.WHITE)
    picture.save()


if __name__ == "__main__":
    for member in CAST:
        write_idle(member)
        write_move(member)
        write_glow(member)
