"""The furniture of the trophy room and of the two books."""

from bake.art import *

WOOD = "#9a7448"


def draw(atlas):
    atlas.scale = 0.75

    atlas.add("shelf", (420, 110), figure(
        [path(f"M{x},40 l44,0 q-4,34 -30,48 l-14,0 Z", darker(WOOD), width=6) for x in (70, 310)],
        rect(16, 14, 388, 32, WOOD, radius=8, width=7), edge=4))
    atlas.add("wallpaper", 200, rect(0, 0, 200, 200, lighter(RED, 0.72)), rect(0, 0, 100, 200, lighter(RED, 0.78)),
              [star(x, y, 14, 6, lighter(RED, 0.6), tips=4) for x, y in ((50, 50), (150, 150))], trim=False)
    atlas.add("wainscot", (300, 260), rect(0, 0, 300, 260, WOOD), rect(-9, 4, 318, 28, darker(WOOD), width=7),
              rough(rect(36, 70, 228, 150, lighter(WOOD, 0.12), radius=8, stroke=darker(WOOD, 0.4), width=6)),
              trim=False)

    atlas.add("journal", 240, figure(icon("book-cover", 120, 120, 200, RED), edge=8))
    atlas.add("quill", 400, icon("quill-ink", 200, 200, 380, WHITE))
    atlas.add("unknown", 200, text("?", 100, 100, 190, WHITE))
    atlas.add("ribbon", (70, 260), figure(polygon([(14, 6), (56, 6), (56, 240), (35, 212), (14, 240)], RED, width=5),
                                         edge=0))
