"""Monsters cut out, for the map, the battle and the boss's portrait."""

from bake.art import *
from Monsters._monsters import SIZE, every_monster


def draw(atlas):
    atlas.pixels_per_unit = SIZE

    for name, picture, region in every_monster(atlas):
        atlas.add(f"{name}_large_colour", SIZE, figure(picture, edge=17), scale=0.68, page_group=region)
