"""Icon shapes, inked and coloured to stand beside the heroes."""

from bake.art import *
from Hero._frame import dye


def printed(name, size, colour, width, turn=0):
    """Centred on the origin, with a light side and a shaded one."""
    fill = dye(colour)
    outline = icon(name, 0, 0, size, fill, width=width, turn=turn)
    shape = icon(name, 0, 0, size, WHITE, turn=turn)
    shade = erase(
        rect(-size, -size, size * 2, size * 2, darker(fill, 0.2)),
        where=circle(-size * 0.2, -size * 0.2, size * 0.56, WHITE),
    )
    light = circle(-size * 0.34, -size * 0.38, size * 0.36, lighter(fill, 0.2))
    return [outline, clip(light, shade, to=shape)]
