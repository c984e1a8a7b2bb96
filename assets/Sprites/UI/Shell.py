"""What stands round every screen: the frame, the banner, the cursor, and the marks of the options."""

from bake.art import *

IRON = "#6f767c"


def scroll():
    sheet = rect(50, 30, 380, 126, CARD, width=7)

    def roll(x):
        return [
            rect(x - 9, 6, 18, 172, BROWN, 9, width=6),
            rect(x - 26, 22, 52, 142, PAPER, 14, width=7),
            line((x + 11, 40), (x + 11, 146), stroke=FLOOR, width=7),
        ]

    return shadow(rough(sheet, roll(42), roll(438), amount=4))


def corner():
    fold = path("M-8 -8H84Q30 24 -8 84Z", BROWN)
    return rough(fold, star(22, 22, 15, 5, PAPER, tips=4), path("M104 9Q40 36 9 104", stroke=BROWN, width=4), amount=3)


def iron_corner():
    bracket = polygon([(-8, -8), (102, -8), (102, 14), (88, 30), (46, 30), (30, 46), (30, 88), (14, 102), (-8, 102)], IRON, width=5)
    rivets = [circle(x, y, 6, CARD, width=3) for x, y in ((19, 19), (76, 14), (14, 76))]
    return rough(bracket, rivets, amount=2)


def base():
    edge = path("M-20 14Q40 10 100 14T220 14T340 14T460 14T580 14", stroke=BROWN, width=5)
    board = rect(-20, 14, 520, 60, FLOOR)
    return board, hatching(board, spacing=14.142, width=2, stroke=mix(FLOOR, BROWN, 0.3)), edge


def speaker(*extra):
    return rough(polygon([(14, 48), (36, 48), (64, 22), (64, 106), (36, 80), (14, 80)], WHITE, stroke=WHITE), extra, amount=3)


def draw(atlas):
    atlas.add("scroll", (480, 190), scroll(), border=(90, 0, 90, 0))
    atlas.add("corner", 110, corner())
    atlas.add("ironCorner", 110, iron_corner())
    atlas.add("base", (480, 64), base(), trim=False)
    atlas.add("post", (16, 240), rough(line((8, 6), (8, 234), width=5, stroke=WHITE), amount=4), border=(0, 12, 0, 12))

    arrow = polygon([(4, 3), (4, 31), (11, 25), (17, 37), (23, 34), (17, 23), (27, 22)], RED, width=2.5)
    atlas.add("cursor", 42, cut_edge(place(arrow, x=1, y=1), width=2), pivot=(0.1, 0.92), trim=False)

    waves = [path(arc, stroke=WHITE, width=10) for arc in ("M82 48Q94 64 82 80", "M98 32Q122 64 98 96")]
    cross = [line((84, y), (116, 128 - y), stroke=WHITE, width=10) for y in (48, 80)]
    atlas.add("sound", 128, speaker(waves))
    atlas.add("muted", 128, speaker(cross))
    atlas.add("quill", 128, icon("quill-ink", 64, 64, 120, WHITE))

    atlas.add("ledger", 300, figure(icon("open-book", 150, 150, 250, RED), edge=9), scale=0.75)
    atlas.add("blank", 300, rough(icon("quill-ink", 150, 150, 210, mix(CARD, BROWN, 0.4)), amount=3), scale=0.75)
