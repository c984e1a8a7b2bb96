from bake.art import *
from UI.Controls._glyphs import add_all, disc, gamepad, stroke


def draw(atlas):
    outline = {"stroke": CARD, "width": 9}
    marks = [
        [stroke((42, 42), (86, 86)), stroke((86, 42), (42, 86))],
        circle(64, 64, 27, **outline),
        rect(40, 40, 48, 48, **outline),
        polygon([(64, 34), (92, 83), (36, 83)], **outline),
    ]
    add_all(atlas, gamepad([disc(mark) for mark in marks], ["L1", "R1"], ["L2", "R2"]))
