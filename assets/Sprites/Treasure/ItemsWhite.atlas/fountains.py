from Treasure._fountains import *


def draw(atlas):
    for name, style, water in every_fountain():
        atlas.add(f"{name}_white", SIZE, fountain(style, water, plain=True), scale=SCALE)
