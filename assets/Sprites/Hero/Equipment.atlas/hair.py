"""Every hair style in every colour."""

from bake.art import *
from Hero._frame import *
from Hero._hair import STYLES, hair


def draw(atlas):
    for number, style in enumerate(STYLES, start=1):
        for index, fill in enumerate(HAIR_COLOURS):
            add_layer(atlas, f"hair-{number}-{index}", hair(style, fill))
        add_edge(atlas, f"hair-{number}", hair(style, WHITE))
