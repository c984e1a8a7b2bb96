from Treasure._fountains import *


def draw(atlas):
    for name, style, water in every_fountain():
        atlas.add(f"{name}_colour", SIZE, fountain(style, water), scale=SCALE)
