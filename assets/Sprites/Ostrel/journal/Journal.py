"""One picture for each page of the journal, in the pages' order."""

from bake.art import *
from Ostrel._prints import SIZE, landscape

ICE = "#b9d8e6"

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
    (GOLD, GREEN, [("house", 300, 420, 400, BROWN), ("sea-dragon", 590, 560, 290, RED),
                   ("teapot", 230, 670, 150, BLUE)]),
    (BLUE, BLUE, [("lighthouse", 150, 410, 260, RED), ("ship-wreck", 470, 490, 420, BROWN),
                  ("seagull", 330, 170, 130, INK)]),
    (GOLD, BLUE, [("galleon", 220, 420, 290, BROWN), ("stamper", 530, 520, 330, RED),
                  ("envelope", 270, 660, 170, DARK_GOLD)]),
    (BLUE, ICE, [("peaks", 420, 400, 520, BLUE), ("pine-tree", 150, 600, 220, GREEN),
                 ("wool", 620, 660, 170, RED)]),
    (BLUE, ICE, [("elven-castle", 360, 400, 460, BLUE), ("snowman", 130, 630, 180, INK),
                 ("quill-ink", 630, 630, 220, RED)]),
    (BROWN, BROWN, [("scroll-unfurled", 330, 420, 430, DARK_GOLD), ("coffee-cup", 600, 620, 230, RED),
                    ("key", 150, 670, 130, INK)]),
]


def draw(atlas):
    atlas.scale = 0.62
    for page, (sky, ground, things) in enumerate(PAGES):
        atlas.add(f"page{page}", SIZE, landscape(sky, ground, *things, seed=page))
