"""Where the vault's drips fall, shared by their animations and by the puddle that they land in."""

FRAME_WIDTH, FRAME_HEIGHT = 140, 210
SPLASH = (70, 172)  # within a frame
SPLASH_FRAME = 13  # the game plays the drop's sound on this frame
FRAME_CORNERS = ((580, 177), (496, 266), (546, 344))  # top left of each drip, from the middle of the room
