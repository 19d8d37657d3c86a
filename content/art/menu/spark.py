"""The bead of the menus' loading ring, the same as the one on the start-up cover."""

from title._spark import spark

spark("loader_dot").save()
