#!/usr/bin/env python3
"""Lays the card, the figures, the dial and the seats over the rooms, to judge a room as players will see it.

usage: room_mockups.py PICTURES OUT_DIR [ROOM...]

PICTURES is a folder of PNG files in design units, named as their textures. Each room gives one sheet with a 16:9, a
4:3 and a portrait screen. A picture that is missing is plotted as a box. Needs ImageMagick.
"""

import subprocess
import sys
from pathlib import Path

SIDE = 2048
SCREENS = ((2048, 1152), (2048, 1536), (1152, 2048))
FIGURES = ("ghost", "bottle", "chair", "book", "mouse")
FIGURE_SIDE = 357
FACE_SIDE = 307
ANCHORS = ((0, -1), (-1, -1), (0, 0), (-1, 0), (0, 0))  # a figure's top left from its slot, in figure sides

# From the middle of the screen: the five slots, the card's height, and the dial's height and side.
LANDSCAPE = {
    "library_bg": (((294, -108), (-260, -108), (260, -34), (-173, -34), (-139, 217)), -72, None),
    "vault_bg": (((173, -97), (-173, -97), (260, -34), (-173, -34), (-139, 217)), -72, (-404, 220)),
    "hall_bg": (((328, -74), (-173, -74), (260, 34), (-173, 34), (-139, 217)), -108, (-450, 240)),
    "up_stair_bg": (((260, -108), (-226, -108), (204, -102), (-132, -34), (-139, 195)), -108, None),
}
PORTRAIT = {
    "library_bg": (((294, -108), (-173, -108), (209, -34), (-173, -34), (-139, 251)), -54, None),
    "vault_bg": (((173, -32), (-173, -32), (209, 34), (-173, 34), (-139, 376)), 54, (-357, 280)),
    "hall_bg": (((139, 34), (-105, 34), (207, 217), (-173, 217), (-139, 577)), 253, (-418, 360)),
    "up_stair_bg": LANDSCAPE["up_stair_bg"],
}


def placements(room, width, height):
    """Everything over the room, back to front, as (texture, left, top, width, height) on the screen."""
    landscape = width > height
    slots, card_y, dial = (LANDSCAPE if landscape else PORTRAIT)[room]
    x, y = width / 2, height / 2
    for figure, (slot_x, slot_y), (across, down) in zip(FIGURES, slots, ANCHORS):
        yield (f"{figure}Idle0000", x + slot_x + across * FIGURE_SIDE, y + slot_y + down * FIGURE_SIDE, FIGURE_SIDE,
               FIGURE_SIDE)
    yield "cardBack", x - 139, y + card_y - 216, 278, 433
    if dial:
        yield "gameTimerFon", x - dial[1] / 2, y + dial[0] - dial[1] / 2, dial[1], dial[1]
    margin = width // 14 if landscape else FACE_SIDE // 2
    seats = ((margin, 368), (width - margin, height - 102), (width - margin, 368), (margin, height - 256))
    for index, (seat_x, seat_y) in enumerate(seats[:1] if dial else seats):
        yield f"avatar_picture{index}", seat_x - FACE_SIDE / 2, seat_y - FACE_SIDE, FACE_SIDE, FACE_SIDE


def screen(pictures, room, width, height):
    """The ImageMagick arguments that compose one screen."""
    arguments = [pictures / f"{room}.png", "-crop", f"{width}x{height}+{(SIDE - width) // 2}+{(SIDE - height) // 2}",
                 "+repage"]
    for texture, left, top, across, down in placements(room, width, height):
        picture = pictures / f"{texture}.png"
        source = picture if picture.exists() else "xc:#FFFFFF50"
        arguments += ["(", source, "-resize", f"{across}x{down}!", ")", "-geometry", f"{left:+.0f}{top:+.0f}",
                      "-composite"]
    return ["(", *arguments, ")"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    pictures, out = Path(sys.argv[1]), Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    for room in sys.argv[3:] or LANDSCAPE:
        wide, squarish, tall = (screen(pictures, room, *size) for size in SCREENS)
        subprocess.run(["convert", "-background", "black", "(", *wide, *squarish, "-append", "-resize", "x1600", ")",
                        "(", *tall, "-resize", "x1600", ")", "+append", out / f"{room}_mockup.png"], check=True)


if __name__ == "__main__":
    main()
