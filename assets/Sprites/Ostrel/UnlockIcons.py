"""An icon for every room, blessing and tier of equipment in the unlock tree."""

from bake.art import *


def draw(atlas):
    atlas.scale = 0.8

    for colour, shapes in atlas.table().items():
        for name, shape in shapes.items():
            atlas.add(name, 300, figure(icon(shape, 150, 148, 236, colour), edge=10), trim=False)
