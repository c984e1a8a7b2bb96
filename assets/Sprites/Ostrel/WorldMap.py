"""The world map. Its lands grow round the spots of the adventures, so moving one redraws the coast."""

import math
import random

from bake.art import *

SCALE = 2.2
WIDTH, HEIGHT = 3000, 1700
SEA = "#b7d3da"
INLAND = [(-500, -190), (-500, 125), (-300, 205), (0, 235), (480, 190), (545, -75), (265, -215), (-360, -235)]

# Ground, and the scenery that is strewn over it.
LANDS = {
    "Tutorial": ("#e9d9a8", [("wheat", DARK_GOLD), ("village", BROWN), ("oak", GREEN)]),
    "Grasslands": ("#cfdda3", [("oak", GREEN), ("windmill", BROWN), ("oak", GREEN), ("sheep", BROWN)]),
    "Glacier": ("#eef4f4", [("peaks", BLUE), ("pine-tree", "#4f7f78"), ("pine-tree", "#4f7f78")]),
    "Jungle": ("#a5c68c", [("palm-tree", "#3f6b2c"), ("fern", "#3f6b2c"), ("palm-tree", "#3f6b2c")]),
    "PirateCoast": ("#f3df9f", [("palm-tree", GREEN), ("anchor", BROWN), ("crab", RED)]),
    "Mines": ("#cfbfa6", [("peaks", BROWN), ("peaks", BROWN), ("mine-wagon", INK)]),
    "Finale": ("#cfa49a", [("dead-wood", INK), ("smoking-volcano", RED)]),
}


def at(spot):
    return WIDTH / 2 + spot[0] * SCALE, HEIGHT / 2 - spot[1] * SCALE


def blobs(region, fill, swell=0):
    dice = random.Random(region["region"])
    shapes = []
    for x, y in map(at, [*region["spots"], region["centre"]]):
        shapes.append(circle(x, y, 205 + swell, fill))
        for turn in range(0, 360, 45):
            angle, reach = math.radians(turn + dice.uniform(-18, 18)), dice.uniform(120, 175)
            radius = dice.uniform(50, 95) + swell
            shapes.append(circle(x + reach * math.cos(angle), y + reach * math.sin(angle), radius, fill))
    return shapes


def scenery(regions):
    dice = random.Random("scenery")
    spots = [at(spot) for region in regions for spot in region["spots"]]
    strewn = []
    for _ in range(2500):
        region = dice.choice(regions)
        x, y = at(dice.choice(region["spots"]))
        angle, reach = dice.uniform(0, math.tau), dice.uniform(0, 165)
        x, y = x + reach * math.cos(angle), y + reach * math.sin(angle)
        own = min(math.dist((x, y), at(spot)) for spot in region["spots"])
        if own <= min(math.dist((x, y), spot) for spot in spots) and all(
            math.dist((x, y), other[:2]) > 128 for other in strewn
        ):
            strewn.append((x, y, *dice.choice(LANDS[region["region"]][1]), dice.uniform(70, 104)))
    return group([icon(name, x, y, size, fill) for x, y, name, fill, size in strewn], opacity=0.6)


def waves(regions):
    dice = random.Random("waves")
    spots = [at(spot) for region in regions for spot in region["spots"]]
    for x in range(60, WIDTH - 100, 170):
        for y in range(50, HEIGHT, 110):
            px, py = x + dice.uniform(-40, 40), y + dice.uniform(-20, 20)
            if dice.random() < 0.6 and all(math.dist((px, py), spot) > 330 for spot in spots):
                yield path(f"M{px:.0f},{py:.0f} q14,14 28,0 q14,14 28,0", stroke=BLUE, width=4, opacity=0.5)


def world(regions):
    def layer(fill, swell):
        return [blobs(region, fill, swell) for region in regions]

    # The wide ground under the lands closes the gaps between them.
    inland = polygon([at(spot) for spot in INLAND], WHITE)
    ground = [blobs(region, LANDS[region["region"]][0], 90) for region in regions]
    lands = [clip(ground, to=inland), [blobs(region, LANDS[region["region"]][0]) for region in regions]]
    return [
        list(waves(regions)),
        rough(
            layer(lighter(SEA, 0.3), 62),
            layer(lighter(SEA, 0.6), 34),
            layer(INK, 9),
            lands,
            amount=34,
            frequency=0.012,
        ),
        scenery(regions),
        figure(icon("galleon", 1890, 1600, 150, BROWN), edge=6),
        figure(icon("sea-serpent", 330, 210, 190, GREEN), edge=6),
        figure(icon("compass", 2850, 640, 170, INK), edge=6),
    ]


def draw(atlas):
    atlas.scale = 0.66
    atlas.add("world", (WIDTH, HEIGHT), world(atlas.table("Data/Ostrel/WorldMap.yaml")["regions"]), trim=False)

    puffs = [(90, 130, 56), (150, 92, 66), (218, 118, 58), (165, 146, 52), (262, 148, 36), (46, 152, 32)]
    outline = [circle(x, y, radius + 5, BROWN) for x, y, radius in puffs]
    atlas.add("cloud", (320, 230), shadow(rough(outline, [circle(*puff, CARD) for puff in puffs])))
    atlas.add("padlock", 240, figure(icon("padlock", 120, 120, 180, GOLD, width=7), edge=8))
    atlas.add("flag", 200, figure(icon("flying-flag", 100, 100, 150, RED), edge=6))
    atlas.add("won", 120, figure(circle(60, 60, 42, GREEN, width=5), tick(28, 0.55, CARD), edge=5))

    for index, turn in enumerate((-8, 2, 10)):
        atlas.add(f"check{index}", 120, rough(place(tick(0, 1, GREEN), turn=turn, about=(60, 60)), seed=index))


def tick(margin, size, colour):
    return place(line((20, 62), (48, 92), (102, 24), stroke=colour, width=22), x=margin, y=margin, scale=size)
