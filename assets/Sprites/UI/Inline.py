"""The pictures that stand in lines of text. They are small, so their shapes are plain and their outlines thick."""

from bake.art import *

HEART = "M64 116C34 92 8 72 8 44C8 12 50 4 64 36C78 4 120 12 120 44C120 72 94 92 64 116Z"


def draw(atlas):
    heart = [path(HEART, RED, width=9), path("M26 44Q27 31 39 30", stroke=CARD, width=7)]
    coin = [circle(64, 64, 54, GOLD, width=9), circle(64, 64, 37, stroke=DARK_GOLD, width=5)]

    atlas.add("Heart", 128, rough(heart, amount=2))
    atlas.add("Coin", 128, rough(coin, star(64, 65, 26, 12, DARK_GOLD), amount=2))
