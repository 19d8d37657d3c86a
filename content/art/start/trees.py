"""The woods on both sides of the castle: hazy firs, and a gnarled old tree before them."""

from castle._plan import piece
from start._woods import left_woods, right_woods

for name, woods in (("treesLeft", left_woods), ("treesRight", right_woods)):
    with piece(name) as picture:
        woods(picture)
