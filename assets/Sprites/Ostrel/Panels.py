"""The trimmings of the shop, the posters and the looking glass."""

from bake.art import *

WOOD = "#9a7448"


def draw(atlas):
    atlas.scale = 0.75

    rays = [place(polygon([(400, 400), (362, 10), (438, 10)], WHITE), turn=22.5 * n, about=(400, 400))
            for n in range(16)]
    atlas.add("rays", 800, rough(rays), scale=0.6)

    tails = [place(polygon([(20, 62), (150, 62), (150, 186), (20, 186), (62, 124)], "#c9c9c9", width=7),
                   mirror=side, about=(500, 100)) for side in (False, True)]
    atlas.add("banner", (1000, 210), figure(tails, rect(110, 20, 780, 136, WHITE, radius=8, width=7), edge=0))

    atlas.add("mirror", (760, 860), figure(
        rect(250, 790, 260, 44, WOOD, radius=14, width=8),
        ellipse(380, 416, 350, 386, GOLD, width=9),
        ellipse(380, 416, 312, 348, lighter(BLUE, 0.8), width=7),
        line((150, 330), (270, 160), width=20, stroke=WHITE), line((150, 410), (200, 340), width=12, stroke=WHITE),
        star(380, 44, 36, 15, RED, tips=4, width=6), edge=0))
    atlas.add("nail", 70, figure(circle(35, 33, 20, RED, width=6), circle(29, 27, 5, CARD), edge=0))
    atlas.add("owned", 120, figure(circle(60, 58, 44, GREEN, width=6),
                                   line((38, 60), (54, 76), (82, 42), width=12, stroke=CARD), edge=0))
    atlas.add("emptyBed", 400, figure(icon("bed", 200, 200, 340, BROWN), edge=12))

    marks = {"dice": "perspective-dice-six-faces-five", "quill": "quill", "quests": "treasure-map",
             "gold": "two-coins", "kills": "crossed-swords", "dread": "death-skull"}
    for name, shape in marks.items():
        atlas.add(name, 128, rough(icon(shape, 64, 64, 120, WHITE), amount=2))
