"""The emblem of every skill, named for it in lower case."""

from bake.art import *


def draw(atlas):
    for skill, (shape, dye) in atlas.table().items():
        atlas.add(skill, 128, icon(shape, 64, 64, 124, DARK_GOLD if dye == "gold" else dye), trim=False)
