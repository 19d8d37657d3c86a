"""The ten card drawings: a little scene for every pair of figures."""

from dataclasses import dataclass
from types import ModuleType

from cards._layers import figure_layer, highlight_layer, outline_layer, shadow_layer
from figures import _book as book, _bottle as bottle, _chair as chair, _ghost as ghost, _mouse as mouse
from figures._cast import CAST, posed

GROUND = 400
LINE_WEIGHT = 0.74

LAUGHING = dict(joy=1, mouth=1, brows=1)
STARTLED = dict(lids=0, brows=1.2, mouth=0.9, smile=0.1)
ARMS_UP = dict(left_limb=1, right_limb=1)


@dataclass(frozen=True)
class Actor:
    """A figure standing on (x, y), turned by `turn` degrees; a negative `size` mirrors it."""

    figure: ModuleType
    x: float
    y: float
    turn: float
    size: float
    acting: dict  # how its pose differs from rest

    def marks(self):
        """The figure as drawn."""
        pose = self.figure.REST.but(**self.acting)
        return posed(self.figure, pose, self.x, self.y, self.turn, self.size, LINE_WEIGHT)


# Each scene names the figure behind, then the one in front.
SCENES = (
    # The ghost pounces on the bottle.
    (Actor(ghost, 146, 226, 5, -0.68, dict(ARMS_UP, mouth=1, look_y=0.5)),
     Actor(bottle, 156, 398, -17, 0.7, dict(STARTLED, look_x=0.5, look_y=-1))),
    # The ghost says boo to the chair.
    (Actor(ghost, 112, 218, 12, 0.67, dict(ARMS_UP, mouth=1.3, smile=0.3, brows=-0.8, look_y=1)),
     Actor(chair, 146, 400, 7, 0.71, dict(STARTLED, look_x=-0.7, look_y=-1, left_limb=0.5))),
    # The book has sent itself to sleep, which the ghost finds very funny.
    (Actor(ghost, 166, 220, -9, -0.68, dict(LAUGHING, left_limb=0.8, right_limb=-0.4)),
     Actor(book, 128, 404, -5, 0.7, dict(lids=1, mouth=0.3, smile=0, lean=10))),
    # The mouse waves to the ghost.
    (Actor(ghost, 166, 214, -8, -0.67, dict(left_limb=1, look_y=1, mouth=0.9)),
     Actor(mouse, 126, 402, -3, 0.73, dict(look_x=0.3, look_y=-1, left_limb=1, mouth=1))),
    # The bottle balances the chair on its cork.
    (Actor(chair, 132, 230, 10, 0.7, dict(look_x=-0.5, look_y=0.9, mouth=0.8, left_limb=1, flourish=1)),
     Actor(bottle, 142, 402, -5, 0.71, dict(LAUGHING, lean=14))),
    # The bottle dances on the book.
    (Actor(book, 140, 404, 0, 0.73, dict(look_y=-1, look_x=0, smile=0, brows=1, stretch=0.94)),
     Actor(bottle, 130, 228, 9, 0.71, dict(LAUGHING, lean=10))),
    # The mouse makes the bottle jump.
    (Actor(bottle, 160, 228, 8, 0.71, dict(STARTLED, look_x=-0.7, look_y=1)),
     Actor(mouse, 116, 404, -4, 0.68, dict(ARMS_UP, **LAUGHING))),
    # The book reads aloud, and the chair has heard it all before.
    (Actor(chair, 138, 234, -8, 0.71, dict(lids=0.5, look_x=0.8, look_y=0.8, brows=-0.6, left_limb=0.4)),
     Actor(book, 146, 404, 4, 0.65, dict(mouth=0.9, look_x=-0.6, look_y=-0.8, flourish=0.2))),
    # The mouse does a turn on top of the chair.
    (Actor(chair, 139, 402, 0, 0.74, dict(lids=0, look_x=0, look_y=-1, brows=-0.7, stretch=0.95)),
     Actor(mouse, 132, 213, 4, 0.66, dict(ARMS_UP, **LAUGHING))),
    # The mouse peeks from behind the book.
    (Actor(mouse, 142, 236, -7, 0.75, dict(look_x=0.3, look_y=0.9, left_limb=1)),
     Actor(book, 136, 404, 3, 0.7, dict(look_x=-0.2, look_y=-1, brows=1, mouth=0.4, smile=0.2))),
)


def write_scene(behind, in_front):
    """Writes the five layers of one pair."""
    first, second = sorted((behind.figure, in_front.figure), key=CAST.index)
    prefix = f"card_{first.NAME}_{second.NAME}_"
    far, near = behind.marks(), in_front.marks()
    shadow_layer(prefix + "shadow", far + near, GROUND).save()
    figure_layer(prefix + behind.figure.NAME, far, near).save()
    figure_layer(prefix + in_front.figure.NAME, near, []).save()
    outline_layer(prefix + "outline", far + near).save()
    highlight_layer(prefix + "highlight", far + near).save()


if __name__ == "__main__":
    for scene in SCENES:
        write_scene(*scene)
