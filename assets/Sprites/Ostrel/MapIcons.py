"""Each adventure's landmark on the world map."""

from bake.art import *
from Hero._print import printed

SIZE = 300


def draw(atlas):
    atlas.scale = 0.7
    for adventure, (shape, colour) in atlas.table().items():
        landmark = place(printed(shape, 236, colour, 6), x=SIZE / 2, y=SIZE / 2)
        atlas.add(adventure, SIZE, figure(landmark, edge=9))
