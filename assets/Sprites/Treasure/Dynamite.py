"""A bundle whose fuse sputters, for a quest's script to leave in a room."""

from bake.art import *
from Hero._frame import dye
from Treasure._items import SIZE, centred, thing

FRAMES = 4


def draw(atlas):
    for frame in range(FRAMES):
        spark = place(
            star(0, 0, 30 + frame % 2 * 10, 13, dye("yellow"), tips=6, width=4), x=70, y=-80, turn=frame * 20
        )
        bundle = place(thing({"icon": "dynamite", "colour": "red"}), scale=0.85)
        atlas.add(f"Dynamite_{frame}", SIZE, figure(centred(bundle, spark), edge=11), scale=0.6)
