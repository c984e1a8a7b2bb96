"""Every monster's picture, from its line of _looks.yaml."""

from bake.art import *
from Hero._body import body, expressions
from Hero._clothes import cape, garment, worn
from Hero._faces import accessories, facial_hair
from Hero._frame import WEAPON_HAND, both, cord, dye, hand, on_body, on_head, shape, stroke
from Hero._hair import hair
from Hero._hats import hat
from Hero._print import printed

SIZE = 500
SHAPE = 410


def snowman(look):
    snow = lighter(dye("ice"), 0.6)
    return [
        both(cord("M96 70L176 10M146 32L184 46", dye("leather"), 7)),
        ellipse(0, 112, 124, 98, snow, width=10),
        [circle(0, y, 11, GOLD, width=5) for y in (92, 130, 168)],
        circle(0, -34, 84, snow, width=10),
        both(shape("M0 52L48 30V74Z", dye(look["trim"]), 7), circle(32, -52, 9, INK)),
        both(stroke("M14 -62L50 -78", width=9)) if "cross" in look else circle(32, -52, 23, stroke=DARK_GOLD),
        [circle(x, y, 5, INK) for x, y in arc_points(0, -40, 58, 5, 140, 80)],
        shape("M-4 -38L-84 -14L2 -12Z", dye("orange"), 6),
        place(hat(look), y=-52, scale=0.72),
    ]


def person(look):
    """Somebody made of the heroes' own parts."""
    fill = dye(look["hairColour"])
    held = place(printed(look["holds"], 230, look["metal"], 8, turn=look.get("turn", -20)), x=166, y=-76)
    pieces = [
        on_body(cape(look["clothes"])),
        body(dye(look["skin"])),
        worn(garment(look["clothes"])),
        on_head(expressions()["angry"]),
        "hair" in look and hair(look["hair"], fill),
        on_head("beard" in look and facial_hair(fill)[look["beard"]]),
        on_head("misc" in look and accessories()[look["misc"]], hat(look["head"])),
        on_body(held, hand(WEAPON_HAND, dye(look["skin"]))),
    ]
    return place(place(pieces, x=-320, y=-296), scale=0.8)


DRAWINGS = {"snowman": snowman, "person": person}


def picture(look):
    if "drawing" in look:
        return DRAWINGS[look["drawing"]](look)

    pieces = [printed(look["icon"], SHAPE, look["colour"], 7)]
    if "wears" in look:
        name, colour, x, y, size = look["wears"]
        unit = SHAPE / 100
        pieces.append(place(printed(name, size * unit, colour, 7), x=(x - 50) * unit, y=(y - 50) * unit))
    return pieces


def every_monster(atlas):
    """Each monster's sprite name, picture and region: a quest meets the monsters of one region, so that each
    region's go on pages of their own."""
    regions = {
        monster: entry["region"]
        for entry in atlas.table("Data/Monsters/RegionalMonsterList.yaml")["regionalMonsterData"]
        for monster in entry["monsterDataList"]
    }
    shapes = {}
    for name, look in atlas.table("Sprites/Monsters/_looks.yaml").items():
        # No two monsters share a shape; the drawn ones differ by what they wear and hold.
        if "icon" in look and shapes.setdefault(look["icon"], name) != name:
            raise ValueError(f"{name} has the shape of {shapes[look['icon']]}: {look['icon']}")
        if name not in regions:
            raise ValueError(f"{name} is in no region's list of monsters")
        yield name.capitalize(), place(picture(look), x=SIZE / 2, y=SIZE / 2), regions[name]
