"""The eight faces that players wear."""

from faces._residents import cat, dragon, vampire, witch
from faces._rivals import bat, mummy, owl, pumpkin
from figures._drawing import Drawing
from figures._painter import paint
from sketch import Picture

SIZE = 307
MEDALLION_CENTRE = (SIZE / 2, 164)
PORTRAITS = (vampire, witch, owl, bat, mummy, pumpkin, cat, dragon)

if __name__ == "__main__":
    for number, portrait in enumerate(PORTRAITS):
        drawing = Drawing()
        with drawing.at(*MEDALLION_CENTRE):
            portrait(drawing)
        picture = Picture(f"avatar_picture{number}", SIZE, SIZE)
        paint(picture, drawing.marks)
        picture.save()
