"""The game's icon: the inn on its hill, cut out and laid on a square of ruled paper."""

from bake.art import *

SIZE = 256


def tile():
    paper = clip(squared_paper(256, 8, PAPER, width=3), to=rect(10, 8, 236, 236, radius=44))
    return shadow(paper, rough(rect(10, 8, 236, 236, radius=44, width=9)), x=2, y=5)


def inn():
    roof = [(34, 128), (84, 58), (172, 58), (222, 128)]
    return figure(
        path("M20 206Q128 180 236 206V214H20Z", GREEN, width=7),
        rect(56, 124, 144, 84, CARD, width=8),
        polygon(roof, RED, width=8),
        hatching(polygon(roof, RED), spacing=18, width=4, angle=0, stroke=darker(RED, 0.3)),
        polygon(roof, width=8),
        line((128, 58), (128, 18), width=6),
        path("M128 20Q146 12 158 24T186 28Q166 48 152 40T128 44Z", BLUE, width=5),
        path("M108 208V172A20 20 0 0 1 148 172V208Z", BROWN, width=7),
        [rect(x, 142, 30, 32, GOLD, 4, width=5) for x in (68, 158)],
        [line((x + 15, 142), (x + 15, 174), width=3) for x in (68, 158)],
        star(128, 96, 16, 6, GOLD, tips=4, width=4),
        edge=8,
    )


def draw():
    return [tile(), inn()]
