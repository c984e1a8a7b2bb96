"""Bare heroes, their expressions, and the odds and ends of their figures."""

from bake.art import *
from Hero._body import SKINS, body, expressions
from Hero._clothes import garment, worn
from Hero._frame import *


def draw(atlas):
    for index, skin in enumerate(SKINS):
        add_layer(atlas, f"body-{index}", body(skin))
    add_edge(atlas, "body", body(WHITE))

    lashes = both(stroke("M54 6L68 -1M57 15L72 13", width=5))
    for name, face in expressions().items():
        add_layer(atlas, f"expression_{name}", on_head(face))
        if name not in ("dead", "confused"):
            add_layer(atlas, f"expression_fem_{name}", on_head(lashes, face))

    add_layer(atlas, "breasts", on_body(both(stroke("M12 -26Q32 -10 52 -30", width=5, opacity=0.4))))
    wrinkles = [
        both(stroke("M32 40Q46 46 60 38M34 54Q44 66 40 80", width=4)),
        stroke("M-6 -12V2M6 -12V2", width=4),
    ]
    add_layer(atlas, "wrinkles", on_head(group(wrinkles, opacity=0.5)))
    add_cut_layer(atlas, "basicClothes", worn(garment({"colour": "blue", "belt": "leather"})))

    disc = [circle(300, 310, 270, lighter(BLUE, 0.78)), ellipse(300, 552, 150, 20, lighter(BLUE, 0.6))]
    atlas.add("background", SIZE, rough(disc, amount=9), scale=0.5)
    atlas.add("levelBadge", 150, figure(circle(75, 75, 52, BLUE, width=8), edge=8), scale=0.6)
    atlas.add("confetti", 24, rect(3, 6, 18, 12, WHITE, 2), trim=False)
    tail = [
        polygon([(14, 6), (66, 6), (64, 22), (38, 74), (16, 22)], CARD),
        stroke("M14 21L38 74L66 21", width=7),
    ]
    atlas.add("bubbleTail", 80, tail)
