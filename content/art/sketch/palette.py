"""The game's colours as "#RRGGBB" strings, and ways to derive tones from them."""

INK = "#241733"

NIGHT_DEEP = "#0E1030"
NIGHT = "#232659"
NIGHT_PALE = "#4A4588"
STONE_DARK = "#3B3550"
STONE = "#6B6280"
WOOD_DARK = "#4A2A22"
WOOD = "#8A5432"
LAMPLIGHT = "#FFC95E"
EMBER = "#FF9440"
SPIRIT = "#7CFFB2"
PARCHMENT = "#E9CF9B"
MOONLIGHT = "#B9C8FF"
CREAM = "#FFF6DC"
BLUSH = "#FF8FA3"

# The five colours of the rules. Nothing near the table but a figure wears them.
RED = "#DB330D"
BLUE = "#4573B8"
GREEN = "#45A12F"
WHITE = "#FFFFFF"
GRAY = "#B4B4B4"


def channels(colour):
    """The red, green and blue of a colour, each 0 to 255."""
    return tuple(int(colour[start:start + 2], 16) for start in (1, 3, 5))


def mix(first, second, share):
    """The colour that lies `share` (0 to 1) of the way from `first` to `second`."""
    return "#" + "".join(f"{round(a + (b - a) * share):02X}" for a, b in zip(channels(first), channels(second)))


def darker(colour, share=0.3):
    """A shadow tone: shadows lean towards the plum of the ink, never towards black."""
    return mix(colour, INK, share)


def lighter(colour, share=0.3):
    """A lit tone: light is warm."""
    return mix(colour, CREAM, share)
