"""What the button glyphs are made of. Every atlas has the same logical names, whatever its buttons are called."""

from bake.art import *

SIZE = 128
MIDDLE = SIZE / 2
TURNS = {"DUp": 0, "DRight": 90, "DDown": 180, "DLeft": 270}


def lettering(words, room=88, size=72, y=MIDDLE):
    return text(words, MIDDLE, y, min(size, room / (0.6 * len(words))), CARD)


def stroke(*points):
    return line(*points, width=9, stroke=CARD)


def key_cap(*content):
    return [rect(8, 8, 112, 112, INK, radius=24), content]


def disc(*content, fill=INK):
    return [circle(MIDDLE, MIDDLE, 54, fill, width=8), content]


def turned(*content, turn):
    return place(content, turn=turn, about=(MIDDLE, MIDDLE))


def shoulder(words):
    return [path("M6 94V62Q6 32 40 32H88Q122 32 122 62V94Z", INK, width=4), lettering(words, size=54, y=65)]


def trigger(words):
    return [path("M16 116V58Q16 10 64 10Q112 10 112 58V116Z", INK, width=4), lettering(words, 76, 54, 72)]


def stick(words):
    return disc(circle(MIDDLE, MIDDLE, 45, stroke=CARD, width=4), lettering(words, 64, 56))


def cross_pad(turn):
    cross = path("M44 8H84V44H120V84H84V120H44V84H8V44H44Z", CARD, width=8)
    return turned(cross, polygon([(44, 8), (84, 8), (84, 44), (64, 64), (44, 44)], INK), turn=turn)


def pair(left, right):
    return [place(left, x=0, y=0, scale=0.56), place(right, x=56, y=56, scale=0.56)]


def gamepad(faces, shoulders, triggers, start=None, menu=None):
    glyphs = dict(zip("ABXY", faces)) | {name: cross_pad(turn) for name, turn in TURNS.items()}

    for side, upper, lower in zip("LR", shoulders, triggers):
        glyphs[f"{side}1"] = shoulder(upper)
        glyphs[f"{side}2"] = trigger(lower)
        glyphs[f"{side}3"] = stick(f"{side}3")
        glyphs[f"{side}S"] = stick(side)

    glyphs["Start"] = disc(start or polygon([(48, 36), (94, 64), (48, 92)], CARD))
    glyphs["Menu"] = disc(menu or [stroke((40, y), (88, y)) for y in (44, 64, 84)])
    return glyphs


def lettered_faces(colours=(INK,) * 4):
    return [disc(lettering(letter), fill=fill) for letter, fill in zip("ABXY", colours)]


def add_all(atlas, glyphs):
    glyphs = glyphs | {
        "L1R1": pair(glyphs["L1"], glyphs["R1"]),
        "L2R2": pair(glyphs["L2"], glyphs["R2"]),
        "blank": key_cap(),
    }

    atlas.scale = 0.625
    for name, glyph in glyphs.items():
        atlas.add(name, SIZE, rough(glyph, amount=2))
