"""The title picture in pieces: the inn on its hill, the dungeon beneath, who lives there, and the sign."""

import random

from bake.art import *

SKIN = "#f2c79b"
EARTH = mix(PAPER, BROWN, 0.16)
LEAF = lighter(GREEN, 0.15)

# Each room's doors, in the order in which the intro lays them.
ROOMS = ("NE", "EW", "WS", "NW", "EW")


def window(x, y, across=54, down=66):
    return [
        rect(x, y, across, down, GOLD, 6, width=6),
        line((x + across / 2, y), (x + across / 2, y + down), width=4),
        line((x, y + down / 2), (x + across, y + down / 2), width=4),
    ]


def roof(points):
    tiles = polygon(points, RED)
    return tiles, hatching(tiles, spacing=26, width=4, angle=0, stroke=darker(RED, 0.3)), polygon(points, width=8)


def inn():
    beams = [line((x, 262), (x, 392), stroke=BROWN, width=10) for x in (590, 700, 810)]
    braces = [line((x, 390), (x + lean, 320), stroke=BROWN, width=8) for x, lean in ((492, 26), (908, -26))]
    stones = [rect(x, y, 44, 22, radius=8, stroke=BROWN, width=3) for x, y in ((520, 505), (850, 500), (760, 520), (590, 522))]
    return [
        rect(815, 96, 62, 130, FLOOR, 4, width=7),
        rect(805, 84, 82, 24, BROWN, 4, width=7),
        rect(890, 410, 170, 145, CARD, width=7),
        roof([(890, 335), (1030, 350), (1092, 428), (890, 428)]),
        window(960, 452),
        rect(505, 390, 390, 165, FLOOR, width=8),
        stones,
        rect(484, 255, 432, 140, CARD, width=8),
        beams,
        braces,
        rect(484, 255, 432, 140, width=8),
        [window(x, 296) for x in (522, 618, 728, 826)],
        roof([(440, 272), (545, 122), (855, 130), (960, 272)]),
        polygon([(640, 232), (640, 182), (700, 128), (760, 182), (760, 232)], CARD, width=7),
        circle(700, 192, 24, GOLD, width=6),
        line((700, 128), (700, 44), width=6),
        path("M700 46Q730 36 748 54T792 60Q760 92 738 80T700 88Z", BLUE, width=5),
        path("M652 555V470A48 48 0 0 1 748 470V555Z", BROWN, width=7),
        line((700, 424), (700, 555), width=4),
        circle(716, 496, 6, GOLD),
        window(548, 424),
        window(798, 424),
    ]


def tree(x, y, size):
    puffs = ((-0.3, -0.62, 0.3), (0.3, -0.6, 0.3), (0, -0.92, 0.36), (0, -0.58, 0.3))
    crown = [(x + dx * size, y + dy * size, radius * size) for dx, dy, radius in puffs]
    return [
        rect(x - size * 0.06, y - size * 0.5, size * 0.12, size * 0.52, BROWN, width=6),
        [circle(*puff, LEAF, width=13) for puff in crown],
        [circle(*puff, LEAF) for puff in crown],
        [path(f"M{cx - 14:g} {cy:g}q14 14 28 0", stroke=darker(GREEN, 0.3), width=4) for cx, cy, _ in crown[:3]],
    ]


def pine(x, y, size):
    tiers = [
        polygon([(x - size * w, y - size * low), (x, y - size * high), (x + size * w, y - size * low)], GREEN, width=6)
        for w, low, high in ((0.32, 0.14, 0.62), (0.26, 0.38, 0.82), (0.18, 0.62, 1))
    ]
    return rect(x - 8, y - 40, 16, 44, BROWN, width=5), tiers


def cloud(x, y, scale):
    outline = "M0 0q-44-4-36-36q8-22 36-16q10-40 54-32q28 6 34 34q44-8 48 24q0 26-34 26Z"
    return place(path(outline, CARD, stroke=BROWN, width=5 / scale), x=x, y=y, scale=scale)


def land():
    scatter = random.Random("pebbles")
    earth = path("M70 580Q700 520 1350 580Q1385 900 1340 1200Q1300 1300 1150 1305Q600 1335 230 1290Q90 1270 75 1120Q40 850 70 580Z", EARTH)
    pebbles = [
        ellipse(scatter.uniform(130, 1290), scatter.uniform(640, 1270), scatter.uniform(8, 18), 7, PAPER, stroke=BROWN, width=3)
        for _ in range(46)
    ]
    turf = "M56 590Q50 556 100 550Q700 505 1320 550Q1370 556 1364 590Q700 562 56 590Z"
    shaft = [rect(285, 528, 90, 70, FLOOR), line((285, 530), (285, 590), width=12), line((375, 528), (375, 590), width=12)]
    ladder = [line((x, 478), (x, 590), stroke=BROWN, width=7) for x in (312, 348)]
    rungs = [line((312, y), (348, y), stroke=BROWN, width=6) for y in range(494, 590, 24)]
    smoke = path("M846 70q-20-22 8-34t30-20q30-10 56 4", stroke=BROWN, width=5)

    return rough(
        circle(1120, 210, 84, lighter(GOLD, 0.35), stroke=DARK_GOLD, width=5),
        cloud(1120, 290, 1.1),
        cloud(250, 200, 0.9),
        smoke,
        earth,
        group(hatching(earth, spacing=20, width=3), opacity=0.35),
        pebbles,
        tree(170, 556, 200),
        pine(440, 545, 190),
        pine(1160, 550, 230),
        tree(1275, 556, 150),
        inn(),
        path(turf, GREEN, width=7),
        shaft,
        ladder,
        rungs,
    )


def room(index, doors):
    ways = {"N": (145, -20, 90, 120), "S": (145, 250, 90, 120), "W": (-20, 130, 120, 90), "E": (280, 130, 120, 90)}
    shapes = [(55, 50, 270, 250)] + [ways[door] for door in doors]
    scatter = random.Random(index)
    flags = [
        rect(scatter.uniform(70, 270), scatter.uniform(66, 264), 38, 22, radius=6, stroke=BROWN, width=2.5, opacity=0.5)
        for _ in range(8)
    ]
    return rough([rect(*shape, INK, width=22) for shape in shapes], [rect(*shape, FLOOR) for shape in shapes], flags)


def hero():
    sword = place(
        polygon([(-9, 0), (-9, -96), (0, -116), (9, -96), (9, 0)], CARD, width=5),
        line((-24, 0), (24, 0), width=13),
        line((-23, 0), (23, 0), stroke=GOLD, width=5),
        line((0, 4), (0, 28), width=11),
        x=212, y=178, turn=32,
    )
    return figure(
        [[line((x, 225), (x, 262), (x + 13, 262), width=15)] for x in (118, 156)],
        path("M108 152H170L184 232H94Z", BLUE, width=6),
        rect(99, 200, 80, 12, INK),
        rect(130, 196, 20, 20, GOLD, 3, width=4),
        sword,
        circle(203, 191, 13, SKIN, width=5),
        circle(138, 100, 58, SKIN, width=6),
        path("M76 96A62 62 0 0 1 200 96Q138 66 76 96Z", "#9aa0a3", width=6),
        path("M138 36Q128 14 96 22Q112 26 116 40Z", RED, width=5),
        [circle(x, 110, 6.5, INK) for x in (126, 166)],
        path("M132 132Q147 143 161 131", width=5),
        circle(90, 196, 36, RED, width=6),
        circle(90, 196, 11, GOLD, width=4),
        edge=8,
    )


def card(colour, picture):
    return [
        panel(16, 14, 208, 278, width=6),
        rough(rect(32, 30, 176, 40, colour, 8), rect(32, 80, 176, 160, mix(CARD, colour, 0.16), 8), picture, amount=3),
        [star(x, 50, 11, 4, CARD, tips=4) for x in (92, 120, 148)],
        line((80, 264), (160, 264), stroke=FLOOR, width=7),
    ]


def board():
    outline = "M60 110Q300 110 400 76Q530 20 660 76Q760 110 1000 110Q1040 260 1000 420Q760 420 660 442Q530 486 400 442Q300 420 60 420Q20 260 60 110Z"
    rings = [[circle(x, 104, 26, width=17), circle(x, 104, 26, stroke=GOLD, width=7)] for x in (190, 870)]
    face = place(path(outline, CARD, width=7), scale=0.925, about=(530, 262))
    return shadow(rough(path(outline, RED, width=10), face, rings, star(530, 104, 24, 8, GOLD, tips=4, width=4)), x=6, y=12, softness=7)


def draw(atlas):
    atlas.scale = 0.75
    atlas.add("land", 1400, land())
    for index, doors in enumerate(ROOMS):
        atlas.add(f"room{index}", (380, 350), room(index, doors))

    atlas.add("hero", 300, hero())
    for name, shape, colour in (("goblin", "goblin-head", GREEN), ("bat", "evil-bat", BLUE), ("dragon", "spiked-dragon-head", RED), ("chest", "open-treasure-chest", DARK_GOLD)):
        atlas.add(name, 250, figure(icon(shape, 125, 122, 200, colour, mirror=name == "dragon"), edge=9))

    crossing = place(room(7, "NESW"), x=-70, y=-15, scale=0.37, about=(190, 175))
    cards = ((GREEN, icon("slime", 120, 160, 130, GREEN)), (DARK_GOLD, icon("swap-bag", 120, 160, 130, DARK_GOLD)), (BROWN, crossing))
    for index, (colour, picture) in enumerate(cards):
        atlas.add(f"card{index}", (240, 310), card(colour, picture))

    links = [ellipse(20, 30, 11, 22, width=7), line((20, -14), (20, 12), width=9), line((20, 48), (20, 74), width=9)]
    atlas.add("chain", (40, 60), links, trim=False, scale=1)
    atlas.add("board", (1060, 500), board())
    atlas.add("lettering", (900, 320), text("Ostrel", 450, 168, 290, INK, HEADING_FONT, width=5), trim=False, scale=1)
