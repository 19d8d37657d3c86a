"""Eyes, brows and mouths, shared by the figures and the players' faces."""

from sketch import arc, corner, ellipse, lerp, line, moved, palette, scaled, shape

THROAT = "#4B1638"
TONGUE = "#F7788F"
EYE_SHADE = "#D5D2EE"
SHUT = 0.85  # lids beyond this are drawn as a line


def eye(drawing, x, y, rx, ry, pose, lid, iris=None, pupil=0.6, slant=0.0):
    """An eye with a white and a lid of the material `lid`, whose edge falls to the right by `slant`."""
    if _shut_eye(drawing, x, y, rx, ry, pose):
        return
    white, rim = ellipse(x, y, rx, ry), ellipse(x, y - 0.8, rx + 3.4, ry + 4)
    drawing.feature(rim)
    drawing.feature(white, EYE_SHADE)
    with drawing.within(white):
        drawing.feature(moved(white, 0, ry * 0.2), palette.WHITE)
        px, py = x + pose.look_x * rx * 0.4, y + ry * (0.06 + pose.look_y * 0.36)
        if iris:
            drawing.feature(ellipse(px, py, rx * (pupil + 0.19), ry * (pupil + 0.16)), iris)
        drawing.feature(ellipse(px, py, rx * pupil, ry * pupil * 0.96))
        _glints(drawing, px, py, rx * pupil, ry * pupil)
    if pose.lids > 0.08:
        _lid(drawing, x, y, rx, ry, pose.lids, lid, slant)


def bead_eye(drawing, x, y, rx, ry, pose):
    """An eye that is all pupil."""
    if _shut_eye(drawing, x, y, rx, ry, pose):
        return
    x, y, ry = x + 4 * pose.look_x, y + 4 * pose.look_y, ry * (1 - 0.6 * pose.lids + 0.12 * pose.brows)
    ball = ellipse(x, y, rx, ry)
    drawing.feature(ball)
    drawing.colour(ellipse(x, y + ry * 0.5, rx * 0.62, ry * 0.34), "#6A56B8", 0.9, 1.5)
    _glints(drawing, x, y, rx, ry)


def _shut_eye(drawing, x, y, rx, ry, pose):
    """Draws the eye if it is shut, and says so."""
    if pose.joy < 0.5 and pose.lids < SHUT:
        return False
    bow = -0.32 * ry if pose.joy >= 0.5 else 0.55 * ry
    drawing.ink(line((x - rx, y + 0.2 * ry), (x, y + bow), (x + rx, y + 0.2 * ry)), 8.5, 0.55, 0.55)
    return True


def _glints(drawing, x, y, rx, ry):
    drawing.feature(ellipse(x - rx * 0.3, y - ry * 0.4, rx * 0.38, rx * 0.42), palette.WHITE)
    drawing.feature(ellipse(x + rx * 0.38, y + ry * 0.38, rx * 0.17), palette.WHITE)


def _lid(drawing, x, y, rx, ry, lids, material, slant):
    def edge(px):
        return y - ry + 2 * ry * lids + slant * (px - x) - 0.12 * ry * (1 - ((px - x) / rx) ** 2)

    cover = [(px, py) for px, py in arc(x, y, rx + 0.4, ry + 0.6, 90, 450) if py < edge(px)]
    if len(cover) > 2:
        drawing.solid(material, cover, ink=0, depth=0)
        drawing.ink(line(*((px, edge(px)) for px in (cover[0][0] - 2, x, cover[-1][0] + 2))), 5.5, 0.7, 0.7)


def brow(drawing, x, y, side, pose, length=26.0, width=6.5, colour=palette.INK):
    """An eyebrow; `side` is -1 for the one on the left of the picture and 1 for the other."""
    with drawing.at(x, y - 5 * pose.brows, side * (6 + 16 * pose.brows), side):
        drawing.ink(line((-length / 2, 2), (0, -3), (length / 2, 3)), width, 0.7, 0.3, colour)


def mouth(drawing, x, y, width, depth, pose, teeth=()):
    """A mouth whose upper lip is at y and which opens to `depth`; `teeth` are (offset, width) pairs."""
    half = width / 2 * lerp(0.5, 1, pose.smile)
    if pose.mouth < 0.1:
        sag = 0.24 * width * (pose.smile - 0.25)
        drawing.ink(line((x - half, y - 2), (x - 0.1 * half, y + sag), (x + half, y - 4)), 6, 0.5, 0.5)
        return
    drop = 6 + depth * pose.mouth
    if pose.smile < 0.45:
        hole = ellipse(x, y + drop * 0.45, half, drop * 0.55)
    else:
        hole = shape(corner(x - half, y - 2), (x, y + 3), corner(x + half, y - 5), (x + half * 0.66, y + drop * 0.72),
                     (x, y + drop), (x - half * 0.66, y + drop * 0.72))
    open_mouth(drawing, hole, (x, y, half, drop), teeth)


def open_mouth(drawing, hole, box, teeth=()):
    """The inside of a mouth; `box` is its centre x, top, half width and depth."""
    x, y, half, drop = box
    drawing.feature(hole, THROAT)
    with drawing.within(hole):
        drawing.feature(ellipse(x + half * 0.15, y + drop * 0.98, half * 0.66, drop * 0.42), TONGUE)
        for offset, size in teeth:
            tooth = shape(corner(-0.5, -1), corner(0.5, -1), (0.46, 0.75), (0, 1), (-0.46, 0.75))
            drawing.feature(moved(scaled(tooth, size, 0.6 * size + 5), x + offset, y + 1), palette.WHITE)
    drawing.ink(hole + hole[:1], 5, 0.8, 0.8)
