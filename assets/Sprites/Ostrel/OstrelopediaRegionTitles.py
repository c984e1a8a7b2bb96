"""The picture that opens each region's chapter of the compendium."""

from bake.art import *
from Ostrel._prints import SIZE, landscape

REGIONS = {
    "Tutorial": (GOLD, BROWN, [("house", 330, 430, 420, BROWN), ("barrel", 620, 630, 200, RED)]),
    "Grasslands": (BLUE, GREEN, [("oak", 220, 430, 330, GREEN), ("windmill", 540, 470, 400, BROWN)]),
    "Jungle": (GREEN, GREEN, [("mayan-pyramid", 330, 460, 400, DARK_GOLD), ("palm-tree", 600, 500, 350, GREEN)]),
    "Mines": (BROWN, BROWN, [("gold-mine", 450, 420, 440, BROWN), ("war-pick", 190, 620, 220, RED)]),
    "PirateCoast": (BLUE, BLUE, [("lighthouse", 180, 400, 300, RED), ("galleon", 490, 500, 420, BROWN)]),
    "Glacier": (BLUE, "#b9d8e6", [("peaks", 400, 400, 520, BLUE), ("pine-tree", 180, 610, 230, GREEN),
                                  ("igloo", 600, 650, 200, INK)]),
    "Finale": (RED, BROWN, [("evil-tower", 400, 410, 520, INK), ("raven", 640, 640, 170, RED)]),
}


def draw(atlas):
    atlas.scale = 0.55
    for seed, (region, (sky, ground, things)) in enumerate(REGIONS.items()):
        atlas.add(f"{region}_title_page", SIZE, landscape(sky, ground, *things, seed=seed))
