"""The two halves of the title."""

from sketch import Picture
from title._lettering import DASH_SIZE, HAUNT_SIZE, dash, haunt

for name, size, word in (("hd_logo_haunt", HAUNT_SIZE, haunt), ("hd_logo_dash", DASH_SIZE, dash)):
    picture = Picture(name, *size)
    word(picture)
    picture.save()
