"""The fountains: a basin in each dungeon's manner, with golden water when it is good and red when it is bad."""

from bake.art import *

SIZE = 320
SCALE = 0.6
FRAMES = 4
WATERS = {"Yellow": "#f2c23e", "Red": RED}

# The part of the sprite's name, and the stuff that the basin is made of.
BASINS = {"": "#bdb6a8", "Jungle_": "#8fae6e", "Mines_": "#b07e4c", "Pirates_": "#f0c9b4", "Snow_": "#cfe7f3"}


def every_fountain():
    for style in BASINS:
        for kind, water in WATERS.items():
            yield f"Fountain_{style}{kind}_large", style, water


def _trim(style, pen):
    if style == "Jungle_":
        return [
            place(path("M0 0Q20-24 0-52Q-20-24 0 0Z", GREEN, **pen), x=x, y=262, turn=turn)
            for x, turn in [(92, -55), (96, -15), (228, 55)]
        ]
    if style == "Mines_":
        return path("M70 240Q160 272 250 240", stroke="#5f5b57", width=10)
    if style == "Pirates_":
        return star(214, 246, 22, 9, "#e2825a", **pen)
    if style == "Snow_":
        return [
            path(f"M{x - 11} {y}l11 30 11-28Z", WHITE, **pen)
            for x, y in [(92, 222), (136, 231), (184, 231), (228, 222)]
        ]
    return [line((x, y), (x, y + 32), **pen) for x, y in [(110, 227), (160, 232), (210, 227)]]


def fountain(style, water, frame=0, plain=False):
    """A `plain` one gives nothing away."""
    pen = {"width": 6}
    stuff, water = (CARD, PAPER) if plain else (BASINS[style], water)

    jets = "M160 110C150 20 84 40 88 196M160 110C170 20 236 40 232 196M160 110V48"
    glints = path(jets, stroke=CARD, width=5, stroke_dasharray="12 36", stroke_dashoffset=-12 * frame)
    basin = path("M58 200L70 250Q160 290 250 250L262 200Z", stuff, width=8), ellipse(
        160, 200, 102, 31, stuff, width=8
    )
    stem = path("M144 200L150 140H170L176 200Q160 208 144 200Z", stuff, **pen), path(
        "M120 116H200Q196 148 160 148T120 116Z", stuff, **pen
    )
    spray = path(jets, width=26), path(jets, stroke=water, width=15), glints
    return figure(
        basin, ellipse(160, 200, 84, 20, water, **pen), spray, stem, _trim(style, {"width": 4}), edge=12
    )
