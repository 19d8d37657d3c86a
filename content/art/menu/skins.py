"""The stretchable skins of the theme. Ornament stays in the corners; whatever stretches is even along its length."""

from sketch import Picture, arc, mirrored, moved, scaled
from sketch.medallion import BRASS, BRASS_DARK, BRASS_LIGHT, rivet, rounded_box
from sketch.palette import INK, LAMPLIGHT, darker, lighter, mix

BUTTON_HEIGHT = 72
PURPLE = "#3E1C84"  # dark enough for the gray text of a chosen list row
GREEN = "#1C8450"
BLUE = "#1F6494"
GLEAM = "#D9D0FF"


def panel():
    """Nearly black, because gray text must be read on it, in a pewter frame with brass corners."""
    picture = Picture("default_bg", 102, 102)
    picture.fill(rounded_box(0.5, 0.5, 101.5, 101.5, 14), INK)
    picture.fill(rounded_box(2.5, 2.5, 99.5, 99.5, 12), picture.linear("#8478C4", "#4A4588"))
    picture.fill(rounded_box(6, 6, 96, 96, 9), picture.linear("#130F28", "#1D1740"))
    with picture.group(transform="translate(51 51)"):
        for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
            bracket = scaled(arc(38, 38, 9, 9, -5, 95), sx, sy)
            picture.stroke(bracket, 7.5, BRASS_DARK, start=0.5, end=0.5)
            picture.stroke(moved(bracket, -0.4, -0.6), 5.5, LAMPLIGHT, start=0.5, end=0.5)
    picture.save()


def chosen_tab():
    """The panel lit up: a brass frame, still dark inside for its gray text."""
    picture = Picture("tab_default", 62, 62)
    picture.fill(rounded_box(0, 0, 62, 62, 11), INK)
    picture.fill(rounded_box(1.5, 1.5, 60.5, 60.5, 9.5), picture.linear(BRASS_LIGHT, LAMPLIGHT, BRASS))
    picture.fill(rounded_box(7, 7, 55, 55, 4), BRASS_DARK)
    picture.fill(rounded_box(8.5, 8.5, 53.5, 53.5, 2.5),
                 picture.linear((0, "#1E1030"), (0.62, "#2C143C"), (0.82, "#55243F"), (1, "#C0692F")))
    picture.save()


def aqua_field():
    """Pale glass in a brass frame, for the winner's dark blue score."""
    picture = Picture("input_texture_aqua", 182, 111)
    picture.fill(rounded_box(1, 3, 181, 110, 22), INK)
    picture.fill(rounded_box(5, 6, 177, 104, 18), picture.linear(BRASS_LIGHT, BRASS, BRASS_DARK))
    picture.fill(rounded_box(10, 11, 172, 99, 13), INK)
    picture.fill(rounded_box(12.5, 13.5, 169.5, 96.5, 10.5),
                 picture.linear((0, "#3FB0C4"), (0.1, "#D8FFFA"), (0.5, "#9CF3EC"), (1, "#5FD6DC")))
    picture.save()


def plaque(width, top, bottom, inset):
    """A button's outline. Its ends are drawn flat-bellied, as the theme stretches them to twice their height."""
    middle, half = (top + bottom) / 2, (bottom - top) / 2 - inset
    right = [(width - 28 + (27 - inset) * abs(x) ** 0.8, middle + y * half) for x, y in arc(0, 0, 1, 1, -90, 90)]
    return right + mirrored(right, width / 2)[::-1]


def button(name, width, enamel, pressed):
    """An enamel plaque in a brass band; pressed, it sinks on to its lip and darkens."""
    picture = Picture(name, width, BUTTON_HEIGHT)
    top, bottom = (3, 70) if pressed else (0, 66)
    enamel = darker(enamel, 0.3) if pressed else enamel
    picture.fill(plaque(width, top, BUTTON_HEIGHT, 0), INK)
    picture.fill(plaque(width, top + 3, BUTTON_HEIGHT, 3), darker(BRASS_DARK, 0.25))
    picture.fill(plaque(width, top, bottom, 2.5), picture.linear(BRASS_LIGHT, LAMPLIGHT, BRASS, "#C47A30"))
    picture.fill(plaque(width, top - 1, bottom, 7), INK)
    shine = darker(enamel, 0.4) if pressed else mix(enamel, GLEAM, 0.42)
    picture.fill(plaque(width, top - 1.5, bottom, 9),
                 picture.linear((0, shine), (0.26, enamel), (0.7, darker(enamel, 0.3)), (1, lighter(enamel, 0.06))))
    for x in (20, width - 20):
        with picture.group(transform=f"translate({x} {(top + bottom) / 2}) scale(1 0.58)"):
            rivet(picture, 0, 0, 4.5)
    picture.save()


def main():
    """Writes every skin."""
    panel()
    chosen_tab()
    aqua_field()
    for stem, width, enamel in (("button_purple", 102, PURPLE), ("button_green", 102, GREEN),
                                ("fb_btn_texture", 190, BLUE)):
        button(f"{stem}_up", width, enamel, pressed=False)
        button(f"{stem}_down", width, enamel, pressed=True)


if __name__ == "__main__":
    main()
