"""What is laid over the rooms of every style: fog, arrows, guides, badges and the rune."""

import random

from bake.art import *
from Maps._pen import *

HEART = "M150 270C80 216 24 170 24 106C24 34 118 16 150 88C182 16 276 34 276 106C276 170 220 216 150 270Z"


def cloud(rng):
    puffs = [(70, 122, 40), (112, 88, 48), (170, 78, 54), (222, 112, 44), (130, 130, 42), (186, 130, 42)]
    puffs = [(x + rng.uniform(-8, 8), y + rng.uniform(-8, 8), r + rng.uniform(-4, 4)) for x, y, r in puffs]
    edge = [circle(*puff, stroke="#9a958f", width=11) for puff in puffs]
    body = [circle(*puff, "#dedbd8") for puff in puffs], [
        circle(x - 2, y - 7, r - 7, "#f7f5f1") for x, y, r in puffs
    ]
    curl = path("M128 124q4-26 30-22q20 8 8 24q-10 8-16-4", stroke="#b9b4ae", width=5)
    return group(place(edge, body, curl, mirror=rng.random() < 0.5, about=(146, 100)), opacity=0.95)


def arrow():
    """Across a doorway at x = 0. Each of the two cells shows its own half."""
    outline = [(-100, -17), (22, -17), (16, -58), (108, 0), (16, 58), (22, 17), (-100, 17)]
    return polygon(outline, CARD, stroke=CARD, width=26), polygon(outline, RED, stroke=RED, width=6)


def guide(shape, size, fill):
    edge = circle(
        size / 2,
        size / 2,
        size / 2 - 12,
        CARD,
        fill_opacity=0.75,
        stroke=fill,
        width=11,
        stroke_dasharray="24 22",
    )
    return rough(edge), group(icon(shape, size / 2, size / 2, size * 0.58, fill), opacity=0.7)


def draw(atlas):
    atlas.scale = 0.5

    # The mist only pales a room, so that its doors can still be read.
    atlas.add(
        "mist", CELL, blur(rect(44, 44, 512, 512, "#f8f4ec", 70, opacity=0.42), softness=17), scale=0.12
    )
    for index in range(2):
        atlas.add(f"cloud{index}", (190, 130), place(cloud(random.Random(index + 1)), scale=0.65))

    atlas.add("arrowShaft", CELL, place(arrow(), x=CELL, y=MIDDLE))
    atlas.add("arrowHead", CELL, place(arrow(), y=MIDDLE))

    free = rect(
        34, 34, 532, 532, GOLD, 36, fill_opacity=0.22, stroke=GOLD, width=15, stroke_dasharray="44 34"
    )
    atlas.add("freeCell", CELL, rough(free))
    frame = [
        rect(22, 22, 556, 556, radius=36, stroke=stroke, width=width)
        for stroke, width in [(CARD, 34), (BLUE, 18)]
    ]
    atlas.add("focusFrame", CELL, rough(frame))
    atlas.add("monsterGuide", 290, guide("horned-skull", 290, RED))
    atlas.add("treasureGuide", 220, guide("two-coins", 220, DARK_GOLD))

    vortex = circle(150, 150, 130, "#5a3440", width=10), icon("vortex", 150, 150, 230, "#d9705a")
    atlas.add("lair", 300, rough(vortex))
    atlas.add("counter", 90, cut_edge(icon("hourglass", 45, 45, 68, RED), width=8))

    stone = path("M70 30L128 22 166 66 160 158 104 180 42 152 36 74Z", BLUE, width=9)
    glyph = star(101, 101, 52, 16, CARD, tips=4), circle(101, 101, 33, stroke=CARD, width=6)
    atlas.add("rune", 220, figure(place(stone, glyph, x=8, y=6), edge=11))

    for name, fill in {"dreadBadge": INK, "hopeBadge": GOLD}.items():
        atlas.add(name, 130, figure(circle(65, 65, 42, fill, width=5), edge=8))

    atlas.add("unknownMonster", CELL, figure(icon("spectre", *CENTRE, 480, BROWN), edge=22), scale=0.35)
    atlas.add("glint", 150, star(75, 75, 68, 15, CARD, tips=4, stroke=GOLD, width=6))
    atlas.add(
        "heart",
        300,
        figure(place(path(HEART, RED, width=16), scale=0.82, about=(150, 150)), edge=12),
        scale=0.3,
    )
