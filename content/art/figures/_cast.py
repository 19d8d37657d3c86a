"""The five figures in the order of the rules.

Each is a module with a NAME, an AURA colour, a SHADOW_WIDTH, its REST pose, the key poses of its IDLE act, and `draw`.
"""

from figures import _book, _bottle, _chair, _ghost, _mouse
from figures._drawing import Drawing

CAST = (_ghost, _bottle, _chair, _book, _mouse)
FRAME_SIZE = 325


def posed(figure, pose, x, y, turn=0.0, size=1.0, line_weight=1.0):
    """The marks of a figure standing on (x, y); a negative `size` mirrors it."""
    drawing = Drawing(line_weight)
    with drawing.at(x, y, turn, size), drawing.bent(pose.deform):
        figure.draw(drawing, pose)
    return drawing.marks
