"""The symbols of battle, shared by card faces, stickers and tokens. Each is drawn on a square of SIZE.

Physical things are red and have corners; magical things are blue and round.
"""

from bake.art import *

SIZE = 128
MIDDLE = (64, 64)
LINE = 6
ICE = "#bfe3f2"
MIST = "#cdbbdc"
PLUM = "#7a4f9a"

HEART = "M64 114C36 92 11 73 11 46C11 15 50 8 64 38C78 8 117 15 117 46C117 73 92 92 64 114Z"
SHIELD = "M64 10Q86 22 110 21C112 68 100 100 64 119C28 100 16 68 18 21Q42 22 64 10Z"


def sword():
    upright = [
        rect(57, 100, 14, 26, BROWN, 3, width=LINE),
        circle(64, 126, 9, GOLD, width=LINE),
        polygon([(64, -12), (82, 12), (79, 92), (49, 92), (46, 12)], RED, width=LINE),
        line((64, 14), (64, 82), width=5, stroke=lighter(RED, 0.55)),
        rect(34, 89, 60, 14, GOLD, 6, width=LINE),
    ]
    return place(upright, turn=45, about=MIDDLE, x=-1, y=1)


def spell():
    comet = (
        "M117 11C111 28 107 34 103 40L114 38C106 62 100 72 93 90A43 43 0 1 1 38 36"
        "C54 30 66 24 82 14L80 26C92 20 102 16 117 11Z"
    )
    return [path(comet, BLUE, width=LINE), star(53, 75, 29, 10, CARD, tips=4)]


def bolt():
    return polygon([(58, 8), (100, 8), (76, 48), (106, 48), (40, 121), (55, 70), (24, 70)], GOLD, width=LINE)


def shield(fill=RED):
    return [path(SHIELD, fill, width=LINE), shield_rim()]


def shield_rim():
    return place(path(SHIELD, stroke=CARD, width=6), scale=0.72, about=(64, 62))


def ward():
    return [
        circle(64, 64, 53, BLUE, width=LINE),
        place(path(SHIELD, CARD), scale=0.64, about=(64, 64), y=2),
        star(64, 63, 22, 7, BLUE, tips=4),
    ]


def any_shield():
    right_half = clip(path(SHIELD, BLUE), to=rect(64, 0, 64, 128, INK))
    return [path(SHIELD, RED), right_half, shield_rim(), line((64, 12), (64, 117), width=4), path(SHIELD, width=LINE)]


def burst(fill, tips, inner):
    return [star(64, 64, 57, inner, fill, tips=tips, width=LINE), star(64, 64, 28, inner / 2, CARD, tips=tips)]


def broken_shield():
    crack = [(70, 0), (54, 40), (74, 60), (54, 86), (66, 128)]
    steel = mix(CARD, INK, 0.22)

    def half(side, turn):
        region = polygon([*crack, (64 + side * 70, 128), (64 + side * 70, 0)], INK)
        piece = [clip(path(SHIELD, steel, width=LINE + 1), to=region), clip(line(*crack, width=7), to=path(SHIELD, INK))]
        return place(piece, x=side * 7, turn=turn, scale=0.86, about=(64, 100), y=-3)

    return [half(-1, -8), half(1, 8)]


def card(fill, mark):
    return place(rect(26, 13, 76, 102, fill, 10, width=LINE), mark, turn=8, about=MIDDLE)


def plain_card():
    return card(CARD, [rect(36, 24, 56, 17, BLUE, 4), rect(36, 48, 56, 55, lighter(BLUE, 0.7), 4), star(64, 76, 19, 8, BLUE)])


def hand(fill, mark):
    behind = [place(rect(36, 22, 58, 82, fill, 8, width=LINE), turn=turn, about=(64, 124)) for turn in (-17, 17)]
    return [behind, rect(33, 20, 62, 90, fill, 8, width=LINE), place(mark, scale=0.5, about=MIDDLE)]


def heart(fill=RED):
    return [path(HEART, fill, width=LINE + 1), path("M27 46Q28 33 40 32", stroke=CARD, width=7)]


def broken_heart():
    return [path(HEART, darker(RED, 0.25), width=LINE + 1), line((64, 38), (53, 58), (73, 72), (58, 90), (64, 110), width=7)]


def recycle():
    arrow = ["M24 60A41 41 0 0 1 88 32", [(108, 54), (102, 15), (73, 47)]]
    one = [
        path(arrow[0], width=17 + 2 * LINE),
        polygon(arrow[1], INK, width=2 * LINE),
        path(arrow[0], stroke=GREEN, width=17),
        polygon(arrow[1], GREEN),
    ]
    return place(one, place(one, turn=180, about=MIDDLE), scale=0.95, about=MIDDLE)


def snowflake(stroke, width):
    arm = [line((64, 64), (64, 16), width=width, stroke=stroke), line((51, 25), (64, 38), (77, 25), width=width, stroke=stroke)]
    return [place(arm, turn=60 * step, about=MIDDLE) for step in range(6)]


def question(fill):
    return [path("M42 44C42 14 88 14 88 43C88 62 64 60 64 82", stroke=fill, width=17), circle(64, 108, 11, fill)]


def coin():
    return [circle(64, 64, 52, GOLD, width=LINE), circle(64, 64, 37, stroke=DARK_GOLD, width=5), star(64, 65, 26, 12, DARK_GOLD)]


def no_attack():
    ring = [circle(64, 64, 50, width=11), line((29, 29), (99, 99), width=11)]
    return [circle(64, 64, 50, CARD), place(sword(), scale=0.74, about=MIDDLE), ring]


def rune():
    stone = polygon([(40, 12), (90, 10), (113, 52), (98, 112), (38, 118), (15, 66)], BLUE, width=LINE)
    mark = path("M64 66C72 62 70 52 61 53C46 55 45 76 61 80C88 85 95 43 66 35C48 31 36 44 34 56", stroke=CARD, width=8)
    return [stone, place(mark, x=3, y=6)]


def symbols():
    return {
        "DmgPhysical": sword(),
        "DmgMagical": spell(),
        "DmgSpecial": [star(64, 64, 57, 42, PLUM, tips=10, width=LINE), icon("death-skull", 64, 64, 56, CARD)],
        "BlockPhysical": shield(),
        "BlockMagical": ward(),
        "BlockAny": any_shield(),
        "HitPhysical": burst(RED, 7, 30),
        "HitMagical": burst(BLUE, 12, 38),
        "HitSpecial": burst(PLUM, 9, 34),
        "Unblockable": broken_shield(),
        "Quick": bolt(),
        "Card": plain_card(),
        "Heart": heart(),
        "LoseHeart": broken_heart(),
        "Recycle": recycle(),
        "Confuse": [circle(64, 64, 53, PLUM, width=LINE), place(question(CARD), scale=0.72, about=(64, 62))],
        "ConfuseHand": hand(PLUM, question(CARD)),
        "Freeze": [snowflake(INK, 19), snowflake(ICE, 9)],
        "FreezeHand": hand(ICE, snowflake(BLUE, 10)),
        "FreeseCard": card(ICE, place(snowflake(BLUE, 10), scale=0.58, about=MIDDLE)),
        "Coin": coin(),
        "NoDamage": no_attack(),
        "Favour": rune(),
    }
