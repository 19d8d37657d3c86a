"""A spark of the title's spirit light: the beads that turn in the loading ring, and the ghost that leads them."""

from figures import _ghost as ghost
from figures._cast import posed
from figures._painter import paint
from sketch import Picture, ellipse, palette
from title._lettering import SPECTRAL

SPARK_SIZE = 48  # the bead's ring is 32 across; the rest is its halo
FLYER_SIZE = 96  # the ghost fills its height; its tail of beads follows on the right


def spark(name):
    """A bead with the face, bevel and halo of "Haunt", lit from the upper left."""
    picture = Picture(name, SPARK_SIZE, SPARK_SIZE)
    middle = SPARK_SIZE / 2
    bead = ellipse(middle, middle, 15)
    picture.glow(middle, middle, 23, 23, SPECTRAL.halo, 0.55)
    picture.outline(bead, 5)
    picture.fill(bead, picture.linear(*SPECTRAL.face))
    picture.crescent(bead, -4, -5, SPECTRAL.bevel, 0.55)
    picture.fill(ellipse(middle - 5, middle - 6, 4.5, 3.5), "#FFFFFF", 0.9)
    return picture


def flying_ghost(name):
    """The castle's ghost at the head of the loading ring: it flies head first to the left, its hem trailing into the
    beads, in spirit light."""
    picture = Picture(name, FLYER_SIZE, FLYER_SIZE)
    middle = FLYER_SIZE / 2
    picture.glow(middle, middle, 46, 42, palette.SPIRIT, 0.8)
    pose = ghost.REST.but(tilt=-68, lean=-18, look_x=-1, mouth=0.9, smile=0.9, brows=0.8, left_limb=1.1,
                          right_limb=-0.6, ripple=0.3)
    paint(picture, posed(ghost, pose, middle + 2, middle + 30, size=0.25, line_weight=1.4))
    return picture
