"""What each class wears before it has found anything better."""

from Hero._clothes import outfit
from Hero._frame import *
from Hero._hats import hat


def draw(atlas):
    for name, look in atlas.table().items():
        sprite = name.capitalize()
        if "clothes" in look:
            add_cut_layer(atlas, sprite, outfit(look["clothes"]))
        if "head" in look:
            add_cut_layer(atlas, f"{sprite}hat", on_head(hat(look["head"])))
