from bake.art import *
from UI.Controls._glyphs import add_all, gamepad, lettered_faces


def draw(atlas):
    add_all(atlas, gamepad(lettered_faces([GREEN, RED, BLUE, DARK_GOLD]), ["LB", "RB"], ["LT", "RT"]))
