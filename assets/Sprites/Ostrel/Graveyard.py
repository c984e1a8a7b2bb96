"""Headstones in three sizes, each with a blank band for the name, and the ground that they stand in."""

from bake.art import *

STONES = ["#ddd6c6", "#cfcabb", "#e4dac2", "#c9c9c0"]
WIDTH = 280

# The tops of the stones, from the left shoulder to the right, in a frame 220 wide.
TOPS = {
    "round": "Q0,0 110,0 Q220,0 220,70",
    "gable": "L110,0 L220,70",
    "flat": "L0,24 L24,8 L196,8 L220,24 L220,70",
    "eared": "L0,40 L44,40 Q50,0 110,0 Q170,0 176,40 L220,40 L220,70",
    "chipped": "Q0,6 100,6 L140,12 L158,36 L176,22 L190,46 L220,50 L220,70",
}

SMALL = [("round", "daisy"), ("gable", "candle-light"), ("flat", "hourglass"), ("eared", "feather"),
         ("chipped", "boots"), ("gable", "coffee-cup"), ("flat", "spoon"), ("round", "snail"),
         ("eared", "acorn"), ("chipped", "key")]
LARGE = [("eared", "crossed-swords"), ("round", "laurels"), ("gable", "checked-shield"), ("flat", "lyre"),
         ("round", "visored-helm")]


def tufts(left, right, ground):
    return [path(f"M{x - 16},{ground} l4,-26 l10,16 l6,-28 l8,28 l10,-18 l2,28 Z", GREEN, width=4)
            for x in (left, right)]


def headstone(top, height, index):
    outline = path(f"M0,{height} L0,70 {TOPS[top]} L220,{height} Z", STONES[index % len(STONES)], width=7)
    return place(outline, x=(WIDTH - 220) / 2, y=22)


def grave(top, emblem, height, emblem_size, index):
    ground = height - 22
    return figure(
        headstone(top, ground - 26, index),
        icon(emblem, WIDTH / 2, 44 + emblem_size * 0.66, emblem_size, BROWN),
        rect(18, ground - 20, WIDTH - 36, 22, darker(STONES[index % len(STONES)], 0.12), radius=6, width=6),
        tufts(36, WIDTH - 44, ground + 2),
        edge=8, seed=index)


def mausoleum():
    stone = STONES[0]
    return figure(
        rect(50, 250, 280, 500, stone, width=7),
        polygon([(22, 256), (190, 130), (358, 256)], darker(stone, 0.12), width=7),
        icon("laurels-trophy", 190, 84, 130, GOLD, width=5),
        star(190, 208, 30, 13, GOLD, width=4),
        path("M130,750 L130,520 Q190,440 250,520 L250,750 Z", BROWN, width=7),
        line((190, 484), (190, 750), width=5),
        [rect(x, 420, 38, 330, CARD, width=6) for x in (62, 280)],
        rect(24, 744, 332, 34, darker(stone, 0.12), radius=6, width=6),
        tufts(40, 336, 780),
        edge=8)


def draw(atlas):
    atlas.scale = 0.75

    for index, (top, emblem) in enumerate(SMALL):
        atlas.add(f"small{index}", (WIDTH, 270), grave(top, emblem, 270, 60, index))
    for index, (top, emblem) in enumerate(LARGE):
        atlas.add(f"large{index}", (WIDTH, 540), grave(top, emblem, 540, 150, index))
    atlas.add("massive", (380, 810), mausoleum())

    atlas.add("tree", 520, figure(icon("willow-tree", 260, 260, 480, darker(GREEN, 0.15)), edge=8), scale=0.5)
    railings = [[line((x, 40), (x, 170), width=8), polygon([(x - 13, 44), (x, 8), (x + 13, 44)], INK)]
                for x in range(30, 240, 60)]
    atlas.add("railing", (240, 170), railings, line((-9, 76), (249, 76), width=7),
              line((-9, 140), (249, 140), width=7), trim=False)
