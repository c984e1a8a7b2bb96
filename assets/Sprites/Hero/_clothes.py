"""Garments, drawn about the belly from a line of a table.

`colour` and `trim` are dyes. `cut` is tunic, robe, coat or vest; `pattern` and `front` name an entry below; `belt`,
`cape` and `sleeves` are dyes; `badge` is an icon.
"""

from bake.art import *
from Hero._frame import *

TUNIC = "M-64 -90H64Q84 -10 94 72Q0 86 -94 72Q-84 -10 -64 -90Z"
CUTS = {
    "tunic": TUNIC,
    "vest": TUNIC,
    "robe": "M-64 -90H64Q84 0 106 112Q0 126 -106 112Q-84 0 -64 -90Z",
    "coat": "M-64 -90H64Q84 0 108 96L30 102L0 60L-30 102L-108 96Q-84 0 -64 -90Z",
    "rags": "M-64 -90H64Q84 -10 96 84L66 68L46 92L20 70L-4 92L-28 70L-52 90L-70 68L-96 84Q-84 -10 -64 -90Z",
}


def patterns(trim):
    grid = [(x * 32 + (y % 2) * 16, y * 26) for x in range(-4, 4) for y in range(-3, 5)]
    sparse = [(x * 60 + (y % 2) * 30, y * 42) for x in range(-2, 3) for y in range(-2, 3)]
    return {
        "stripes": [rect(-120, y, 240, 15, trim) for y in range(-64, 120, 32)],
        "mail": [stroke(f"M{x - 11} {y}q11 17 22 0", trim, 4) for x, y in grid],
        "scales": [stroke(f"M{x - 16} {y}q2 22 16 26q14 -4 16 -26", trim, 5) for x, y in grid],
        "quilt": [stroke(f"M{x} -90l200 200M{-x} -90l-200 200", trim, 4) for x in range(-260, 120, 40)],
        "stars": [star(x, y, 13, 5.5, trim, tips=4) for x, y in sparse],
        "spots": [ellipse(x, y, 11, 8, trim) for x, y in sparse],
        "fur": [stroke(f"M{x - 8} {y}l5 13l5 -11l5 11", trim, 4) for x, y in sparse],
        "halves": rect(0, -100, 120, 240, trim),
        "diamonds": [
            polygon([(x, y - 26), (x + 20, y), (x, y + 26), (x - 20, y)], trim)
            for x in range(-120, 121, 40)
            for y in range(-52, 120, 52)
        ],
        "planks": [
            [stroke(f"M{x} -90L{x * 1.4} 120", width=4) for x in (-42, -14, 14, 42)],
            [rect(-120, y, 240, 15, trim, width=4) for y in (-44, 42)],
        ],
        "patches": [rect(18, 36, 38, 30, trim, 3, width=4), rect(-58, -42, 32, 30, trim, 3, width=4)],
        "hem": [rect(-120, 54, 240, 80, trim), stroke("M-120 54H120", width=4)],
    }


def fronts(trim):
    return {
        "buttons": [
            stroke("M0 -80V60", width=4),
            both([circle(18, y, 6.5, trim, width=3) for y in (-48, -22, 4)]),
        ],
        "apron": [
            shape("M-36 -70H36L40 -14L62 0L66 70H-66L-62 0L-40 -14Z", trim, THIN),
            rect(-22, 34, 44, 24, width=4),
        ],
        "tabard": shape("M-42 -84H42V84L0 100L-42 84Z", trim, THIN),
        "sash": cord("M-56 -72L76 44", trim, 18),
        "braces": both(cord("M40 -80L36 24", trim, 9)),
        "collar": merged([(x, -62 - abs(x) * 0.3, 23) for x in range(-66, 67, 33)], trim),
        "scarf": [shape("M26 -60L62 -64L72 4L38 8Z", trim, THIN), cord("M-62 -80Q0 -44 62 -80", trim, 20)],
        "plate": [
            stroke("M0 -70V14M-76 -6Q0 34 76 -6", width=5),
            both(shape("M44 -84Q104 -104 112 -40Q70 -36 44 -84Z", trim, 8)),
        ],
        "lapels": [shape("M-30 -84L0 20L30 -84Z", CARD, 4), both(shape("M28 -84L60 -62L2 22Z", trim, 5))],
    }


def cape(look):
    outline = "M-66 -84H66Q130 10 146 114Q0 134 -146 114Q-130 10 -66 -84Z"
    return "cape" in look and shape(outline, dye(look["cape"]))


def garment(look):
    fill = dye(look["colour"])
    trim = dye(look["trim"]) if "trim" in look else darker(fill, 0.35)
    cut = look.get("cut", "tunic")
    outline = CUTS[cut]

    sleeve = "M62 -62Q98 -48 114 -22" if cut in ("robe", "coat") else "M62 -62Q80 -55 90 -46"
    sleeves = cut not in ("vest", "rags") and both(cord(sleeve, dye(look.get("sleeves", fill)), 32))
    cloth = [
        "pattern" in look and patterns(trim)[look["pattern"]],
        path("M44 -90Q66 0 66 130H130V-90Z", INK, opacity=0.12),
    ]
    belt = "belt" in look and [
        shape("M-84 16Q0 26 84 16L87 38Q0 48 -87 38Z", dye(look["belt"]), 5),
        rect(-14, 18, 28, 28, GOLD, 5, width=5),
    ]
    return [
        sleeves,
        path(outline, fill),
        clip(cloth, to=path(outline, WHITE)),
        path(outline, width=LINE),
        "front" in look and fronts(trim)[look["front"]],
        belt,
        "badge" in look and icon(look["badge"], 0, -22, 62, dye(look.get("badgeColour", "card")), width=3),
    ]


def worn(*content):
    """Clothes lie over the body's layer, so they leave room for the head and the hands."""
    return erase(on_body(content), where=[on_head(SKULL), on_body(hand(WEAPON_HAND), hand(OFF_HAND))])


def outfit(look):
    """A garment and its cape on one layer: the cape also leaves room for the arms and legs."""
    limbs = both(
        cord("M62 -62Q104 -46 126 0", WHITE, 24),
        cord("M34 60V108", WHITE, 22),
        shape("M14 106H56Q84 110 84 134H14Z", WHITE),
    )
    return worn("cape" in look and erase(cape(look), where=limbs), garment(look))
