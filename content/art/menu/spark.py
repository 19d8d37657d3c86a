"""The bead of the menus' loading ring and the ghost that leads it, the same as on the start-up cover."""

from title._spark import flying_ghost, spark

spark("loader_dot").save()
flying_ghost("loader_ghost").save()
