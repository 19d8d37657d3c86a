"""The weather vane on the keep: a cat on an arrow in landscape, a bat in portrait."""

from castle._fittings import bat
from castle._plan import SPIRE_TIP, piece
from sketch import corner, ellipse, line, moved, shape
from sketch.palette import LAMPLIGHT

BRASS = "#E2A94E"
IRON = "#1B1430"


def arrow(picture):
    """The rod and the arrow, standing on the origin."""
    picture.stroke(line((0, 12), (0, -32)), 6, BRASS, start=1, end=0.7)
    picture.stroke(line((-46, -25), (0, -28), (46, -29)), 5, BRASS, start=1, end=1)
    picture.form(shape(corner(66, -30), corner(42, -40), corner(46, -29), corner(43, -18)), BRASS, ink=0, depth=3)
    picture.form(shape(corner(-34, -26), corner(-46, -37), corner(-64, -36), corner(-54, -25), corner(-63, -13),
                       corner(-45, -14)), BRASS, ink=0, depth=3)
    picture.form(ellipse(0, -13, 6), BRASS, ink=0, depth=3)


def cat(picture):
    """A cat that arches its back on the arrow."""
    body = shape(corner(-25, -29), (-25, -52), (-8, -69), (12, -62), (22, -48), corner(23, -30), corner(15, -30),
                 (9, -44), (-5, -50), (-15, -42), corner(-17, -29))
    head = shape((13, -60), corner(14, -78), corner(23, -70), corner(29, -70), corner(38, -77), (39, -58), (27, -48))
    tail = line((-21, -54), (-35, -64), (-32, -80), (-22, -86))
    for shift, paint in ((-1.6, LAMPLIGHT), (0, IRON)):
        picture.stroke(moved(tail, shift, shift), 7, paint, start=1, end=0.7)
        picture.fill(moved(body, shift, shift), paint)
        picture.fill(moved(head, shift, shift), paint)
    for x in (22, 32):
        picture.fill(ellipse(x, -61, 2.4, 3.2), LAMPLIGHT)


for name, rider in (("fluger", cat), ("fluger2", lambda picture: bat(picture, 0, -52, 62, -4, IRON))):
    with piece(name) as vane, vane.group(transform="translate({} {})".format(*SPIRE_TIP)):
        arrow(vane)
        rider(vane)
