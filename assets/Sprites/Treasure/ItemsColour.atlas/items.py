"""Items cut out, for the map and the loot screen, and the frames in which a chest opens."""

from bake.art import *
from Treasure._items import CHEST_FRAMES, SIZE, centred, chest, every_item, picture


def draw(atlas):
    atlas.scale = 0.6

    for name, slot, look in every_item(atlas):
        atlas.add(f"{name}_large_colour", SIZE, figure(centred(picture(slot, look)), edge=11))

        if "chest" in look:
            for frame in range(CHEST_FRAMES):
                atlas.add(
                    f"{name}_{frame}", SIZE, figure(centred(chest(look, frame / (CHEST_FRAMES - 1))), edge=11)
                )
