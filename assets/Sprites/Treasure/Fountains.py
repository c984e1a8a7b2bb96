from Treasure._fountains import *


def draw(atlas):
    atlas.scale = SCALE

    for name, style, water in every_fountain():
        if style == "Snow_":
            atlas.add(f"{name}_colour", SIZE, fountain(style, water))
        else:
            for frame in range(FRAMES):
                atlas.add(f"{name}_colour_{frame}", SIZE, fountain(style, water, frame))
