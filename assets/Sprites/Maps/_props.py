"""Furniture seen from above, so that a room can be turned any way. Each is about 100 across, around (0, 0)."""

from bake.art import *
from Maps._pen import blob

WOOD = "#b98a55"
DARK_WOOD = "#8a6239"
STONE = "#b5ad9d"
IRON = "#77746f"
WATER = "#86bfd2"
LEAF = "#78a24c"
DARK_LEAF = "#4f7a3a"
STRAW = "#dcb968"
ICE = "#bfe2f0"
DEPTH = "#51463c"
PEN = {"stroke": mix(INK, BROWN, 0.5), "width": 6}
FINE = {**PEN, "width": 4}


def spokes(inner, outer, count, **style):
    return [
        line(a, b, **style) for a, b in zip(arc_points(0, 0, inner, count), arc_points(0, 0, outer, count))
    ]


def slats(half, count, **style):
    places = [-half + 2 * half * (index + 1) / (count + 1) for index in range(count)]
    return [line((at, -half), (at, half), **style) for at in places]


def barrel(rng):
    return circle(0, 0, 38, DARK_WOOD, **PEN), circle(0, 0, 27, WOOD, **FINE), slats(23, 2, **FINE)


def crate(rng):
    braces = [line((-26, -26), (26, 26), **FINE), line((26, -26), (-26, 26), **FINE)]
    return rect(-38, -38, 76, 76, WOOD, 4, **PEN), rect(-26, -26, 52, 52, **FINE), braces


def sack(rng):
    return polygon(blob(rng, 38, 12, 0.08), "#d8c08c", **PEN), star(0, 0, 17, 8, STRAW, tips=6, **FINE)


def rocks(rng, fill=STONE):
    return [
        polygon(blob(rng, r, 6, 0.2, x, y), fill, **PEN)
        for x, y, r in [(-12, -8, 30), (26, 14, 19), (-8, 34, 13)]
    ]


def boulder(rng):
    return polygon(blob(rng, 48, 8), STONE, **PEN), line((-20, -18), (0, -4), (-6, 20), **FINE)


def coal(rng):
    return rocks(rng, IRON)


def ore(rng):
    return rocks(rng, GOLD)


def bones(rng):
    def bone(**style):
        ends = [line((x, -6), (x, 6), **style) for x in (-36, 36)]
        return line((-36, 0), (36, 0), **style), ends

    whole = [bone(stroke=PEN["stroke"], width=21), bone(stroke=CARD, width=12)]
    return place(whole, turn=30), place(whole, turn=-45)


def brazier(rng):
    return circle(0, 0, 34, IRON, **PEN), star(0, 0, 28, 15, RED, tips=7), star(0, 0, 16, 9, GOLD, tips=5)


def campfire(rng):
    stones = [polygon(blob(rng, 12, 6, 0.2, x, y), STONE, **FINE) for x, y in arc_points(0, 0, 38, 9)]
    return stones, star(0, 0, 27, 14, RED, tips=7), star(0, 0, 15, 8, GOLD)


def pillar(rng):
    return rect(-36, -36, 72, 72, STONE, 5, **PEN), circle(0, 0, 25, lighter(STONE, 0.5), **FINE)


def post(rng):
    return circle(0, 0, 30, WOOD, **PEN), circle(0, 0, 17, **FINE), circle(0, 0, 4, DARK_WOOD)


def bed(rng):
    frame = rect(-34, -54, 68, 108, CARD, 8, **PEN)
    return (
        frame,
        rect(-34, -16, 68, 70, mix(BLUE, CARD, 0.35), 8, **PEN),
        rect(-22, -44, 44, 20, CARD, 8, **FINE),
    )


def cage(rng):
    return rect(-42, -42, 84, 84, darker(FLOOR, 0.2), 6, **PEN), slats(42, 4, **PEN)


def grate(rng):
    bars = slats(38, 3, stroke=STONE, width=7)
    return rect(-42, -42, 84, 84, DEPTH, 6, **PEN), bars, place(bars, turn=90)


def hatch(rng):
    return (
        rect(-42, -42, 84, 84, DARK_WOOD, 4, **PEN),
        slats(42, 3, **FINE),
        circle(18, 0, 9, stroke=GOLD, width=5),
    )


def table(rng):
    benches = [rect(-38, y, 76, 14, DARK_WOOD, 4, **FINE) for y in (-48, 34)]
    plates = [circle(x, 0, 11, CARD, **FINE) for x in (-26, 26)]
    return benches, rect(-48, -26, 96, 52, WOOD, 6, **PEN), plates, rect(-6, -8, 12, 16, GOLD, 4, **FINE)


def desk(rng):
    return (
        rect(-52, -32, 104, 64, WOOD, 5, **PEN),
        rect(-34, -20, 32, 40, CARD, **FINE),
        circle(24, -6, 8, INK),
    )


def throne(rng):
    return rect(-42, -42, 84, 84, GOLD, 10, **PEN), rect(-26, -20, 52, 62, RED, 8, **FINE)


def rack(rng):
    ropes = [line((x, -44), (x, 44), stroke=STRAW, width=5) for x in (-12, 12)]
    rollers = [rect(-40, y, 80, 16, DARK_WOOD, 8, **FINE) for y in (-56, 40)]
    return rect(-30, -50, 60, 100, WOOD, **PEN), ropes, rollers


def hole(rng):
    return polygon(blob(rng, 46, 10, 0.2), mix(DEPTH, FLOOR, 0.35), **PEN), polygon(blob(rng, 30, 9), DEPTH)


def well(rng):
    return circle(0, 0, 46, STONE, **PEN), spokes(30, 46, 9, **FINE), circle(0, 0, 30, WATER, **PEN)


def puddle(rng):
    return polygon(blob(rng, 44, 14, 0.12), WATER, **FINE), path(
        "M-20 -6q10-10 20 0t20 0", stroke=CARD, width=5
    )


def web(rng):
    thread = {"stroke": BROWN, "width": 3}
    return spokes(0, 52, 8, **thread), [polygon(arc_points(0, 0, r, 8), **thread) for r in (16, 30, 44)]


def mushrooms(rng):
    caps = [(-14, -10, 25), (24, 16, 17), (-12, 30, 12)]
    return [[circle(x, y, r, RED, **FINE), circle(x - r / 4, y - r / 4, r / 4, CARD)] for x, y, r in caps]


def tree(rng, fill=LEAF):
    tufts = arc_points(0, 0, 34, 7)
    return (
        [circle(x, y, 21, fill, **{**PEN, "width": 11}) for x, y in tufts],
        [circle(x, y, 21, fill) for x, y in [(0, 0), *tufts]],
        [circle(x, y, 9, lighter(fill, 0.3)) for x, y in arc_points(0, 0, 20, 3)],
    )


def fern(rng, fill=DARK_LEAF, fronds=6):
    frond = path("M0 0Q20-26 0-54Q-20-26 0 0Z", fill, **FINE)
    return [place(frond, turn=360 * index / fronds) for index in range(fronds)]


def palm(rng):
    return place(fern(rng, LEAF, 7), scale=1.15), [
        circle(x, y, 8, DARK_WOOD, **FINE) for x, y in arc_points(0, 0, 8, 3)
    ]


def flower(rng):
    petals = [circle(x, y, 14, "#e07a6a", **FINE) for x, y in arc_points(0, 0, 19, 5)]
    return place(fern(rng, LEAF, 5), scale=0.85), petals, circle(0, 0, 10, GOLD, **FINE)


def hut(rng):
    return (
        circle(0, 0, 52, STRAW, **PEN),
        spokes(14, 46, 14, stroke=DARK_GOLD, width=3),
        circle(0, 0, 10, DARK_WOOD, **FINE),
    )


def idol(rng):
    return star(0, 0, 50, 36, GOLD, tips=10, **PEN), circle(0, 0, 24, "#58a596", **FINE), circle(0, 0, 9, INK)


def totem(rng):
    wings = path("M-56-10L0-22 56-10 44 16H-44Z", RED, **PEN)
    return wings, circle(0, 0, 27, WOOD, **PEN), circle(0, 0, 12, "#58a596", **FINE)


def cart(rng):
    wheels = [rect(x, y, 14, 26, INK, 4) for x in (-42, 28) for y in (-38, 12)]
    return wheels, rect(-32, -48, 64, 96, IRON, 6, **PEN), place(ore(rng), scale=0.62)


def barrow(rng):
    handles = [line((x, 10), (x * 1.3, 56), stroke=DARK_WOOD, width=9) for x in (-18, 18)]
    return handles, rect(-6, -58, 12, 28, INK, 4), path("M-22-38H22L32 26H-32Z", WOOD, **PEN)


def bucket(rng):
    return circle(0, 0, 29, IRON, **PEN), circle(0, 0, 19, WATER), line((-29, 0), (29, 0), **FINE)


def gear(rng):
    return icon("cog", 0, 0, 100, IRON, stroke=PEN["stroke"], width=3)


def pick(rng):
    return rect(-6, -36, 12, 86, WOOD, 5, **FINE), path("M-46-16Q0-66 46-16Q0-38-46-16Z", IRON, **FINE)


def lantern(rng):
    return (
        circle(0, 0, 52, "#ffe9a0", opacity=0.6),
        polygon(arc_points(0, 0, 24, 6), GOLD, **PEN),
        circle(0, 0, 7, INK),
    )


def rope(rng):
    return circle(0, 0, 37, STRAW, **PEN), circle(0, 0, 25, **FINE), circle(0, 0, 12, DARK_WOOD, **FINE)


def starfish(rng):
    return star(0, 0, 38, 15, "#e2825a", **FINE), [circle(x, y, 3, CARD) for x, y in arc_points(0, 0, 17, 5)]


def shell(rng):
    ribs = [line((0, 26), tip, **FINE) for tip in arc_points(0, 6, 32, 3, start=-35, sweep=70)]
    return path("M0 30L-34 0Q-30-32 0-32T34 0Z", "#f6d3c4", **FINE), ribs


def cannon(rng):
    return rect(-32, -6, 64, 48, WOOD, 5, **PEN), path("M-11-56H11L17 30Q0 50-17 30Z", IRON, **PEN)


def shot(rng):
    return [circle(x, y, 17, IRON, **FINE) for x, y in [*arc_points(0, 0, 20, 3), (0, 0)]]


def helm(rng):
    rim = circle(0, 0, 33, stroke=PEN["stroke"], width=17), circle(0, 0, 33, stroke=WOOD, width=9)
    return spokes(0, 50, 8, stroke=DARK_WOOD, width=9), rim, circle(0, 0, 10, GOLD, **FINE)


def crystals(rng):
    shard = path("M0 4L-14-28 0-54 14-28Z", ICE, stroke="#3f6a8c", width=5)
    return [
        place(shard, turn=72 * index + rng.uniform(-14, 14), scale=rng.uniform(0.7, 1.05))
        for index in range(5)
    ]


def pine(rng):
    return (
        star(0, 0, 54, 36, "#4d7c68", tips=9, **PEN),
        star(0, 0, 33, 20, CARD, tips=7),
        star(0, 0, 13, 8, "#4d7c68"),
    )


def snowflake(rng):
    arm = path("M0 0V-44M-11-36L0-24 11-36", stroke="#7fb0cf", width=6)
    return [place(arm, turn=60 * index) for index in range(6)]


def igloo(rng):
    seam = {"stroke": "#5d86a6", "width": 4}
    return (
        circle(0, 0, 50, WHITE, stroke="#3f6a8c", width=6),
        circle(0, 0, 28, **seam),
        spokes(28, 50, 9, **seam),
    )


def floe(rng):
    return circle(0, 0, 40, "#5b9cc0", stroke="#3f6a8c", width=6), polygon(
        blob(rng, 16, 5, 0.2, 8, -6), WHITE
    )


def sled(rng):
    runners = [line((x, -54), (x, 50), **PEN) for x in (-26, 26)]
    return runners, [rect(-34, y, 68, 17, RED, 4, **FINE) for y in (-34, -10, 14)]


def valve(rng):
    return (
        circle(0, 0, 32, stroke=RED, width=12),
        spokes(0, 30, 5, stroke=RED, width=7),
        circle(0, 0, 10, IRON, **FINE),
    )


def prop(name, rng, x, y, scale=1):
    return place(globals()[name](rng), x=x, y=y, scale=scale, turn=rng.uniform(-25, 25))
