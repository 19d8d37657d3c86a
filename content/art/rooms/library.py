"""The library: a round tower room, candlelit, with a great oak table under a moonlit window."""

from sketch import arc, blob, corner, darker, ellipse, lighter, line, moved, shape, star
from sketch.palette import EMBER, INK, LAMPLIGHT, MOONLIGHT, PARCHMENT

import _lights as lights
import _props as props
from _materials import BRASS, MOON_RIM, OAK, band, boards, cast_shadow, compass_rose, curtain, masonry, timber, wedge
from _room import MIDDLE, Room, ground_view, polar, turned, wall_view

WALL_FOOT = 830
TABLE_RADIUS = 820
BINDINGS = ("#7A4668", "#A87A48", "#5E4A80", "#8A5648", "#4E6470", "#B8976A", "#68384E", "#77664A")
SHELVES = (-60, 90, 240, 390, 540, 690)


def table_top(x, y):
    """The view of the table, fuller at the shoulders than a circle so that the back row stands well on it."""
    fullness = 1 + (0.34 if y < 0 else 0.08) * (y / TABLE_RADIUS) ** 2
    return ground_view(1146)(x * fullness, y)


def volume(room, width, height):
    """The spine of one book, standing to the right of the origin."""
    colour = room.varied(room.rng.choice(BINDINGS))
    room.solid(room.box(0, -height, width, 0, 0.5, 11), colour, width * 0.22, 2)
    for share in room.rng.choice(((0.12, 0.88), (0.1, 0.18, 0.84), (0.2, 0.8, 0.88))):
        room.stroke(line((3, -height * share), (width - 3, -height * share)), 3.5, BRASS, 0.75, 1, 1)
    if room.rng.random() < 0.45:
        room.fill(room.box(width * 0.25, -height * 0.68, width * 0.75, -height * 0.46, 0.3), PARCHMENT, 0.5)


def pile(room, length=92, thickness=21):
    """Books lying on one another."""
    for index in range(room.rng.choice((3, 4))):
        with room.placed(-length / 2 + room.jitter(8), -(index + 1) * thickness, tilt=90 + room.jitter(2)):
            volume(room, thickness, length + room.jitter(7))


def hourglass(room):
    """An hourglass, 110 high."""
    room.fill(turned(0, -8, (22, 0), (23, 20), (4, 46), (23, 72), (22, 92)), MOONLIGHT, 0.35)
    room.fill(turned(0, -8, (21, 0, True), (18, 14), (2, 26), (2, 46), (17, 64, True)), "#E0B468")
    for x in (-29, 29):
        room.stroke(line((x, -4), (x, -104)), 7, BRASS, None, 0.6, 0.6)
    for y in (-10, -110):
        room.solid(room.box(-36, y, 36, y + 11), OAK, 3, 2)


def hideout(room):
    """A gap among the books that somebody lives in."""
    with room.placed(0, -38):
        props.eyes(room)


def scrolls(room):
    """A heap of scrolls seen from their ends."""
    for x, y in ((-30, -15), (0, -15), (30, -15), (-15, -41), (15, -41), (0, -67)):
        room.solid(ellipse(x, y, 15), room.varied("#CDB080"), 4, 2)
        room.outline(ellipse(x + 1, y, 6), 3, OAK)


def shelf(room, left, right, y, curio):
    """One sagging shelf: books, and a curio somewhere among them."""
    def level(x):
        return y + 13 * (1 - (2 * (x - left) / (right - left) - 1) ** 2)

    x, curio_at = left + 4, room.rng.uniform(left + 20, right - 190)
    while x < right - 24:
        if curio and x > curio_at:
            with room.placed(x + 52, level(x + 52)):
                curio(room)
            x, curio = x + 106, None
            continue
        width, tilt = room.rng.uniform(19, 36), room.rng.choice((0, 0, 0, 0, 0, 2, -2, 10))
        with room.placed(x, level(x), tilt=tilt):
            volume(room, width, room.rng.uniform(78, 116))
        x += width + abs(tilt) * 1.5
    room.fill(room.box(left, y - 134, right, y - 50), room.linear((0, INK, 0.8), (1, INK, 0)))
    edge = [(x, level(x)) for x in range(left, right + 1, 10)]
    timber(room, edge + moved(edge, 0, 21)[::-1], "#9A6440")


def bookcase(room, left, right, curios):
    """A case from floor to ceiling, with cupboards below and turned posts."""
    room.fill(room.box(left, -260, right, WALL_FOOT), "#35202E")
    for y, curio in zip(SHELVES, curios):
        shelf(room, left, right, y, curio)
    timber(room, room.box(left, 716, right, WALL_FOOT), "#74462F")
    middle = (left + right) / 2
    for start, end in ((left + 30, middle - 10), (middle + 10, right - 30)):
        panel = room.box(start, 736, end, WALL_FOOT - 18)
        room.fill(panel, INK, 0.2)
        room.crescent(panel, 4, 6, INK, 0.4)
    for x in (left, right):
        timber(room, room.box(x - 19, -260, x + 19, WALL_FOOT + 4), OAK, upright=True, bevel=7)
        for y in SHELVES[1::2]:
            room.solid(turned(x, y + 44, (4, 0), (20, 18), (26, 34, True), (26, 46, True)), "#A87048", 5, 2)


def ladder(room, x):
    """The ladder, leaning on the right-hand case."""
    for offset, shade in ((22, INK), (0, None)):
        parts = [room.box(x + (940 - y) * -0.07, y, x + 96 + (940 - y) * -0.07, y + 15) for y in range(60, 880, 84)]
        parts += [room.hewn((x + dx - 9, 900), (x + dx + 9, 900), (x + dx - 54, 0), (x + dx - 70, 0), rough=0.7)
                  for dx in (0, 96)]
        for part in parts:
            if shade:
                room.fill(moved(part, offset, 10), shade, 0.35)
            else:
                room.solid(part, "#B88452", 5, 2)
                room.crescent(part, 4, 3, MOON_RIM, 0.55)


def walls(room):
    """The window between its curtains, and the cases to either side."""
    masonry(room, (640, -80, 1400, WALL_FOOT), ("#7E7498", "#8A7A94"))
    lights.gothic_window(room, MIDDLE, 150, 668, 160, "#9A90B0", moon=(1050, 300, 62))
    bookcase(room, -110, 290, (None, scrolls, None, pile, None, scrolls))
    bookcase(room, 290, 690, (None, pile, scrolls, hideout, hourglass, None))
    bookcase(room, 1358, 1758, (None, hourglass, pile, None, scrolls, pile))
    bookcase(room, 1758, 2158, (None, None, scrolls, pile, hideout, None))
    for x, width in ((700, 235), (1348, -235)):
        curtain(room, x, 20, 800, width, "#84486E")
    for x in range(700, 1340, 162):
        for drop in (128, 96, 62):
            swag = shape(corner(x - 12, -20), corner(x - 8, 40), (x + 81, drop), corner(x + 170, 40),
                         corner(x + 174, -20))
            room.solid(swag, "#84486E", 10)
    for x, height in ((826, 62), (852, 36), (1222, 48)):
        lights.candle(room, x, 676, height, 9)
    ladder(room, 1690)
    for x, start in ((310, 0), (1740, 90)):
        with room.placed(x, 112):
            props.cobweb(room, 150, start)


def floor(room):
    """Dark boards and the fringed carpet under the table."""
    with room.seen(ground_view(1330)):
        boards(room, (-1500, -1200, 1500, 1000), "#6E4636")
        for bearing in (step / 2 for step in range(720)):
            thread = [polar(980, bearing), polar(1005, bearing), polar(1030, bearing + room.jitter(0.3))]
            room.stroke(thread, 5, "#C0A070", 0.8, 1, 0.4)
        room.dot(0, 0, 995, "#663E58")
        for radius, width in ((975, 9), (885, 9), (865, 4)):
            band(room, radius, width, "#C0904E")
        for bearing in range(0, 360, 6):
            room.fill(star(*polar(930, bearing), 30 if bearing % 12 else 18, waist=0.5), "#C0904E")


def table(room):
    """The round table: boards within a segmented rim, inlaid in brass with the moon and stars."""
    top = [table_top(*point) for point in ellipse(0, 0, TABLE_RADIUS)]
    cast_shadow(room, top, 0, 130, 0.75, 30)
    for x in (610, 1438):
        room.solid(turned(x, 1960, (30, 0), (58, 24), (30, 58), (44, 74), (30, 92), (62, 160), (44, 260)), OAK, 16)
    room.solid(moved(top, 0, 62), "#5E3626", 10)
    for x, y in top[28:len(top) // 2 - 20:14]:
        room.solid(ellipse(x, y + 42, 8), darker(BRASS, 0.2), 3, 2)
    room.solid(moved(top, 0, 22), OAK, 8)
    with room.seen(table_top):
        room.dot(0, 0, TABLE_RADIUS, "#4A2A22")
        with room.clip(ellipse(0, 0, 745)):
            boards(room, (-760, -770, 760, 760), "#8C6248", 140, 2600)
        for bearing in range(8, 368, 20):
            with room.placed(0, 0, tilt=bearing):
                timber(room, wedge(room, 742, TABLE_RADIUS, -9.9, 9.9), "#7A4E38", upright=True, bevel=6)
        inlay(room)
    room.crescent(top, 0, 7, MOONLIGHT, 0.55)


def inlay(room):
    """The brass let into the table top, and the rings that cups have left on it."""
    band(room, 690, 74, "#4A2430", 0.3)
    for radius, width in ((730, 6), (650, 4)):
        band(room, radius, width, BRASS, 0.85)
    for index, bearing in enumerate(range(0, 360, 10)):
        with room.placed(*polar(690, bearing), tilt=bearing):
            room.fill(star(0, 0, 9 if index % 2 else 21) if index % 4 else props.moon_outline(23), BRASS, 0.8)
    with room.placed(0, -130):
        compass_rose(room, 430, PARCHMENT, 0.13)
        band(room, 330, 4, BRASS, 0.35)
    for x, y in ((330, 400), (362, 424)):
        room.stroke(arc(x, y, 40, 40, 20, 330), 6, INK, 0.16)


def inkwell(room):
    """A squat brass inkwell with a long quill in it."""
    room.contact_shadow(16, 0, 62, 22, 0.8)
    vane = shape(corner(12, -78), (8, -130), (44, -196), corner(104, -232), (92, -176), corner(70, -150),
                 corner(76, -146), (48, -104))
    room.solid(vane, "#C49A62", 8, 2)
    for step in range(7):
        x, y = 18 + step * 8, -100 - step * 15
        room.stroke(line((x, y), (x + 24, y - 6)), 4, "#6B4226", 0.5)
    room.stroke(line((0, -36), (26, -122), (92, -220)), 5, lighter(PARCHMENT), None, 1, 0.2)
    room.solid(turned(0, 6, (26, 0), (40, 14), (32, 36), (17, 44), (21, 54, True)), darker(BRASS, 0.2), 8)
    room.fill(ellipse(0, -48, 16, 5), INK)


def clutter(room):
    """What the last reader left, all of it clear of the figures' places."""
    with room.seen(table_top):
        for x, y, tilt in ((-470, 400, -24), (-385, 440, 9)):
            with room.placed(x, y, tilt=tilt):
                props.sheet(room, 140, 170)
        room.fill(blob(-290, 520, 15, 12, room.rng, 0.35), INK, 0.6)
        with room.placed(400, 500, tilt=-28):
            props.key(room)
    with room.placed(1560, 1465, 1.1, -14):
        props.scroll(room, 150)
    with room.placed(1700, 1240, 0.85):
        inkwell(room)
    with room.placed(345, 1130, 1.05):
        lights.candelabrum(room)


def main():
    room = Room("library_bg", seed=11)
    floor(room)
    with room.seen(wall_view(WALL_FOOT, 230)):
        cast_shadow(room, room.box(-100, 700, 2150, WALL_FOOT), 0, 40, 0.7, 18)
        walls(room)
        room.fill(room.box(-100, 300, 2150, WALL_FOOT), room.linear((0, "#40305A", 0), (1, "#40305A", 0.45)))
    table(room)
    clutter(room)
    with room.shining():
        room.glow(470, 1150, 520, 340, EMBER, 0.16)
    lights.moonbeam(room, ((880, 480), (1170, 480)), ((900, 1300), (1560, 1200)), 0.2)
    lights.dust(room, 1100, 700, 240, 200, MOONLIGHT)
    lights.dust(room, 380, 850, 170, 170, LAMPLIGHT, 14)
    room.light("#6E68A4", [(1024, 480, 700, 640, "#A9B0F5", 0.8), (400, 800, 760, 760, "#FFD0A0", 0.95),
                           (1650, 620, 480, 520, "#B8A8D8", 0.6), (960, 1220, 1220, 860, "#FFE6C4", 1),
                           (700, 1180, 800, 560, "#FFF4DC", 0.8)])
    room.save()


main()
