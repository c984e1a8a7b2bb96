"""What is printed or stuck on a card: the symbols of battle, stickers, badges, hearts and stars."""

from bake.art import *
from Cards._symbols import HEART, LINE, MIDDLE, SIZE, symbols

STICKERS = {
    "all-block": "BlockAny",
    "physical-block": "BlockPhysical",
    "magic-block": "BlockMagical",
    "physical-att": "DmgPhysical",
    "magic-att": "DmgMagical",
    "quick": "Quick",
    "unblockable": "Unblockable",
    "health": "Heart",
    "no-attack": "NoDamage",
    "favour": "Favour",
    "freeze": "Freeze",
    "steal-gold": "Coin",
}
SLOTS = {"head": "barbute", "body": "leather-vest", "weapon": "gladius", "offhand": "round-shield"}
TYPES = {"dread": "death-skull", "hope": "cut-diamond", "seek": "compass"}


def small(*content):
    return rough(content, amount=2.2)


def sticker(symbol):
    seal = star(62, 64, 56, 49, lighter(GOLD, 0.55), tips=14, width=5)
    plus = [
        circle(101, 27, 21, GREEN, width=5),
        line((101, 17), (101, 37), width=7, stroke=CARD),
        line((91, 27), (111, 27), width=7, stroke=CARD),
    ]
    return [shadow(seal, x=1, y=3, softness=1.5), place(symbol, scale=0.64, about=MIDDLE, x=-3, y=2), plus]


def draw(atlas):
    drawn = symbols()
    for name, symbol in drawn.items():
        atlas.add(name, SIZE, small(symbol))

    for name, symbol in STICKERS.items():
        atlas.add(f"Sticker-{name}-1", SIZE, sticker(drawn[symbol]), scale=0.75)

    for slot, shape in SLOTS.items():
        plate = small(rect(3, 3, 98, 50, INK, 14))
        atlas.add(f"Card_level_{slot}", (104, 56), plate, icon(shape, 31, 28, 40, CARD), trim=False)

    for name, width in {"tag": 80, "badge": 260}.items():
        atlas.add(name, (width, 56), small(rect(3, 3, width - 6, 50, INK, 14)), border=(18, 0, 18, 0))

    for kind, shape in TYPES.items():
        atlas.add(f"type_{kind}", 64, icon(shape, 32, 32, 62, CARD))

    atlas.add("heart_empty", SIZE, small(path(HEART, CARD, width=LINE + 1)))
    atlas.add("tier_star", 64, small(star(32, 34, 28, 14, GOLD, width=5)))
