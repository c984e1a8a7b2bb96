"""The fronts and backs of cards, and what is laid over them."""

import random

from bake.art import *
from Cards._symbols import ICE, MIST, PLUM, SHIELD, question, snowflake

# A card of 300 x 400, with room around it for its shadow.
SHEET = (332, 432)
CENTRE = (166, 216)
SUITS = {"blue": BLUE, "red": RED, "gold": DARK_GOLD}


def body(fill, **style):
    return rough(rect(21, 20, 290, 392, fill, 20, **style), amount=4.5, frequency=0.036, seed=4)


def stock():
    return shadow(body(CARD, width=7), x=3, y=6, softness=3.5, opacity=0.42)


def front(dye):
    window = rect(38, 106, 256, 234, mix(CARD, dye, 0.15), 10)
    rays = star(166, 223, 260, 70, mix(CARD, dye, 0.1), tips=16)
    banner = [rect(36, 35, 260, 62, dye, 10), line((46, 92), (286, 92), width=3, stroke=darker(dye, 0.2))]
    return [stock(), rough(window, clip(rays, to=window), banner, amount=4, seed=7)]


def back(dye):
    field = rect(38, 37, 256, 358, dye, 10)
    lattice = [hatching(field, spacing=30, width=3, angle=angle, stroke=lighter(dye, 0.22)) for angle in (55, -55)]
    corners = [star(x, y, 15, 5, CARD, tips=4) for x in (74, 258) for y in (73, 359)]
    return [stock(), rough(field, lattice, rect(50, 49, 232, 334, radius=6, stroke=CARD, width=4), corners, amount=4)]


def crest(shape, dye):
    plate = place(path(SHIELD, CARD, width=4), scale=1.56)
    return [shadow(rough(plate, amount=3), x=1, y=3, softness=2), icon(shape, 100, 94, 98, dye)]


def frost():
    dice = random.Random("frost")
    icicles = [
        polygon([(x - 15, 20), (x + dice.uniform(-3, 3), 20 + dice.uniform(16, 40)), (x + 15, 20)], WHITE)
        for x in range(44, 300, 27)
    ]
    flakes = [
        place(snowflake(BLUE, 20), snowflake(WHITE, 10), x=x - 64, y=y - 64, scale=scale, turn=x, about=(64, 64))
        for x, y, scale in [(62, 128, 0.5), (268, 312, 0.66), (56, 330, 0.36), (276, 130, 0.32)]
    ]
    return [group(body(ICE), opacity=0.55), body("none", width=11, stroke=darker(ICE, 0.12)), icicles, flakes]


def clouds():
    puffs = [(x, y, 54) for x in (78, 254) for y in range(78, 380, 69)] + [(166, 66, 50), (166, 364, 50)]
    outline = [circle(x, y, radius, MIST, width=12) for x, y, radius in puffs]
    fill = [circle(x, y, radius, MIST) for x, y, radius in puffs]
    marks = [
        place(question(PLUM), x=x - 64, y=y - 64, scale=scale, turn=turn, about=(64, 64))
        for x, y, scale, turn in [(166, 210, 1.4, 4), (84, 100, 0.5, -18), (250, 330, 0.55, 16)]
    ]
    return rough(outline, fill, rect(70, 70, 192, 300, MIST), marks, amount=4)


def flames():
    def tongues(fill, height, seed, **style):
        dice = random.Random(seed)
        outline = "M30 190Q4 150 16 120"
        for x in range(16, 300, 50):
            top = 140 - dice.uniform(0.6, 1) * height
            outline += f"Q{x + 26} {top + 50:.0f} {x + 22} {top:.0f}Q{x + 54} {top + 44:.0f} {x + 50} 130"
        return path(outline + "Q326 160 302 190Z", fill, **style)

    inner = place(tongues(GOLD, 100, 2), scale=0.86, about=(166, 186))
    return rough(tongues(RED, 130, 1, width=6), inner, amount=4)


def draw(atlas):
    atlas.scale = 1.15

    for suit, dye in SUITS.items():
        atlas.add(f"{suit}_blank", SHEET, front(dye))
        atlas.add(f"{suit}_back", SHEET, back(dye), scale=0.8)

    atlas.scale = 0.8
    atlas.add("battle-card-shield-hero", 200, crest("lion", BLUE))
    atlas.add("battle-card-shield-monster", 200, crest("horned-skull", RED))
    atlas.add("rime", SHEET, frost())
    atlas.add("clouds", SHEET, clouds())
    atlas.add("flames", (332, 200), flames())
    atlas.add("veil", SHEET, group(body(mix(PAPER, INK, 0.45), width=7), opacity=0.55), scale=0.5)
    atlas.add("undiscovered", SHEET, back(BROWN), place(question(CARD), x=102, y=148, scale=1.5, about=(64, 64)))

    ring = rect(14, 13, 304, 406, GOLD, 27, stroke=GOLD, width=18)
    atlas.add("halo", SHEET, rough(ring, amount=4.5, frequency=0.036, seed=4), scale=0.5)

    sheet = rect(10, 14, 252, 218, mix(PAPER, CARD, 0.55), 4, stroke=BROWN, width=3)
    roll = [rect(3, 4, 266, 18, FLOOR, 9, width=4), line((16, 10), (256, 10), stroke=CARD, width=3)]
    atlas.add("scroll", (272, 236), rough(sheet, roll, amount=3), scale=1.15)

    squares = [line((at, 2), (at, 214), width=2, stroke=BROWN) for at in range(18, 216, 36)]
    atlas.add("grid", 216, group(squares, place(squares, turn=90, about=(108, 108)), opacity=0.16), scale=0.6)
