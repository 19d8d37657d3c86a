"""The vault: a damp cellar of round arches and great casks, torchlit, with a puddle under a leak."""

from sketch import arc, blob, corner, darker, ellipse, lighter, line, shape
from sketch.palette import EMBER, INK, LAMPLIGHT, MOONLIGHT

import _lights as lights
import _props as props
from _drips import FRAME_CORNERS, SPLASH
from _materials import (BRASS, IRON, MOON_RIM, OAK, cast_shadow, compass_rose, masonry, stone, stone_ring, timber,
                        window_patch)
from _room import MIDDLE, Room, ground_view, turned, wall_view

WALL_FOOT = 770
FLOOR = ground_view(1130, 0.6, 0.00024)
BRICKS = ("#7C7484", "#86747A", "#6C7482")
DRESSED = "#9A8E8E"
MIST = "#6FC4C0"
MOSS = "#55706A"


def archway(x, spring, radius, foot=WALL_FOOT):
    """The outline of a round-headed opening."""
    return arc(x, spring, radius, radius, 180, 360) + line((x + radius, spring), corner(x + radius, foot),
                                                           corner(x - radius, foot), (x - radius, spring))


def tunnel(room):
    """The passage in the middle: arch behind arch, and steps that climb into a ghostly glow."""
    mouth = archway(MIDDLE, 500, 226, WALL_FOOT - 6)
    with room.shining(), room.clip(mouth):
        room.fill(mouth, room.radial("#A0E4D0", "#4E948E", centre=(0.58, 0.62), radius=0.2))
        for depth in range(5, -1, -1):
            size = 0.79 ** depth
            colour = ("#2A2640", "#232C46", "#243A52", "#2C4E60", "#36666E", "#468482")[depth]
            with room.placed(MIDDLE + depth * depth * 1.6, 560, size):
                for side in (-1, 1):
                    for y in range(-50, 210, 54):
                        stone(room, room.box(side * 228 - 42, y, side * 228 + 42, y + 56), colour)
                stone_ring(room, (0, -50), 188, 270, 11, colour, 180, 180)
                for y in (168, 196):
                    stone(room, room.box(-200, y, 200, y + 32), lighter(colour, 0.06 if y < 180 else 0))
        room.outline(mouth, 16, INK, 0.55)
        room.glow(MIDDLE + 30, 560, 170, 200, MIST, 0.3)


def cask(room, radius):
    """A cask on its side, seen from the tap end; the origin is its middle."""
    room.glow(8, radius * 0.35, radius * 1.35, radius * 1.2, INK, 0.9)
    room.solid(ellipse(0, -radius * 0.12, radius * 1.05), darker(OAK, 0.2))
    room.solid(ellipse(0, -radius * 0.04, radius * 1.03), IRON, 5)
    room.crescent(ellipse(0, -radius * 0.12, radius * 1.05), -3, 6, MOON_RIM, 0.35)
    stone_ring(room, (0, 0), radius * 0.8, radius * 0.94, 16, "#A06C46")
    head = ellipse(0, 0, radius * 0.8)
    with room.clip(head):
        for index in range(5):
            x = radius * (index * 0.34 - 0.85)
            timber(room, room.box(x, -radius, x + radius * 0.335, radius), "#96643F", upright=True)
    room.crescent(head, 6, 15, INK, 0.4)
    with room.placed(0, -radius * 0.2, radius / 260):
        room.fill(props.bat_outline(), INK, 0.4)
    with room.placed(0, radius * 0.42):
        room.solid(ellipse(0, 0, 17), IRON, 3, 2)
        room.solid(turned(0, 32, (6, 0, True), (7, 16), (12, 32), (4, 44), (3, 52, True)), BRASS, 4, 2)
        room.solid(ellipse(0, -22, 16, 5), BRASS, 2, 2)


def barrel(room):
    """A barrel standing on the origin, 210 high."""
    room.contact_shadow(10, -4, 135, 46, 0.9)
    body = shape(corner(-68, -190), (-86, -100), corner(-68, -10), (0, 14), corner(68, -10), (86, -100),
                 corner(68, -190))
    timber(room, body, "#96643F", upright=True)
    for x in (-46, -16, 16, 46):
        room.stroke(line((x, -180), (x * 1.26, -90), (x, 6)), 4, INK, 0.5, 1, 1)
    for y, half in ((-152, 79), (-48, 80)):
        room.stroke(arc(0, y, half, 24, 0, 180), 15, IRON, None, 1, 1)
        room.stroke(arc(0, y - 5, half, 24, 70, 175), 3, MOON_RIM, 0.4)
    room.crescent(body, -26, 0, INK, 0.35)
    room.solid(ellipse(0, -190, 69, 25), "#B07C50", 3)
    room.fill(ellipse(0, -188, 57, 18), "#6E4430")


def bay(room, x):
    """A shallow recess under an arch."""
    recess = archway(x, 500, 222)
    room.fill(recess, INK, 0.42)
    room.crescent(recess, 0, 46, INK, 0.4)


def grate(room, x, y):
    """The barred window, high in the wall."""
    opening = archway(x, y, 84, y + 56)
    stone_ring(room, (x, y), 84, 124, 7, DRESSED, 180, 180)
    stone(room, room.box(x - 124, y + 54, x + 124, y + 86), DRESSED)
    lights.night(room, opening, moon=(x + 22, y - 28, 28))
    with room.shining(), room.clip(opening):
        for bar in range(x - 50, x + 51, 34):
            room.stroke(line((bar, y - 90), (bar + room.jitter(6), y), (bar, y + 60)), 9, lights.LEAD, None, 1, 1)


def pier(room, x):
    """A squat pillar between two arches."""
    cast_shadow(room, room.box(x - 66, 480, x + 66, WALL_FOOT), 0, 10, 0.6, 8)
    for y in range(WALL_FOOT - 86, 480, -58):
        stone(room, room.box(x - 52 + room.jitter(3), y, x + 52 + room.jitter(3), y + 58), DRESSED, 9)
    stone(room, room.box(x - 68, WALL_FOOT - 30, x + 68, WALL_FOOT + 22), DRESSED, 7)
    stone(room, room.hewn((x - 76, 470), (x + 76, 470), (x + 56, 518), (x - 56, 518)), DRESSED, 7)


def sleeping_bat(room):
    """A bat asleep, hanging from the origin."""
    room.stroke(line((0, -6), (0, 16)), 6, INK, None, 1, 1)
    room.solid(shape(corner(0, 8), (24, 36), (22, 72), (0, 84), (-22, 72), (-24, 36)), "#86689C", 6)
    room.stroke(line((-20, 70), (2, 48), (14, 24)), 3, INK, 0.7)
    head = shape((0, 66), (20, 78), corner(23, 118), (8, 102), (-8, 102), corner(-23, 118), (-20, 78))
    room.solid(head, "#A080B0", 4)
    for x in (-9, 9):
        room.stroke(arc(x, 90, 5, 4, 180, 360), 3, INK)


def moss(room, x, y, spread):
    """A cushion of moss with a few blades in it."""
    room.glow(x, y + 2, spread * 1.5, spread * 0.42, darker(MOSS, 0.4), 0.8)
    for _ in range(int(spread * 1.3)):
        tuft_x, tuft_y = room.rng.gauss(x, spread * 0.42), room.rng.gauss(y, spread * 0.09)
        room.dot(tuft_x, tuft_y, room.rng.uniform(2.5, 6.5), room.varied(MOSS, 0.3))
        if room.rng.random() < 0.14:
            blade = line((tuft_x, tuft_y), (tuft_x + 1, tuft_y - 12), (tuft_x + room.jitter(11), tuft_y - 24))
            room.stroke(blade, 3, lighter(MOSS, 0.15), None, 1.2, 0.1)


def toadstools(room):
    """A clump of faintly shining toadstools."""
    moss(room, 0, 2, 48)
    for x, height, half in ((-30, 34, 17), (28, 44, 20), (-2, 68, 28)):
        room.stroke(line((x * 0.6, 0), (x * 0.7, -height / 2), (x, -height)), half * 0.45, "#C8BCD0", None, 1.2, 0.8)
        with room.shining():
            room.glow(x, -height, half * 3.4, half * 3, "#B48CF0", 0.2)
            room.solid(turned(x, 6 - height, (half * 0.4, 0), (half, 4), (half * 0.6, half * 0.85)), "#8A68BC", 4, 2)
            for dx, dy in ((-0.4, 0.25), (0.1, 0.5), (0.5, 0.2)):
                room.dot(x + dx * half, 2 - height - dy * half, half * 0.11, "#DCC8FF")


def walls(room):
    """The arcade, with casks in its left bay and the grate in its right."""
    masonry(room, (-120, -80, 2170, WALL_FOOT), BRICKS, 56, 112)
    bays = [MIDDLE + step * 575 for step in range(-2, 3)]
    for x in bays:
        bay(room, x)
        stone_ring(room, (x, 490), 234, 306, 13, DRESSED, 180, 180)
        stone(room, room.hewn((x - 44, 160), (x + 44, 160), (x + 28, 250), (x - 28, 250)), lighter(DRESSED, 0.1), 8)
    with room.placed(MIDDLE, 202, 0.36):
        room.fill(props.bat_outline(), INK, 0.55)
    tunnel(room)
    grate(room, 1610, 440)
    for x, y, radius in ((449, 505, 100), (338, 680, 112), (566, 680, 112)):
        with room.placed(x, y):
            cask(room, radius)
    for x in bays[:-1]:
        pier(room, x + 287)
        moss(room, x + 287 + room.jitter(40), WALL_FOOT + 22, 60)
    timber(room, room.box(-120, 20, 2170, 96, 2.5, 60), "#6E4838", bevel=9)
    for x, scale in ((800, 0.9), (872, 0.65), (1330, 0.8)):
        with room.placed(x, 96, scale):
            sleeping_bat(room)
    for x, length in ((600, 300), (1450, 220)):
        lights.chain(room, x, 110, length)
    for x, y, start in ((742, 98, 90), (1380, 98, 0)):
        with room.placed(x, y):
            props.cobweb(room, 140, start)
    with room.placed(1716, 706, 0.8):
        gap = room.box(-62, -34, 62, 34, 5)
        room.fill(gap, INK)
        room.outline(gap, 6, DRESSED, 0.5)
        props.eyes(room)
    with room.placed(746, 560):
        lights.torch(room)
    with room.placed(1302, 560, 0.8):
        lights.torch(room)


def floor(room):
    """Flagstones laid in rings round a worn boss."""
    with room.seen(FLOOR):
        for inner, outer, count, colour in ((1330, 1560, 36, "#746C7C"), (1130, 1330, 34, "#746C7C"),
                                            (960, 1130, 30, "#746C7C"), (800, 960, 27, "#7A7078"),
                                            (730, 800, 44, "#665464"), (550, 730, 19, "#8E7C72"),
                                            (370, 550, 13, "#8E7C72"), (190, 370, 8, "#8E7C72")):
            stone_ring(room, (0, 0), inner, outer, count, colour, room.rng.uniform(0, 40))
        stone(room, ellipse(0, 0, 188), "#8E7C72")
        compass_rose(room, 176, lighter(DRESSED, 0.5), 0.2)
    for _ in range(46):
        x, y, size = room.rng.uniform(0, 2048), room.rng.uniform(1400, 2040), room.rng.uniform(4, 11)
        room.contact_shadow(x + 3, y + size * 0.6, size * 2, size, 0.5)
        room.solid(blob(x, y, size * 1.3, size * 0.85, room.rng, 0.25, 6), "#8A7E84", 3, 1.5)


def puddle(room):
    """The water that the three drips land in."""
    splashes = [(MIDDLE + x + SPLASH[0], MIDDLE + y + SPLASH[1]) for x, y in FRAME_CORNERS]
    shore = shape((1600, 1335), (1730, 1322), (1810, 1372), (1775, 1440), (1850, 1510), (1770, 1585), (1620, 1606),
                  (1520, 1565), (1500, 1515), (1420, 1480), (1470, 1420), (1560, 1395))
    with room.softened(10):
        room.outline(shore, 46, INK, 0.4)
    with room.shining():
        for water in (shore, blob(1400, 1560, 40, 16, room.rng), blob(1860, 1420, 30, 13, room.rng)):
            room.fill(water, room.linear("#1C2438", "#2E4C58", "#3E6A6C", end=(0.3, 1)), 0.66)
            room.crescent(water, 2, 8, "#141630", 0.7)
            room.crescent(water, -1, -3.5, MIST, 0.5)
        with room.clip(shore):
            room.glow(1730, 1480, 150, 110, MOONLIGHT, 0.2)
            room.glow(1500, 1450, 110, 60, EMBER, 0.2)
            for index in range(9):
                x, y, half = 1740 + room.jitter(16), 1430 + index * 13, 44 - abs(index - 4) * 8
                room.stroke(line((x - half, y), (x, y + 2), (x + half, y)), 6, MOONLIGHT, 0.3, 0.1, 0.1)
            for x, y in splashes:
                for radius, start in ((46, 20), (74, 200), (100, 50)):
                    room.stroke(arc(x, y, radius, radius * 0.4, start, start + 130), 3, MIST, 0.16)


def stores(room):
    """What stands about on the floor, clear of the figures' places."""
    for draw, x, y, scale in ((barrel, 190, 1130, 1.05), (barrel, 1900, 1080, 0.95), (props.chest, 1725, 960, 0.7),
                              (props.pumpkin, 340, 1160, 0.9), (props.pumpkin, 262, 1205, 0.62),
                              (toadstools, 1800, 1310, 0.8), (toadstools, 370, 1540, 0.9), (barrel, 150, 1990, 1.5),
                              (props.pumpkin, 350, 2000, 1.3), (toadstools, 1240, 1990, 1.0)):
        with room.placed(x, y, scale):
            draw(room)
    for x, y, height in ((168, 930, 58), (208, 938, 36)):
        lights.candle(room, x, y, height)
    with room.seen(FLOOR), room.placed(-330, 560, 0.9, 20):
        props.key(room)
    for x, y in ((1500, 1610), (1830, 1590), (560, 1760), (900, 1900)):
        moss(room, x, y, 52)


def main():
    room = Room("vault_bg", seed=23)
    floor(room)
    with room.seen(wall_view(WALL_FOOT, 200)):
        cast_shadow(room, room.box(-100, 640, 2150, WALL_FOOT), 0, 50, 0.65, 18)
        walls(room)
    puddle(room)
    stores(room)
    window_patch(room, ((1330, 1010), (1560, 1040), (1130, 1290), (1440, 1340)), 0.1)
    lights.moonbeam(room, ((1540, 470), (1700, 540)), ((1130, 1250), (1520, 1330)), 0.26)
    lights.dust(room, 1520, 760, 130, 200, MOONLIGHT)
    lights.dust(room, 746, 440, 70, 90, LAMPLIGHT, 12)
    with room.shining():
        for x, y, half in ((1024, 790, 380), (1500, 880, 300), (120, 1300, 360), (1900, 1750, 420), (700, 1960, 480)):
            room.glow(x, y, half, half * 0.2, MIST, 0.15)
        room.glow(760, 900, 520, 420, EMBER, 0.1)
    room.light("#586E92", [(1600, 600, 480, 520, "#A0C0E8", 0.8), (1024, 60, 620, 300, "#B0A8C0", 0.6),
                           (1024, 1300, 1200, 920, "#F4D8B4", 0.95),
                           (730, 600, 640, 620, "#FFC890", 1), (1302, 540, 300, 340, "#FFC890", 0.7),
                           (200, 960, 330, 330, "#FFC890", 0.7), (880, 1100, 700, 480, "#FFE8C4", 0.7)])
    room.save()


main()
