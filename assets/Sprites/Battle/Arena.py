"""The furniture of the battle screen and of the favour panel."""

import random

from bake.art import *


def draw_floor(atlas):
    dice = random.Random("floor")
    ring = ellipse(1000, 400, 960, 360, FLOOR)
    slabs = [
        rect(dice.uniform(60, 1860), dice.uniform(60, 700), dice.uniform(60, 120), dice.uniform(36, 60), radius=14, width=4, stroke=BROWN)
        for _ in range(46)
    ]
    atlas.add(
        "floor",
        (2000, 800),
        group(hatching(ellipse(1000, 400, 992, 392, WHITE), spacing=20), opacity=0.45),
        rough(ring, group(clip(slabs, to=ring), opacity=0.16), ellipse(1000, 400, 960, 360, width=7, stroke=BROWN), amount=8),
        scale=0.5,
    )


def draw(atlas):
    draw_floor(atlas)

    atlas.add("halo", 480, rough(circle(240, 240, 228, WHITE), amount=9, frequency=0.03), scale=0.6)
    atlas.add(
        "clash",
        420,
        figure(star(210, 210, 185, 122, GOLD, tips=11, width=8), icon("crossed-swords", 210, 210, 190, INK)),
        scale=0.75,
    )

    dice = random.Random("tear")
    edge = [(30 + dice.uniform(6, 22) * (-1) ** step, 14 + step * 26) for step in range(18)]
    atlas.add("tear", (60, 470), rough(line(*edge, width=20, stroke=CARD), line(*edge, width=6)), scale=0.6)

    atlas.add(
        "stone",
        380,
        shadow(rough(circle(190, 190, 170, BLUE, width=11), icon("rune-stone", 190, 140, 180, CARD), amount=7)),
        scale=0.7,
    )
    atlas.add("price", 110, rough(circle(55, 55, 48, BLUE, width=6)))
