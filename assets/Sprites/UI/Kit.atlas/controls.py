"""Panels and the parts of controls. They are card-coloured or white, so that an Image's colour dyes them."""

from bake.art import *

# The room left around a shape for its shadow.
MARGIN = 12
OUTLINE = 7

# An edge can repeat but not shorten without looking frayed, so each frame is drawn about as small as it is used.
PANEL = (300, 200)
CONTROL = (220, 130)
STRIP = (180, 100)


def inked(*shapes, seed=0):
    return rough(shapes, amount=5.5, frequency=0.036, seed=seed)


def raised(*shapes, seed=0):
    return shadow(inked(shapes, seed=seed), x=2, y=5, softness=2.5, opacity=0.4)


def box(size, fill, radius, margin=MARGIN, **style):
    return rect(margin, margin, size[0] - 2 * margin, size[1] - 2 * margin, fill, radius, **style)


def draw_frames(atlas):
    atlas.add("panel", PANEL, raised(box(PANEL, CARD, 20, width=OUTLINE), seed=3), border=48)
    atlas.add("button", CONTROL, raised(box(CONTROL, CARD, 18, width=OUTLINE), seed=8), border=40)
    atlas.add(
        "well",
        CONTROL,
        inked(box(CONTROL, mix(PAPER, CARD, 0.3), 14, width=5, stroke=BROWN), seed=5),
        border=36,
    )
    atlas.add("plate", STRIP, inked(box(STRIP, WHITE, 14, margin=4), seed=2), border=28)
    atlas.add(
        "outline", STRIP, inked(box(STRIP, "none", 20, margin=8, width=9, stroke=WHITE), seed=4), border=40
    )

    dashes = box((300, 300), "none", 22, margin=8, width=8, stroke=WHITE, stroke_dasharray="26 19.8")
    atlas.add("dashed", 300, inked(dashes), trim=False)

    atlas.add(
        "track", (240, 40), inked(rect(5, 5, 230, 30, CARD, 15, width=6), seed=6), border=(24, 0, 24, 0)
    )
    atlas.add("bar", (28, 200), inked(rect(4, 4, 20, 192, WHITE, 10), seed=7), border=(0, 18, 0, 18))
    atlas.add("rule", (240, 16), inked(line((6, 8), (234, 8), width=5, stroke=WHITE)), border=(12, 0, 12, 0))


def draw_discs(atlas):
    atlas.add("roundButton", 160, raised(circle(80, 80, 68, CARD, width=OUTLINE), seed=1), trim=False)
    atlas.add("knob", 96, raised(circle(48, 48, 36, CARD, width=OUTLINE), seed=9), trim=False)
    # Points up; a tutorial bubble turns it towards what it speaks of.
    atlas.add("pointer", 128, raised(polygon([(64, 14), (114, 110), (14, 110)], CARD, width=OUTLINE), seed=12), pivot=(0.5, 0.9))
    atlas.add("checkbox", 96, raised(box((96, 96), CARD, 12, width=OUTLINE), seed=11), trim=False)
    atlas.add("disc", 160, inked(circle(80, 80, 76, WHITE), seed=1))
    atlas.add("glow", 256, blur(circle(128, 128, 70, WHITE), softness=24), scale=0.5)


def draw_marks(atlas):
    def pen(*points):
        return line(*points, width=15, stroke=WHITE)

    arrow = [pen((20, 64), (104, 64)), pen((72, 30), (106, 64), (72, 98))]
    chevron = pen((48, 26), (86, 64), (48, 102))
    marks = {
        "tick": pen((22, 68), (52, 98), (108, 26)),
        "cross": [pen((28, 28), (100, 100)), pen((100, 28), (28, 100))],
        "plus": [pen((64, 22), (64, 106)), pen((22, 64), (106, 64))],
        "minus": pen((22, 64), (106, 64)),
        "spark": star(64, 64, 60, 18, WHITE, tips=4),
        "cog": icon("cog", 64, 64, 120, WHITE),
    }
    for index, side in enumerate(["Right", "Down", "Left", "Up"]):
        marks[f"arrow{side}"] = place(arrow, turn=90 * index, about=(64, 64))
        marks[f"chevron{side}"] = place(chevron, turn=90 * index, about=(64, 64))

    for name, mark in marks.items():
        atlas.add(name, 128, rough(mark, amount=3))


def draw(atlas):
    draw_frames(atlas)
    draw_discs(atlas)
    draw_marks(atlas)

    atlas.add("paper", 288, squared_paper(288, 4, PAPER))
