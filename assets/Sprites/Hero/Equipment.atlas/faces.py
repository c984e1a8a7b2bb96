"""Facial hair in its colours, and accessories."""

from Hero._faces import DYED, accessories, facial_hair
from Hero._frame import *


def draw(atlas):
    for index, fill in enumerate(HAIR_COLOURS):
        for number, drawing in facial_hair(fill).items():
            if index == 0 or number in DYED:
                add_layer(atlas, f"face-{number}-{index}", on_head(drawing))

    for number, drawing in accessories().items():
        add_layer(atlas, f"misc-{number}-0", on_head(drawing))
        if number in (3, 5, 7):
            add_edge(atlas, f"misc-{number}", on_head(drawing))
