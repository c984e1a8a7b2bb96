"""Monsters printed flat, for cards and labels."""

from bake.art import *
from Monsters._monsters import SIZE, every_monster


def draw(atlas):
    for name, picture, region in every_monster(atlas):
        atlas.add(
            f"{name}_large_white", SIZE, cut_edge(rough(picture, amount=3), width=12), scale=0.4, page_group=region
        )
