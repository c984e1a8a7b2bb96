"""The six papers that a map can be drawn on. Each covers one cell, and repeats."""

from bake.art import *

SIZE = 600


def across(count):
    return [SIZE * (index + 0.5) / count for index in range(count)]


def sheet(fill, *marks, opacity):
    return rect(0, 0, SIZE, SIZE, fill), group(marks, opacity=opacity), grain(SIZE, SIZE, 0.07, frequency=0.3)


def draw(atlas):
    dots = [circle(x, y, 6, BROWN) for x in across(6) for y in across(6)]
    rules = [line((0, y), (SIZE, y), stroke=BLUE, width=4) for y in across(6)]
    diamonds = [
        line((start, top), (start + SIZE, SIZE - top), stroke=BROWN, width=4)
        for start in range(-SIZE, SIZE + 1, SIZE // 3)
        for top in (0, SIZE)
    ]

    papers = [
        squared_paper(SIZE, 4, PAPER, width=4),
        squared_paper(SIZE, 8, "#eef0e6", ruling=BLUE, width=4),
        sheet(PAPER, dots, opacity=0.35),
        sheet("#faf3e0", rules, opacity=0.22),
        sheet("#e8e8c8", diamonds, opacity=0.16),
        sheet("#efdfbd", opacity=1),
    ]
    for index, paper in enumerate(papers):
        name = f"grid{index}"
        atlas.add(name, SIZE, paper, scale=0.48, own_page=True, trim=False, file=f"Maps/{name}")
