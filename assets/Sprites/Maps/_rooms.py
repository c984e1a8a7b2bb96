"""Draws a dungeon style's atlas from its table.

A line of the table gives a room's name and some words: a chamber, then any floorings, then up to four props for
its corners. A prop written as `^well` lies large in the middle. The doors follow from the name.
"""

import random

from bake.art import *
from Maps import _props, _scenery
from Maps._pen import *
from Maps._props import DARK_WOOD, DEPTH, FINE, IRON, PEN, STONE, WATER, WOOD, prop
from Maps._styles import STYLES

# 49 rooms fill a page.
SCALE = 0.47
WALL = 20
DOOR = 156

# In quarter turns clockwise from north.
DOORS = {"End": [0], "Straight": [0, 2], "Corner": [0, 1], "Tee": [0, 1, 3], "Cross": [0, 1, 2, 3]}
SIDES = {1: 0, 3: 1, 4: 2, 2: 3}

# The outline, and how far from the middle the props stand along each axis.
CHAMBERS = {
    "square": lambda rng: (box(96, 96, 504, 504), 142),
    "wide": lambda rng: (box(76, 76, 524, 524), 160),
    "small": lambda rng: (box(136, 136, 464, 464), 108),
    "round": lambda rng: (ring(224, 54), 112),
    "octagon": lambda rng: (ring(240, 8, start=22.5), 116),
    "cave": lambda rng: (blob(rng, 220, 15, 0.09, *CENTRE), 106),
    "diamond": lambda rng: (ring(276, 4), 76),
    "notched": lambda rng: (notched(84, 150), 104),
}


def notched(outer, inner):
    corner = [(outer, inner), (inner, inner), (inner, outer)]
    return [quarter_turn(point, quarters) for quarters in range(4) for point in corner]


def quarter_turn(point, quarters):
    x, y = point
    return quarter_turn((CELL - y, x), quarters - 1) if quarters else point


def corridor(quarters):
    return [
        quarter_turn(point, quarters) for point in box(MIDDLE - DOOR / 2, -52, MIDDLE + DOOR / 2, MIDDLE - 40)
    ]


def each_door(doors, *content):
    return [turned(content, quarters=quarters) for quarters in doors]


def carpet(rng, doors):
    def layer(half, fill):
        return each_door(doors, rect(MIDDLE - half, 60, 2 * half, 240 + half, fill))

    return layer(54, "#a8523f"), layer(46, GOLD), layer(40, "#c4614a")


def rails(rng, doors):
    sleepers = [rect(250, y, 100, 18, DARK_WOOD, 4) for y in range(14, 240, 46)]
    irons = [line((x, -10), (x, 270), stroke="#5f5b57", width=8) for x in (272, 328)]
    return each_door(doors, sleepers, irons), circle(*CENTRE, 62, STONE, **PEN), circle(*CENTRE, 12, IRON)


def bridge(rng, doors):
    boards = [rect(240 + rng.uniform(-5, 5), y, 120, 30, WOOD, 4, **FINE) for y in range(100, 260, 32)]
    return (
        each_door(doors, boards),
        rect(234, 234, 132, 132, WOOD, 5, **FINE),
        place(_props.slats(66, 3, **FINE), x=MIDDLE, y=MIDDLE),
    )


def _band(rng, fill):
    return polygon(wobble(rng, box(40, 180, 560, 420), 13, 40), fill, **PEN)


def stream(rng, doors):
    ripples = [
        place(path("M-24 0q12-10 24 0t24 0", stroke=CARD, width=5), x=x, y=y)
        for x in (170, 430)
        for y in (240, 300, 360)
    ]
    return _band(rng, WATER), ripples


def chasm(rng, doors):
    return _band(rng, mix(DEPTH, FLOOR, 0.3)), polygon(wobble(rng, box(40, 222, 560, 378), 13, 40), DEPTH)


def pit(rng, doors):
    return place(_props.hole(rng), x=MIDDLE, y=MIDDLE, scale=3.3)


def pool(rng, doors):
    ripples = [circle(*CENTRE, radius, stroke=CARD, width=4, opacity=0.7) for radius in (40, 76)]
    return polygon(blob(rng, 118, 18, 0.06, *CENTRE), WATER, **PEN), ripples


def steps(rng, doors):
    return [
        rect(MIDDLE - half, MIDDLE - half, 2 * half, 2 * half, lighter(STONE, 0.75 - half / 220), 6, **FINE)
        for half in (118, 92, 66)
    ]


def stairs(rng, doors):
    return [
        rect(205, 190 + 38 * step, 190, 38, mix(lighter(STONE, 0.5), DEPTH, step / 6), **FINE)
        for step in range(7)
    ]


def gate(rng, doors):
    leaves = [rect(x, 440, 104, 44, DARK_WOOD, 4, **PEN) for x in (196, 300)]
    return leaves, [circle(x, 462, 7, GOLD) for x in range(222, 390, 52)]


def paving(rng, doors):
    slabs = [(x, y) for x in range(12, CELL, 72) for y in range(12, CELL, 72) if rng.random() < 0.8]
    return [
        rect(x - 8, y - 8, 64, 64, lighter(STONE, rng.uniform(0.25, 0.55)), 9, stroke="#a39c86", width=3)
        for x, y in slabs
    ]


def planks(rng, doors):
    boards = [(x - y % 3 * 70, y) for x in range(0, 800, 200) for y in range(0, CELL, 50)]
    return [
        rect(x, y, 200, 50, lighter(WOOD, rng.uniform(0.25, 0.45)), stroke="#a67c4c", width=4)
        for x, y in boards
    ]


def trail(rng, doors):
    stones = [
        (quarters, MIDDLE + (-1) ** step * 16, 50 + step * 68) for quarters in doors for step in range(4)
    ]
    return [
        turned(polygon(blob(rng, 25, 7, 0.15, x, y), "#d2c28c", stroke="#b3a46e", width=4), quarters=quarters)
        for quarters, x, y in stones
    ]


def rings(rng, doors):
    mark = {"stroke": BROWN, "width": 5, "opacity": 0.4}
    return circle(*CENTRE, 104, **mark), circle(*CENTRE, 84, **mark), star(*CENTRE, 84, 36, tips=8, **mark)


def pipes(rng, doors):
    pipe = rect(272, -10, 56, 320, "#c98f5a", **FINE), [
        rect(264, y, 72, 20, DARK_WOOD, 4, **FINE) for y in (60, 180)
    ]
    return each_door(doors, pipe), prop("valve", rng, *CENTRE, 1.6)


FLOORINGS = {
    flooring.__name__: flooring
    for flooring in (
        carpet,
        rails,
        bridge,
        stream,
        chasm,
        pit,
        pool,
        steps,
        stairs,
        gate,
        paving,
        planks,
        trail,
        rings,
        pipes,
    )
}


def furnish(rng, words, doors, reach):
    spots = [(MIDDLE + reach * x, MIDDLE + reach * y) for x, y in [(-1, -1), (1, 1), (1, -1), (-1, 1)]]
    for word in words:
        if word in FLOORINGS:
            yield FLOORINGS[word](rng, doors)
        elif word.startswith("^"):
            yield prop(word[1:], rng, *CENTRE, 1.7)
        else:
            yield prop(word, rng, *spots.pop(0))


def room(style, rng, doors, chamber, words):
    outline, reach = CHAMBERS[chamber](rng)
    outlines = [wobble(rng, points) for points in [outline, *map(corridor, doors)]]
    floor = [polygon(points, style.floor) for points in outlines]

    def walls(width, stroke):
        return [polygon(points, stroke=stroke, width=width) for points in outlines]

    # The wall's shadow is its own shape moved inward.
    shade = erase(rect(-20, -20, CELL + 40, CELL + 40, INK), where=floor)
    inside = (
        style.pattern(rng),
        list(furnish(rng, words, doors, reach)),
        group(blur(shade, softness=12), opacity=0.3),
    )
    return style.fringe(rng, outlines), walls(2 * WALL, style.wall), floor, clip(inside, to=floor)


def ground(style, rng):
    """A little larger than its cell, so that no seam shows between two."""
    marks = [place(style.litter(rng), x=x + 5, y=y + 5) for x, y in scatter(rng, 70, 22, CELL - 22)]
    return rect(0, 0, CELL + 10, CELL + 10, style.ground), marks


def border(style, rng, has_door):
    """The ground's ragged northern edge. It runs a little past both corners, to meet the next edge round."""
    crest = [(x, -30 + rng.uniform(-9, 9)) for x in range(0, CELL + 1, 30)]
    edge = polygon([(-30, 4), (-24, -22), *crest, (CELL + 24, -22), (CELL + 30, 4)], style.ground)
    if not has_door:
        return edge

    left, right = MIDDLE - DOOR / 2, MIDDLE + DOOR / 2
    threshold = path(f"M{left} 4V-22Q{MIDDLE} -70 {right} -22V4Z", style.floor)
    posts = [rect(x - 21, -34, 42, 42, style.wall, 10) for x in (left - WALL / 2 - 6, right + WALL / 2 + 6)]
    return edge, threshold, posts


def corner_mark(fill):
    bracket = path("M34 150V34H150", stroke=CARD, width=42), path("M34 150V34H150", stroke=fill, width=24)
    return rough(bracket)


def treasure_mark():
    cross = [
        line((190, 190), (410, 410), stroke=RED, width=56),
        line((410, 190), (190, 410), stroke=RED, width=56),
    ]
    return rough(
        cut_edge(cross, width=14),
        circle(*CENTRE, 220, stroke=RED, width=12, stroke_dasharray="30 32.8"),
        amount=9,
    )


def draw_style(atlas, folder):
    style = STYLES[folder]
    atlas.scale = SCALE

    def add(name, size, *content):
        atlas.add(name, size, *content, file=f"Maps/{folder}/{name}")

    table = atlas.table()
    for name, description in table.items():
        rng = random.Random(folder + name)
        first, *words = description.split()
        doors = next((doors for shape, doors in DOORS.items() if shape in name), None)
        if first == "mark":
            add(name, CELL, treasure_mark())
        elif doors is None:
            add(name, CELL, getattr(_scenery, first)(rng, *words))
        else:
            add(name, CELL, room(style, rng, doors, first, words))

    rng = random.Random(folder)
    add("hatching", CELL + 10, ground(style, rng))
    for number, quarters in SIDES.items():
        for suffix in ("", "_exit"):
            edge = turned(border(style, rng, bool(suffix)), quarters=quarters)
            add(f"border{suffix}{number}", CELL + 200, place(edge, x=100, y=100))

    for name, fill in {"Red": RED, "Gold": GOLD, "Blue": BLUE}.items():
        atlas.add(f"corner{name}", CELL, corner_mark(fill))
    if "X" not in table:
        atlas.add("X", CELL, treasure_mark())
