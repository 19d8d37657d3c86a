"""A spark of the title's spirit light: the beads that turn in the loading ring."""

from sketch import Picture, ellipse
from title._lettering import SPECTRAL

SPARK_SIZE = 48  # the bead's ring is 32 across; the rest is its halo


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
