from UI.Controls._glyphs import add_all, gamepad, lettered_faces


def draw(atlas):
    add_all(atlas, gamepad(lettered_faces(), ["L1", "R1"], ["L2", "R2"]))
