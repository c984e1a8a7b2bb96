"""The home. Its rooms fill their cells and are never turned; its outer walls stand in the empty cells around them."""

import random

from bake.art import *
from Maps._pen import *
from Maps._props import DARK_WOOD, FINE, STONE, prop
from Maps._rooms import DOOR, planks
from Maps._styles import STYLES

INNER_WALL = 20
OUTER_WALL = 84
CORNERS = [(135, 135), (465, 135), (135, 465), (465, 465)]

# The sides, in quarter turns from north, on which a wall piece has rooms.
WALLS = {"": [0], "_ne": [0, 1], "_nw": [0, 3], "_ns": [0, 2], "_new": [0, 1, 3], "_nesw": [0, 1, 2, 3]}


def flags(rng):
    slabs = [(x, y) for x in range(0, CELL, 75) for y in range(0, CELL, 75)]
    return [
        rect(x, y, 75, 75, lighter(FLOOR, rng.uniform(0, 0.35)), stroke=darker(FLOOR, 0.13), width=4)
        for x, y in slabs
    ]


def grass(rng):
    return rect(0, 0, CELL, CELL, "#c6d496"), STYLES["Jungle"].pattern(rng)


FLOORS = {"flags": flags, "grass": grass, "boards": lambda rng: planks(rng, [])}


def mat(dye):
    fill = mix(dye, CARD, 0.5)
    return circle(*CENTRE, 112, fill, stroke=darker(dye, 0.1), width=6), circle(
        *CENTRE, 90, stroke=CARD, width=6, stroke_dasharray="14 17.4"
    )


def furniture(rng, entry, x, y, size):
    name, _, fill = entry.partition(" ")
    if not fill:
        return prop(name, rng, x, y, 1.25)
    return shadow(
        cut_edge(icon(name, x, y, size, DARK_GOLD if fill == "gold" else fill), width=12), opacity=0.3
    )


def room(rng, floor, dye, *things):
    reach = MIDDLE - DOOR / 2
    corner = [
        (-20, -20),
        (reach, -20),
        (reach, INNER_WALL),
        (INNER_WALL, INNER_WALL),
        (INNER_WALL, reach),
        (-20, reach),
    ]
    walls = [turned(polygon(wobble(rng, corner), INK, width=4), quarters=quarters) for quarters in range(4)]
    props = [
        furniture(rng, entry, *at, 140 if index else 176)
        for index, (entry, at) in enumerate(zip(things, CORNERS))
    ]
    return (
        FLOORS[floor](rng),
        dye and mat(colour(dye)),
        props,
        group(blur(walls, softness=12), opacity=0.5),
        walls,
    )


def masonry(rng, left, right):
    courses = [(x - row * 40, row * 42) for row in range(2) for x in range(left, right + 80, 75)]
    return [
        rect(x, y, 75, 42, lighter(STONE, rng.uniform(0, 0.4)), stroke="#7d7466", width=4) for x, y in courses
    ]


def window():
    panes = line((MIDDLE, 20), (MIDDLE, 62), width=6)
    return (
        rect(236, 18, 128, 46, "#a9d6e6", 8, width=8),
        panes,
        rect(222, 74, 156, 20, lighter(STONE, 0.5), 5, width=7),
    )


def entrance(rng):
    path_stones = [
        polygon(
            blob(rng, 38 - step * 4, 7, 0.14, MIDDLE + (-1) ** step * 18, 230 + step * 72),
            lighter(STONE, 0.4),
            **FINE,
        )
        for step in range(4)
    ]
    steps = [
        rect(MIDDLE - half, 70, 2 * half, depth, lighter(STONE, 0.5), 8, width=7)
        for half, depth in [(130, 104), (104, 66)]
    ]
    doors = [rect(x, 14, 78, 60, DARK_WOOD, 4, width=8) for x in (222, 300)], [
        circle(x, 46, 7, GOLD) for x in (282, 318)
    ]
    return path_stones, steps, doors, [prop("brazier", rng, x, 140, 0.9) for x in (120, 480)]


def outer_wall(rng, sides, is_entrance):
    def each(draw):
        return [turned(draw(side), quarters=side) for side in sides]

    def opening(side):
        return entrance(rng) if is_entrance and side == 0 else window()

    shrubs = each(
        lambda side: [
            prop(rng.choice(["tree", "fern", "flower"]), rng, x, 108, rng.uniform(0.6, 0.85))
            for x in (90, 170, 440, 520)
            if rng.random() < 0.6
        ]
    )
    edges = each(lambda side: polygon(wobble(rng, box(-26, -26, CELL + 26, OUTER_WALL + 14)), INK))
    stones = each(lambda side: clip(masonry(rng, 0, CELL), to=rect(0, 0, CELL, OUTER_WALL, INK)))
    return not is_entrance and shrubs, edges, stones, each(opening)


def turret():
    """On the north-east corner of its cell, and reaching into the three cells around that."""
    x, y = 100 + CELL - 40, 100 + 40
    eaves = arc_points(x, y, 84, 12)
    facets = [polygon([(x, y), a, b], darker(RED, 0.18)) for a, b in zip(eaves[::2], eaves[1::2])]
    return rough(
        circle(x, y, 100, STONE, width=14),
        polygon(eaves, RED),
        facets,
        polygon(eaves, width=7),
        circle(x, y, 13, GOLD, width=6),
    )


def rug(fill, emblem):
    fringe = [line((x, 168), (x, 432), stroke=CARD, width=7) for x in range(200, 401, 20)]
    weave = rect(186, 186, 228, 228, fill, 8, width=7), rect(206, 206, 188, 188, stroke=GOLD, width=7)
    return rough(fringe, weave), icon(emblem, *CENTRE, 140, GOLD)


def draw(atlas):
    atlas.scale = 0.55

    def add(name, *content, size=CELL):
        atlas.add(name, size, *content, file=f"Maps/Ostrel/{name}")

    for name, look in atlas.table().items():
        add(name, room(random.Random(name), *look))

    rng = random.Random("walls")
    for suffix, sides in WALLS.items():
        if suffix not in ("_ns", "_nesw"):
            add(f"wallentrance{suffix}", outer_wall(rng, sides, True))
        if suffix != "_nw":
            add(f"wallwindow{suffix}", outer_wall(rng, sides, False))

    add("wallwindownesw", outer_wall(rng, WALLS["_nesw"], False))
    add("window", window())
    add("corner", turret(), size=CELL + 200)
    atlas.add("hatching", CELL, rect(0, 0, CELL, CELL, FLOOR), scale=0.05, file="Maps/Ostrel/hatching")

    for name, look in {"rug": (RED, "castle"), "rug_ironman": ("#55585e", "crowned-skull")}.items():
        atlas.add(name, CELL, rug(*look), file=f"Maps/Tavr_tiles_ostrel_{name}")
