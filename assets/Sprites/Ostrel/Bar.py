"""The pictures on the home's buttons and its purse."""

from bake.art import *

PICTURES = {
    "expand": ("hammer-nails", BROWN),
    "wendrakes": ("three-friends", BLUE),
    "encyclopedia": ("book-cover", GREEN),
    "explore": ("treasure-map", DARK_GOLD),
    "enter": ("crossed-swords", INK),
    "gold": ("two-coins", DARK_GOLD),
}


def draw(atlas):
    atlas.scale = 0.8
    for name, (shape, fill) in PICTURES.items():
        atlas.add(name, 200, figure(icon(shape, 100, 100, 160, fill), edge=8))
