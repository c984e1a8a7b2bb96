"""The avalanche: its front and the snow behind it repeat sideways, and billows roll along the front."""

from bake.art import *

CELL = 600
SNOW = "#f7fbff"
SHADE = "#c3dced"


def heaps(level, fill, **style):
    """The same in every cell, so that the picture joins itself."""
    bumps = "a110 90 0 0 0 210 20a80 70 0 0 0 150 -30a130 100 0 0 0 240 10" * 3
    return path(f"M{-CELL} -20V{level}{bumps}V-20Z", fill, **style)


def drifts(*spots):
    return [path(f"M{x} {y}q45 44 90 0q35 34 70 0", stroke=SHADE, width=12) for x, y in spots]


def draw(atlas):
    atlas.scale = 0.4

    front = heaps(470, SHADE, width=12), place(heaps(400, SNOW), x=130)
    atlas.add("front", CELL, front, drifts((60, 110), (360, 250)), trim=False)
    atlas.add("snow", CELL, rect(0, 0, CELL, CELL, SNOW), drifts((110, 120), (390, 330), (90, 480)))

    lumps = [circle(x, y, 44, SNOW) for x, y in arc_points(120, 120, 58, 7)]
    curl = path("M120 122q22 -4 18 -26q-10 -28 -42 -8q-24 26 2 56q30 22 58 -4", stroke=SHADE, width=10)
    atlas.add("billow", 240, cut_edge(lumps, circle(120, 120, 60, SNOW), width=7, fill=INK), curl)
