"""The great hall: a roaring hearth between columns and tall windows, and a long carpet over chequered marble."""

from sketch import arc, corner, darker, ellipse, lighter, line, mirrored, moved, shape, star
from sketch.palette import EMBER, INK, LAMPLIGHT, MOONLIGHT

import _lights as lights
import _props as props
from _materials import (BRASS, MOON_RIM, OAK, band, cast_shadow, masonry, stone, stone_ring, tassel, timber,
                        window_patch)
from _room import MIDDLE, Room, ground_view, polar, turned, wall_view

WALL_FOOT = 810
FLOOR = ground_view(1300, 0.6, 0.00036)
ASHLAR = ("#9A8490", "#A08C8C", "#8E7C94")
CARVED = "#B49E98"
VELVET = "#5A4268"
THREAD = "#C4965A"


def floor(room):
    """Chequered marble, laid on the diagonal."""
    room.fill(room.box(-20, 640, 2070, 2070), "#3A2A40")
    with room.seen(FLOOR):
        for row in range(-14, 9):
            for column in range(-8, 8):
                x, y = column * 240 + row % 2 * 120, row * 120
                tile = room.hewn((x, y - 117), (x + 117, y), (x, y + 117), (x - 117, y), rough=0.8, step=16)
                stone(room, tile, "#A08A88" if row % 2 else "#62506E", 4)


def carpet(room):
    """The carpet that the game is played on: a woven border, a sprigged field and a medallion."""
    half, far, near = 700, -1150, 850

    def inset(by):
        return room.box(by - half, far + by, half - by, near - by, 1.5, 40)

    with room.seen(FLOOR):
        for x in range(-half, half, 9):
            for y, reach in ((far, -40), (near, 30)):
                room.stroke(line((x, y), (x + room.jitter(5), y + reach)), 5, THREAD, 0.9, 1, 0.4)
        cast_shadow(room, inset(0), 0, 8, 0.6, 5)
        room.fill(inset(0), "#422E52")
        room.fill(inset(104), VELVET)
        for by, width in ((14, 8), (96, 7), (116, 3)):
            room.outline(inset(by), width, THREAD, 0.85, 0.1)
        motifs = [(side * (half - 55), y, side * 90) for side in (-1, 1) for y in range(far + 55, near, 105)]
        motifs += [(x, y, 0) for y in (far + 55, near - 55) for x in range(-540, 541, 120)]
        for index, (x, y, tilt) in enumerate(motifs):
            with room.placed(x, y, 0.52, tilt):
                room.fill(props.bat_outline() if index % 2 else star(0, 0, 48, waist=0.45), THREAD, 0.8)
        for row, y in enumerate(range(far + 170, near - 140, 70)):
            for x in range(-525 + row % 2 * 75, 526, 150):
                room.fill(star(x, y, 17, waist=0.45), THREAD, 0.2)
        with room.placed(0, -120):
            medallion(room)
        for _ in range(900):
            x, y = room.jitter(half - 40), room.rng.uniform(far, near)
            room.stroke([(x - 22, y), (x, y), (x + 22, y)], 3, room.rng.choice((INK, "#C89AB0")), 0.09)


def medallion(room):
    """The rosette in the middle of the carpet."""
    for bearing in range(0, 360, 20):
        with room.placed(0, 0, tilt=bearing):
            petal = shape(corner(270, -50), (345, -46), corner(410, 0), (345, 46), corner(270, 50))
            room.fill(petal, "#6E5078")
            room.outline(petal, 5, THREAD, 0.45)
    room.dot(0, 0, 295, "#4E385E")
    for radius, width in ((295, 7), (272, 3), (170, 4)):
        band(room, radius, width, THREAD, 0.5)
    with room.placed(0, 0, 1.35):
        room.fill(props.bat_outline(), THREAD, 0.35)
    for bearing in range(0, 360, 30):
        room.fill(star(*polar(222, bearing), 26, waist=0.45), THREAD, 0.4)


def fire(room, opening):
    """Logs burning the whole width of the hearth."""
    with room.shining(), room.clip(opening):
        masonry(room, (780, 560, 1270, WALL_FOOT), ("#4A2630", "#562C30"), 32, 66)
        room.glow(MIDDLE, 800, 320, 200, "#F0782E", 0.85)
        room.crescent(opening, 0, 30, INK, 0.55)
        flames = [(x, (170 - abs(abs(x) - 135) * 0.7) * room.rng.uniform(0.8, 1.1), room.rng.choice((-18, 18)))
                  for x in range(-175, 176, 39)]
        for tip, root, size in (("#C8602C", EMBER, 1), (EMBER, LAMPLIGHT, 0.74), (LAMPLIGHT, "#FFEDB0", 0.46)):
            for x, height, sway in flames:
                room.fill(lights.tongue(MIDDLE + x, 798, height * size, sway * size), room.linear(tip, root))
        for x, tilt in ((-110, -7), (110, 8), (0, 1)):
            with room.placed(MIDDLE + x, 794, tilt=tilt):
                log = room.box(-90, -15, 90, 15, 2.5)
                timber(room, log, "#4E2824")
                room.crescent(log, 0, 5, EMBER, 0.8)
        for x in (-196, 196):
            room.solid(turned(MIDDLE + x, 814, (20, 0, True), (6, 16), (6, 50), (13, 62), (3, 78)), "#34202E", 3, 2)
    lights.dust(room, MIDDLE, 660, 170, 50, LAMPLIGHT, 20)


def arms(room):
    """The castle's bat on a shield, over crossed halberds."""
    for side in (-1, 1):
        with room.placed(0, 0, tilt=side * 48):
            room.solid(room.box(-6, -200, 6, 150), OAK, 3, 2)
            blade = shape(corner(0, -236), corner(9, -186), (26, -186), corner(44, -204), (58, -164), corner(44, -126),
                          (26, -146), corner(0, -146), corner(-28, -166), corner(-8, -184))
            room.solid(blade if side > 0 else mirrored(blade), "#A8926E", 4, 2)
    half = line(corner(0, -104), (42, -84), corner(84, -92), (80, 10), (50, 72), (0, 110))
    shield = half + mirrored(half)[::-1]
    cast_shadow(room, shield, 0, 10, 0.5, 6)
    room.solid(shield, "#6E3E68", 12)
    room.outline(shield, 11, BRASS)
    with room.placed(0, -8, 0.68):
        room.solid(props.bat_outline(), BRASS, 4, 2)


def hearth(room):
    """The fireplace, its mantel and the tapering chimney breast."""
    breast = room.hewn((850, -80), (1198, -80), (1280, 510), (768, 510))
    cast_shadow(room, breast, 0, 0, 0.8, 22)
    with room.clip(breast):
        masonry(room, (740, -80, 1300, 510), (CARVED, "#A89094"), 70, 130)
    room.crescent(breast, -20, 0, INK, 0.25)
    room.crescent(breast, 7, 0, MOON_RIM, 0.4)
    with room.placed(MIDDLE, 372, 0.82):
        arms(room)
    masonry(room, (790, 520, 1200, WALL_FOOT), (CARVED,), 70, 110)
    with room.seen(lambda x, y, view=room.view: view(x, 700 + (y - 700) * 0.5)):
        stone_ring(room, (MIDDLE, 700), 226, 330, 11, CARVED, 180, 180)
    for side in (-1, 1):
        x = MIDDLE + side * 272
        for y in range(540, WALL_FOOT - 30, 62):
            stone(room, room.box(x - 46, y, x + 46, y + 62), CARVED, 8)
        room.solid(turned(x, 610, (20, 0), (40, 30), (54, 72, True)), CARVED, 9)
        room.outline(ellipse(x, 568, 16), 5, INK, 0.35)
        stone(room, room.box(x - 56, WALL_FOOT - 34, x + 56, WALL_FOOT + 12), CARVED, 7)
    stone(room, room.box(696, 516, 1352, 544), darker(CARVED, 0.15))
    stone(room, room.box(676, 490, 1372, 518), lighter(CARVED, 0.1))
    for x, height in ((716, 62), (752, 38), (1300, 44), (1334, 68)):
        lights.candle(room, x, 491, height, 10)
    fire(room, arc(MIDDLE, 700, 226, 113, 180, 360) + [(MIDDLE + 226, WALL_FOOT), (MIDDLE - 226, WALL_FOOT)])
    stone(room, room.box(740, WALL_FOOT, 1308, WALL_FOOT + 26), CARVED, 7)


def column(room, x):
    """A fluted column and the ribs of the roof that spring from it."""
    for side in (-1, 1):
        rib = line((x + side * 16, 210), (x + side * 60, 60), (x + side * 210, -90))
        room.stroke(moved(rib, 0, 12), 46, INK, 0.4, 1, 1)
        room.stroke(rib, 36, CARVED, None, 1, 1)
        room.stroke(rib, 7, INK, 0.25, 1, 1)
    shaft = room.box(x - 44, 230, x + 44, WALL_FOOT, 1.2, 40)
    cast_shadow(room, shaft, 14 if x > MIDDLE else -14, 0, 0.6, 9)
    room.fill(shaft, room.linear(darker(CARVED, 0.35), lighter(CARVED, 0.15), CARVED, darker(CARVED, 0.5), end=(1, 0)))
    for offset in (-28, -10, 10, 28):
        room.stroke(line((x + offset, 262), (x + offset, 770)), 6, INK, 0.25, 0.8, 0.8)
    room.crescent(shaft, 6 if x < MIDDLE else -6, 0, MOON_RIM, 0.6)
    room.solid(turned(x, 256, (50, 0, True), (46, 16), (66, 50), (72, 70, True)), CARVED, 9)
    room.solid(turned(x, WALL_FOOT + 34, (70, 0, True), (68, 40, True), (54, 50), (58, 64), (46, 78, True)), CARVED, 9)


def banner(room):
    """A swallow-tailed banner hanging from a rod at the origin."""
    cloth = shape(corner(-62, 0), corner(62, 0), (58, 160), corner(66, 330), corner(2, 280), corner(-60, 334),
                  (-64, 170))
    cast_shadow(room, cloth, 0, 12, 0.55, 7)
    room.solid(cloth, "#74426C", 12)
    room.outline(cloth, 7, BRASS, 0.9)
    with room.placed(6, 130):
        room.solid(props.moon_outline(40), BRASS, 4, 2)
        room.fill(star(22, 0, 17), BRASS)
    for x in (-34, 4, 34):
        room.stroke(line((x, 4), (x + room.jitter(7), 150), (x, 290)), 13, INK, 0.15)
    room.solid(room.box(-80, -8, 80, 6), OAK, 3, 2)
    for x in (-76, 76):
        tassel(room, x, 2)


def walls(room):
    """The far wall, alike to either side of the hearth."""
    masonry(room, (-120, -80, 2170, WALL_FOOT), ASHLAR, 70, 150)
    for x in range(-120, 2170, 108):
        timber(room, room.box(x, 690, x + 108, WALL_FOOT), "#7A4C38", upright=True)
        room.crescent(room.box(x + 18, 716, x + 90, WALL_FOOT - 20), 4, 6, INK, 0.5)
    timber(room, room.box(-120, 672, 2170, 696, 1, 50), OAK)
    for side in (-1, 1):
        lights.gothic_window(room, MIDDLE + side * 665, 200, 620, 96, CARVED, (1700, 300, 40) if side > 0 else None)
        for reach in (462, 880):
            column(room, MIDDLE + side * reach)
        with room.placed(MIDDLE + side * 462, 280, 0.95):
            banner(room)
    hearth(room)


def main():
    room = Room("hall_bg", seed=37)
    floor(room)
    carpet(room)
    with room.seen(wall_view(WALL_FOOT, 170)), room.placed(0, -60):
        cast_shadow(room, room.box(-100, 680, 2150, WALL_FOOT), 0, 36, 0.6, 16)
        walls(room)
    for x in (220, 1840):
        with room.placed(x, 1250, 0.95):
            lights.candle_stand(room)
    with room.placed(MIDDLE, 128):
        lights.chandelier(room, 190)
    window_patch(room, ((1590, 1010), (1760, 1030), (1340, 1470), (1640, 1500)), 0.15)
    lights.moonbeam(room, ((1610, 420), (1800, 500)), ((1330, 1380), (1700, 1440)), 0.2)
    lights.dust(room, 1640, 820, 110, 240, MOONLIGHT)
    with room.shining():
        room.glow(MIDDLE, 700, 520, 340, EMBER, 0.26)
        room.glow(MIDDLE, 900, 640, 260, EMBER, 0.16)
    room.light("#666098", [(350, 620, 480, 620, "#A9B0F5", 0.7), (1700, 620, 480, 620, "#A9B0F5", 0.8),
                           (MIDDLE, 1420, 1200, 1000, "#FFE0BC", 0.95), (MIDDLE, 720, 760, 580, "#FFCC94", 1),
                           (MIDDLE, 160, 460, 360, "#FFCC94", 0.8), (240, 1100, 380, 400, "#FFCC94", 0.6),
                           (1830, 1100, 380, 400, "#FFCC94", 0.6)])
    room.save()


main()
