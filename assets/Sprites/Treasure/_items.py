"""Every item's picture, from its line of _looks.yaml."""

from bake.art import *
from Hero._clothes import cape, garment
from Hero._frame import both, cord, dye, shape, stroke
from Hero._hats import hat
from Hero._print import printed

SIZE = 320
SHAPE = 256
CHEST_FRAMES = 4


def fork(fill):
    tines = "M-8 140L-7 -10Q-36 -20 -36 -56V-140H-22V-62H-7V-140H7V-62H22V-140H36V-56Q36 -20 7 -10L8 140Z"
    return place(shape(tines, fill, 7), rect(-15, 40, 30, 104, dye("bone"), 13, width=7), turn=45)


def rolling_pin(fill):
    barrel = [rect(-32, -86, 64, 172, lighter(fill, 0.3), 14, width=7), stroke("M-14 -62V30", CARD, 7)]
    return place(rect(-12, -146, 24, 292, darker(fill), 12, width=7), barrel, turn=45)


def stool(fill):
    legs = [
        cord("M0 -50V76", darker(fill), 20),
        cord("M-72 44H72", darker(fill), 10),
        both(cord("M54 -50L90 104", fill, 20)),
    ]
    seat = [
        shape("M-108 -76V-52Q0 6 108 -52V-76Z", darker(fill, 0.15), 8),
        ellipse(0, -76, 108, 34, lighter(fill, 0.2), width=8),
    ]
    return [legs, seat]


def sledge(fill):
    head = [rect(-68, -116, 136, 72, fill, 10, width=7), stroke("M-50 -98H14", lighter(fill, 0.5), 8)]
    return place(rect(-12, -128, 24, 274, dye("wood"), 10, width=7), head, turn=45)


DRAWINGS = {"fork": fork, "sledge": sledge, "rollingPin": rolling_pin, "stool": stool}


def chest(look, opened=0.0):
    fill, trim = dye(look["colour"]), dye(look["trim"])
    lid = [
        shape("M-108 0Q-112 -78 -60 -80H60Q112 -78 108 0Z", lighter(fill, 0.15), 8),
        both(rect(52, -80, 24, 80, trim, width=6)),
    ]
    hoard = [circle(x, -4 - 14 * (x % 60 == 0), 22, dye("yellow"), width=5) for x in (-60, 0, 60, -30, 30)]
    box = [
        rect(-108, 0, 216, 98, fill, 8, width=8),
        stroke("M-104 50H104", width=4),
        both(rect(52, 0, 24, 98, trim, width=6)),
    ]
    lock = [rect(-20, -12, 40, 48, GOLD, 8, width=6), stroke("M0 6V20", width=8)]
    return [opened and hoard, place(lid, y=-44 * opened, turn=-9 * opened, about=(-108, 0)), box, lock]


def thing(look, width=5):
    """Anything that is held or picked up, `SHAPE` across and centred on the origin."""
    if "chest" in look:
        return chest(look)
    if "drawing" in look:
        return DRAWINGS[look["drawing"]](dye(look["colour"]))
    return printed(look["icon"], SHAPE, look["colour"], width, turn=look.get("turn", 0))


def picture(slot, look):
    if slot == "Head":
        block = [
            rect(-66, 92, 132, 44, dye("wood"), 14, width=10),
            ellipse(0, 0, 118, 108, dye("linen"), width=10),
        ]
        return place(block, hat(look), y=32, scale=0.7)
    if slot == "Body":
        neck = shape("M-34 -90Q0 -56 34 -90Z", darker(dye(look["colour"]), 0.6), 6)
        return place(cape(look), garment(look), neck, y=-6, scale=0.9 if "cape" in look else 1)
    return thing(look)


def centred(*content):
    return place(content, x=SIZE / 2, y=SIZE / 2)


def every_item(atlas):
    for slot, looks in atlas.table("Sprites/Treasure/_looks.yaml").items():
        for name, look in looks.items():
            yield name.capitalize(), slot, look
