"""The up-stair room: a papered landing under the roof, with a stair, a round window and a braided rug."""

import math

from sketch import arc, corner, darker, ellipse, lerp, lighter, line, moved, shape, star
from sketch.palette import EMBER, INK, LAMPLIGHT, MOONLIGHT, PARCHMENT

import _lights as lights
import _props as props
from _materials import BRASS, IRON, MOON_RIM, OAK, band, boards, cast_shadow, stone_ring, timber, window_patch
from _room import Room, ground_view, polar, turned, wall_view

WALL_FOOT = 760
FLOOR = ground_view(1140, 0.62)
PAPER = "#8E8672"
WALNUT = "#7C4E38"
STEPS, GOING, RISE = 11, 58, 43
STAIR_FOOT = (300, 800)
GALLERY_LEFT, GALLERY_FLOOR = STAIR_FOOT[0] + STEPS * GOING, STAIR_FOOT[1] - STEPS * RISE
BRAIDS = ("#86645E", "#7E5C5C", "#86645E", "#8C6C5E", "#7E5C5C", "#78565E", "#7E5C5C", "#86645E", "#7E5C5C", "#8C6C5E",
          "#7E5C5C", "#78565E", "#6E4E60", "#664860", "#A8885E", "#5E6874", "#583C58")


def wallpaper(room):
    """Striped and sprigged paper over a boarded dado."""
    room.fill(room.box(-140, -100, 2190, WALL_FOOT), PAPER)
    for index, x in enumerate(range(-140, 2190, 96)):
        room.fill(room.box(x, -100, x + 40, WALL_FOOT, 0.8, 50), INK, 0.16)
        room.stroke(line((x + 20, -100), (x + 20, WALL_FOOT)), 3, PARCHMENT, 0.25, 1, 1)
        for y in range(-60 + index % 2 * 45, 640, 90):
            room.fill(star(x + 68, y, 17, waist=0.45), PARCHMENT, room.rng.uniform(0.15, 0.35))
    for x in range(-140, 2190, 62):
        timber(room, room.box(x, 640, x + 62, WALL_FOOT), WALNUT, upright=True)
    for top, bottom in ((624, 646), (WALL_FOOT - 26, WALL_FOOT + 2)):
        timber(room, room.box(-140, top, 2190, bottom, 1, 50), OAK)


def baluster(room, x, y, height):
    """One turned spindle of a railing, standing on (x, y)."""
    profile = ((0.075, 0), (0.045, 0.1), (0.11, 0.28), (0.04, 0.62), (0.07, 0.76), (0.04, 0.84), (0.06, 1))
    spindle = turned(x, y, *((half * height, share * height) for half, share in profile))
    room.solid(spindle, "#A87450", height * 0.05, 2)


def newel(room, x, y, height, half=20):
    """The post at the end of a railing, with a ball on top."""
    timber(room, room.box(x - half, y - height, x + half, y), OAK, upright=True, bevel=half * 0.35)
    room.solid(turned(x, y - height + 4, (half * 1.4, 0, True), (half * 1.3, half * 0.6, True), (half * 0.5, half),
                      (half * 1.1, half * 2), (half * 0.4, half * 3)), "#A87450", half * 0.4)


def handrail(room, curve, width):
    """A polished rail."""
    room.stroke(moved(curve, 0, 4), width + 4, darker(OAK, 0.6), None, 1, 1)
    room.stroke(curve, width, "#9C6642", None, 1, 1)
    room.stroke(moved(curve, 0, -width * 0.3), width * 0.22, MOON_RIM, 0.55, 0.6, 0.6)


def stair(room):
    """The flight up to the gallery, with a cupboard under it."""
    left, foot = STAIR_FOOT
    corners = [(left + index * GOING, foot - (index + 1) * RISE) for index in range(STEPS)]
    treads = [point for x, y in corners for point in ((x, y + RISE), (x, y))]
    side = room.hewn(*treads, (GALLERY_LEFT, GALLERY_FLOOR), (GALLERY_LEFT, foot - 30), rough=0.3, step=12)
    cast_shadow(room, side, 24, -6, 0.6)
    with room.clip(side):
        for x in range(left, GALLERY_LEFT, GOING):
            timber(room, room.box(x, GALLERY_FLOOR, x + GOING, foot), WALNUT, upright=True)
        timber(room, room.hewn((left - 40, foot - 30), (GALLERY_LEFT, GALLERY_FLOOR - 60),
                               (GALLERY_LEFT, GALLERY_FLOOR + 62), (left + 80, foot)), "#96623F")
    cupboard = shape(corner(762, 776), (762, 640), (812, 584), (862, 640), corner(862, 773))
    room.fill(cupboard, INK)
    room.outline(cupboard, 12, "#A87450")
    with room.placed(812, 680):
        props.eyes(room)
    for x, y in corners:
        tread = room.hewn((x, y), (x + GOING, y), (x + GOING - 22, y - 20), (x - 22, y - 20), step=12)
        riser = room.hewn((x, y), (x, y + RISE - 4), (x - 22, y + RISE - 22), (x - 22, y - 20), step=12)
        room.solid(tread, "#8A5078", 3)
        room.solid(riser, "#5E3858", 3)
        room.solid(room.box(x - 9, y - 4, x + GOING + 2, y + 10, 0.5, 12), "#B88458", 3, 2)
        baluster(room, x + GOING / 2, y - 2, 124)
    handrail(room, line((left - 6, foot - 142), (GALLERY_LEFT, GALLERY_FLOOR - 146)), 19)
    newel(room, left - 12, foot + 14, 180, 23)


def door(room, x):
    """The gallery's door, ajar on a lit room."""
    def outline(left, right):
        return shape(corner(left, GALLERY_FLOOR), (left, 110), ((left + right) / 2, 34), (right, 110),
                     corner(right, GALLERY_FLOOR))

    frame = outline(x - 84, x + 84)
    room.fill(frame, room.linear("#FFE9B0", "#FFB45A"))
    with room.clip(frame):
        for left in range(x - 44, x + 84, 33):
            timber(room, room.box(left, 20, left + 33, GALLERY_FLOOR), darker(WALNUT, 0.15), upright=True)
        for y in (120, 270):
            room.stroke(line((x + 84, y), (x - 14, y + 3)), 13, IRON, None, 1, 0.3)
    room.outline(frame, 18, OAK, swell=0.1)
    with room.shining():
        room.glow(x - 62, 190, 110, 210, LAMPLIGHT, 0.35)


def gallery(room):
    """The railed walk along the top of the wall."""
    door(room, 1130)
    beam = room.box(GALLERY_LEFT - 10, GALLERY_FLOOR - 4, 2190, GALLERY_FLOOR + 44, 1.5, 50)
    cast_shadow(room, beam, 0, 34, 0.6, 9)
    timber(room, beam, "#96623F", bevel=7)
    for x in range(GALLERY_LEFT + 62, 2190, 56):
        baluster(room, x, GALLERY_FLOOR - 2, 136)
        room.solid(turned(x, GALLERY_FLOOR + 68, (2, 0), (11, 12), (14, 26, True)), OAK, 3, 2)
    handrail(room, line((GALLERY_LEFT, GALLERY_FLOOR - 146), (1560, GALLERY_FLOOR - 138), (2190, GALLERY_FLOOR - 146)),
             19)
    newel(room, GALLERY_LEFT, WALL_FOOT + 14, WALL_FOOT - GALLERY_FLOOR + 184, 21)


def round_window(room, x, y, radius):
    """The great round window, spoked like a wheel."""
    stone_ring(room, (x, y), radius, radius + 32, 12, "#A87450")
    glass = ellipse(x, y, radius)
    lights.night(room, glass, moon=(x + 34, y - 52, 44))
    with room.shining():
        with room.placed(x - 76, y - 4, 0.26, -14):
            room.fill(props.bat_outline(), lights.LEAD)
        for bearing in range(30, 390, 60):
            room.stroke(line(polar(radius * 0.26, bearing, x, y), polar(radius, bearing, x, y)), 7, lights.LEAD, None,
                        1, 1)
        room.outline(ellipse(x, y, radius * 0.26), 7, lights.LEAD)
        room.outline(glass, 9, lights.LEAD)
        room.stroke(arc(x, y, radius + 8, radius + 8, 10, 170), 7, MOONLIGHT, 0.6)


def clock(room):
    """A crooked long-case clock, a little before midnight."""
    room.contact_shadow(0, 0, 130, 30, 0.9)
    case = turned(0, 0, (76, 0, True), (70, 96, True), (48, 116, True), (44, 210), (54, 310, True), (78, 326, True),
                  (82, 430, True), (52, 452), (4, 484))
    cast_shadow(room, case, 20, 0, 0.5)
    timber(room, case, OAK, upright=True, bevel=10)
    room.crescent(case, 6, 2, MOON_RIM, 0.6)
    for y, half in ((-10, 84), (-100, 76), (-320, 82)):
        room.solid(room.box(-half, y - 9, half, y + 9), "#A87450", 4, 2)
    room.crescent(room.box(-48, -80, 48, -30), 4, 6, INK, 0.5)
    room.solid(turned(0, -128, (24, 0), (30, 40), (30, 140), (6, 170)), "#34203A", 3)
    room.stroke(line((0, -292), (7, -170)), 5, BRASS, None, 1, 1)
    room.solid(ellipse(7, -162, 19), BRASS, 5, 2)
    room.solid(ellipse(0, -388, 58), BRASS, 4)
    room.solid(ellipse(0, -388, 49), PARCHMENT, 5, 2)
    for bearing in range(0, 360, 30):
        room.stroke(line(polar(36, bearing, 0, -388), polar(44, bearing, 0, -388)), 3.5, INK, 0.8, 1, 1)
    for bearing, length in ((268, 26), (232, 38)):
        room.stroke(line((0, -388), polar(length, bearing, 0, -388)), 6, INK, None, 1.2, 0.2)


def telescope(room):
    """A brass telescope on its tripod."""
    room.contact_shadow(0, 0, 120, 34, 0.6)
    for x, y in ((8, -22), (-64, 4), (66, 10)):
        room.stroke(line((0, -170), (x, y)), 15, darker(OAK, 0.5), None, 1, 0.7)
        room.stroke(line((-2, -170), (x - 2, y)), 9, "#A87450", None, 1, 0.7)
    with room.placed(0, -184, tilt=30):
        for left, right, half in ((60, 112, 9), (0, 70, 15), (-104, 10, 22), (-118, -98, 27)):
            tube = room.box(left, -half, right, half, 0.4, 10)
            room.solid(tube, BRASS, half * 0.5, 2)
            room.crescent(tube, 0, 4, MOON_RIM, 0.7)
    room.solid(ellipse(0, -168, 14), IRON, 3)


def rug(room):
    """A round rug, coiled from braids of rag."""
    inner, width = 60, 40
    outer = inner + width * len(BRAIDS)
    cast_shadow(room, ellipse(0, 0, outer), 0, 14, 0.7, 7)
    room.dot(0, 0, inner, BRAIDS[3])
    for index, colour in enumerate(BRAIDS):
        radius = inner + width * (index + 0.5)
        band(room, radius, width + 3, colour)
        count = round(2 * math.pi * radius / 30)
        for step in range(count):
            with room.placed(*polar(radius, 360 * step / count + index * 7), tilt=360 * step / count + index * 7):
                strand = ellipse(0, 0, 24, 10, 42 if index % 2 else -42)[::3]
                room.fill(moved(strand, 0, 5), INK, 0.13)
                room.fill(strand, room.varied(lighter(colour, 0.04), lerp(0.05, 0.14, index / len(BRAIDS))))
    for index in range(len(BRAIDS) + 1):
        band(room, inner + width * index, 3.5, INK, 0.24)


def stairwell(room):
    """The railing of the stair that leads down, nearest to the player."""
    room.fill(room.box(-20, 1850, 2070, 2080), "#1A1028")
    timber(room, room.box(-20, 1826, 2070, 1880, 1.5, 60), WALNUT, bevel=8)
    room.glow(1024, 2090, 700, 230, LAMPLIGHT, 0.9)
    for x in range(36, 2048, 104):
        baluster(room, x, 2170, 270)
    handrail(room, line((-20, 1890), (1024, 1916), (2070, 1890)), 40)
    for x in (296, 1752):
        newel(room, x, 2070, 230, 38)


def walls(room):
    """Everything on and against the far wall."""
    wallpaper(room)
    for x, y, scale, tilt, coat in ((420, 330, 0.95, -6, "#84486E"), (610, 210, 0.7, 5, "#96703E")):
        with room.placed(x, y, scale, tilt):
            props.portrait(room, coat)
    round_window(room, 1180, 552, 142)
    stair(room)
    gallery(room)
    for side, x in ((1, -140), (-1, 2190)):
        rafter = room.hewn((x, 330), (x, 250), (x + side * 700, -110), (x + side * 850, -110), step=50)
        room.fill(room.hewn((x, 260), (x, -110), (x + side * 720, -110)), "#3E2A38")
        cast_shadow(room, rafter, 0, 26)
        timber(room, rafter, WALNUT, bevel=10)
    with room.placed(GALLERY_LEFT + 22, GALLERY_FLOOR + 46):
        props.cobweb(room, 84, 0)


def main():
    room = Room("up_stair_bg", seed=41)
    with room.seen(FLOOR):
        with room.placed(0, 0, tilt=90):
            boards(room, (-1000, -1450, 1150, 1450), "#80583F", 116, 640)
        with room.placed(0, 50, 0.98):
            rug(room)
    with room.seen(wall_view(WALL_FOOT, 170)):
        cast_shadow(room, room.box(-100, 640, 2150, WALL_FOOT), 0, 44, 0.6, 16)
        walls(room)
    for draw, x, y, scale, tilt in ((clock, 1722, 930, 0.92, 2), (telescope, 1830, 1260, 1, 0),
                                    (props.chest, 150, 1250, 0.95, 0), (props.pumpkin, 130, 1096, 0.7, -4)):
        with room.placed(x, y, scale, tilt):
            draw(room)
    with room.seen(FLOOR), room.placed(430, 480, tilt=24):
        props.sheet(room, 130, 150)
    with room.placed(540, 1490, 1.0, 14):
        props.scroll(room, 140)
    stairwell(room)
    lights.chain(room, 750, 0, 420)
    with room.placed(750, 596, 1.1):
        lights.lantern(room)
    window_patch(room, ((1130, 900), (1400, 900), (1190, 1380), (1640, 1380)), 0.11)
    lights.moonbeam(room, ((1060, 560), (1320, 540)), ((1160, 1350), (1680, 1300)), 0.2)
    lights.dust(room, 1300, 800, 150, 200, MOONLIGHT)
    lights.dust(room, 770, 540, 150, 130, LAMPLIGHT, 14)
    with room.shining():
        room.glow(860, 1060, 760, 440, LAMPLIGHT, 0.14)
    room.light("#6C70A8", [(1350, 700, 760, 620, "#A9B4F5", 0.75), (960, 1200, 1200, 800, "#FFE4C4", 0.95),
                           (720, 600, 660, 640, "#FFD4A0", 1), (1075, 200, 260, 280, "#FFE0A8", 1),
                           (1024, 2020, 760, 300, "#FFD4A0", 0.9), (1760, 900, 380, 520, "#C0B8E0", 0.6)])
    room.save()


main()
