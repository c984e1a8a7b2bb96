"""Items printed flat, for cards."""

from bake.art import *
from Treasure._items import SIZE, centred, every_item, picture


def draw(atlas):
    for name, slot, look in every_item(atlas):
        atlas.add(
            f"{name}_large_white",
            SIZE,
            cut_edge(rough(centred(picture(slot, look)), amount=3), width=8),
            scale=0.56,
        )
