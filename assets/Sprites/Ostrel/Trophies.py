"""Each adventure's trophy, standing on the bottom edge of its picture."""

from bake.art import *
from Hero._frame import cord, dye, shape
from Hero._print import printed

SIZE = 300


def plinth(fill):
    return [
        rect(92, 218, 116, 24, darker(fill, 0.15), 6, width=6),
        rect(66, 238, 168, 42, fill, 8, width=6),
        rect(118, 250, 64, 18, GOLD, 4, width=4),
    ]


def cushion(fill):
    return [
        shape("M46 232Q150 196 254 232Q240 252 254 274Q150 292 46 274Q60 252 46 232Z", fill, 6),
        [circle(x, y, 8, GOLD, width=4) for x in (44, 256) for y in (232, 272)],
    ]


def monocle():
    return [
        cord("M30 20Q96 40 70 70Q50 92 6 84", GOLD, 5),
        circle(-14, -8, 66, GOLD, width=7),
        circle(-14, -8, 50, lighter(dye("ice"), 0.4), width=6),
        path("M-48 -14Q-44 -38 -22 -42", stroke=WHITE, width=8),
    ]


STANDS = {"plinth": plinth, "cushion": cushion}


def draw(atlas):
    atlas.scale = 0.8
    for name, look in atlas.table().items():
        prize = printed(look["icon"], 196, look["colour"], 5) if "icon" in look else monocle()
        stand = STANDS[look["on"]](dye(look["stand"]))
        atlas.add(name, SIZE, figure(stand, place(prize, x=SIZE / 2, y=138), edge=7))
