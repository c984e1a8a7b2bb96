"""What lies beyond the edge of a quest's ground. Each picture repeats sideways, and what is beyond downward too."""

from bake.art import *
from Maps._pen import *
from Maps._styles import SEA, wave

ROCK = "#8a7764"
DEPTHS = "#463c35"


def tide(level, fill):
    return path(f"M-300 {level}q75-36 150 0t150 0t150 0t150 0t150 0t150 0t150 0V{CELL + 10}H-300Z", fill)


def ledge(level, fill):
    teeth = [(0, 0), (70, 34), (150, -8), (240, 46), (330, 6), (420, 38), (510, -14)]
    crest = [(x + shift, level + y) for shift in (-CELL, 0, CELL) for x, y in teeth]
    return polygon([*crest, (2 * CELL, CELL + 40), (-CELL, CELL + 40)], fill, width=9)


def draw(atlas):
    atlas.scale = 0.4

    def waves(*spots):
        return [place(wave(), x=x, y=y, scale=1.7) for x, y in spots]

    beach = tide(50, "#f0dba6"), tide(170, CARD), tide(192, "#c4e6e0"), tide(270, SEA)
    atlas.add("shore", CELL, beach, waves((140, 420), (440, 510)), trim=False)
    atlas.add(
        "water", CELL, rect(0, 0, CELL, CELL, SEA), waves((120, 110), (400, 220), (210, 400), (490, 520))
    )
    atlas.add(
        "brink",
        CELL,
        ledge(70, ROCK),
        place(ledge(220, darker(ROCK, 0.35)), x=170),
        ledge(390, DEPTHS),
        trim=False,
    )
    atlas.add("depths", CELL, rect(0, 0, CELL, CELL, DEPTHS), scale=0.05)
