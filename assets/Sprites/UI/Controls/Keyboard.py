from bake.art import *
from UI.Controls._glyphs import TURNS, add_all, key_cap, lettering, stroke, turned

# The keyboard has no stick buttons and no menu key of its own: those show the nearest thing it has.
WORDS = {"B": "Esc", "X": "E", "Y": "Q", "L2": "O", "R2": "P", "Start": "Esc", "Menu": "Esc"}
STICKS = ["LS", "RS", "L3", "R3"]


def draw(atlas):
    glyphs = {name: key_cap(lettering(words)) for name, words in WORDS.items()}
    glyphs["A"] = key_cap(stroke((92, 38), (92, 74), (38, 74)), stroke((54, 56), (36, 74), (54, 92)))

    for name, way in {"L1": "Dn", "R1": "Up"}.items():
        glyphs[name] = key_cap(lettering("Pg", size=44, y=41), lettering(way, size=44, y=87))

    arrow = [stroke((64, 94), (64, 36)), stroke((42, 56), (64, 34), (86, 56))]
    glyphs |= {name: key_cap(turned(arrow, turn=turn)) for name, turn in TURNS.items()}

    tips = [turned(polygon([(64, 20), (82, 44), (46, 44)], CARD), turn=turn) for turn in TURNS.values()]
    glyphs |= {name: key_cap(tips) for name in STICKS}
    add_all(atlas, glyphs)
