"""Cells without doors. Each is a whole picture, so that a quest can set them out in any order."""

from bake.art import *
from Maps._pen import *
from Maps._props import DARK_WOOD, FINE, ICE, WOOD, prop
from Maps._styles import wave


def _afloat(rng, outline, fill, props, spots):
    foam = polygon(outline, CARD, stroke=CARD, width=56)
    return (
        foam,
        polygon(outline, fill, width=14),
        [prop(name, rng, *spot, 1.15) for name, spot in zip(props, spots)],
    )


def water(rng):
    return [place(wave(), x=x, y=y, scale=2) for x, y in [(170, 160), (420, 230), (230, 350), (400, 460)]]


def islet(rng, *props):
    return _afloat(
        rng, blob(rng, 190, 16, 0.13, *CENTRE), "#f5e0aa", props, [(250, 250), (370, 330), (260, 390)]
    )


def raft(rng, *props):
    logs = [rect(x, 140 + rng.uniform(-14, 14), 56, 320, WOOD, 24, width=9) for x in range(160, 440, 56)]
    cargo = [prop(name, rng, *spot) for name, spot in zip(props, [(250, 240), (350, 360)])]
    return place(rect(136, 116, 328, 368, CARD, 50), logs, cargo, turn=rng.uniform(-20, 20), about=CENTRE)


def boat(rng, *props):
    hull = "M300 50Q440 170 420 380L396 530H204L180 380Q160 170 300 50Z"
    deck = place(path(hull, lighter(WOOD, 0.3), **FINE), scale=0.82, about=(300, 310))
    seams = [line((x, 190), (x, 480), stroke=WOOD, width=4) for x in (255, 300, 345)]
    cargo = [
        prop(name, rng, *spot)
        for name, spot in zip([p for p in props if p != "sail"], [(300, 425), (300, 200)])
    ]
    sail = "sail" in props and [
        path("M110 330Q300 130 490 330Q300 270 110 330Z", CARD, width=9),
        circle(300, 305, 17, DARK_WOOD, width=7),
    ]
    whole = path(hull, CARD, stroke=CARD, width=48), path(hull, DARK_WOOD, width=14), deck, seams, cargo, sail
    return place(whole, turn=rng.uniform(-35, 35), scale=0.92, about=CENTRE)


def palace(rng, sides):
    def tower(x, y, radius):
        eaves = arc_points(x, y, radius, int(sides), start=180 / int(sides))
        facets = [polygon([(x, y), a, b], WHITE) for a, b in zip(eaves[::2], eaves[1::2])]
        return (
            polygon(eaves, ICE),
            facets,
            polygon(eaves, stroke="#24405e", width=12),
            circle(x, y, radius / 9, BLUE),
        )

    walls = rect(110, 110, 380, 380, "#e6f1f7", stroke="#24405e", width=24)
    return walls, [tower(x, y, 78) for x, y in box(120, 120, 480, 480)], tower(*CENTRE, 140)
