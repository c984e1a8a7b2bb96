"""One picture for each page of the journal, in the pages' order."""

from bake.art import *
from Ostrel._prints import SIZE, landscape

PAGES = [
    (GOLD, GREEN, [("oak", 150, 450, 230, GREEN), ("house", 440, 450, 420, BROWN),
                   ("wooden-sign", 660, 650, 170, RED)]),
    (BLUE, GREEN, [("windmill", 560, 380, 360, BROWN), ("direction-signs", 220, 540, 280, RED),
                   ("sheep", 560, 660, 150, INK)]),
    (GREEN, GREEN, [("palm-tree", 170, 380, 330, GREEN), ("mayan-pyramid", 470, 470, 380, DARK_GOLD),
                    ("fern", 660, 660, 190, GREEN)]),
    (BROWN, BROWN, [("gold-mine", 340, 420, 440, BROWN), ("mine-wagon", 600, 630, 230, RED),
                    ("old-lantern", 140, 650, 150, DARK_GOLD)]),
    (RED, BROWN, [("dead-wood", 140, 480, 220, BROWN), ("dungeon-gate", 430, 420, 460, INK),
                  ("key", 660, 670, 140, DARK_GOLD)]),
    (GOLD, GREEN, [("house", 300, 420, 400, BROWN), ("laurels-trophy", 600, 540, 250, DARK_GOLD),
                   ("teapot", 200, 670, 150, RED)]),
]


def draw(atlas):
    atlas.scale = 0.75
    for page, (sky, ground, things) in enumerate(PAGES):
        atlas.add(f"page{page}", SIZE, landscape(sky, ground, *things, seed=page))
