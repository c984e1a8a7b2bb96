from UI.Controls._glyphs import add_all, gamepad, lettered_faces, stroke


def draw(atlas):
    minus = stroke((38, 64), (90, 64))
    plus = [minus, stroke((64, 38), (64, 90))]
    add_all(atlas, gamepad(lettered_faces(), ["L", "R"], ["ZL", "ZR"], start=plus, menu=minus))
