"""Facial hair and accessories. Which numbers are dyed, and which lie on top, is fixed by HeroData."""

from bake.art import *
from Hero._frame import *

DYED = (2, 3, 4, 5, 9, 10, 11, 12)
JAW = "M-118 22Q-100 60 -50 58Q0 40 50 58Q100 60 118 22"
MOUTH = ellipse(0, 74, 33, 20, WHITE)


def beard(chin, fill):
    return [erase(shape(JAW + chin + "Z", fill, 8), where=MOUTH), ellipse(0, 74, 33, 20, width=4)]


def facial_hair(fill):
    stubble = [
        circle(x, y, 2.6, INK) for radius in (88, 100) for x, y in arc_points(0, 0, radius, 11, 130, 100)
    ]
    return {
        1: group(stubble, opacity=0.5),
        2: beard("Q128 130 0 146Q-128 130 -118 22", fill),
        3: [
            beard("Q116 120 0 196Q-116 120 -118 22", fill),
            stroke("M-20 116L-10 150M22 114L14 140", darker(fill)),
        ],
        4: shape("M-20 96Q0 102 20 96Q18 126 0 138Q-18 126 -20 96Z", fill, THIN),
        5: both(shape("M116 0Q122 70 70 88Q56 66 84 54Q100 34 100 0Z", fill, THIN)),
        6: both(stroke("M6 52Q22 48 38 55", width=5)),
        7: stroke("M-10 102L-14 122M2 104V126M13 102L19 120", width=4),
        8: both(stroke("M5 52Q40 62 58 50Q66 38 54 38", width=5)),
        9: erase(
            shape("M-118 20Q-104 124 0 124Q104 124 118 20Q90 98 0 98Q-90 98 -118 20Z", fill, THIN),
            where=MOUTH,
        ),
        10: both(shape("M0 46Q26 36 44 52Q62 60 76 42Q74 78 38 70Q12 68 0 56Z", fill, THIN)),
        11: shape("M-52 76Q-46 42 0 46Q46 42 52 76L32 68L18 74L0 66L-18 74L-32 68Z", fill, THIN),
        12: [
            both(ellipse(34, 146, 18, 26, fill, width=7), rect(21, 160, 26, 11, GOLD, 4, width=4)),
            beard("Q120 124 0 132Q-120 124 -118 22", fill),
        ],
    }


def accessories():
    def spectacles(lens):
        return [both(lens, stroke("M74 10L116 2")), stroke("M-16 12Q0 2 16 12")]

    petals = [circle(x, y, 12, CARD, width=4) for x, y in arc_points(-104, -22, 16, 5)]
    plaster = [
        rect(-24, -9, 48, 18, dye("linen"), 7, width=4),
        rect(-7, -6, 14, 12, darker(dye("linen"), 0.15)),
    ]
    return {
        1: both([circle(x, y, 3.4, "#7a4326") for x, y in ((64, 44), (78, 38), (86, 50), (72, 54))]),
        2: spectacles(circle(45, 16, 29, width=THIN)),
        3: [petals, circle(-104, -22, 9, GOLD, width=4)],
        4: [
            stroke("M-116 -22L24 0M60 2L116 -14"),
            shape("M22 -2H68Q70 38 45 38Q20 38 22 -2Z", dye("coal"), THIN),
        ],
        5: [cord("M140 -30L104 6", GOLD, 8), stroke("M104 6L100 11", width=7)],
        6: [circle(45, 16, 28, stroke=DARK_GOLD, width=7), stroke("M70 32Q96 70 84 104", DARK_GOLD, 4)],
        7: both(circle(124, 52, 14, width=12), circle(124, 52, 14, stroke=GOLD, width=5)),
        8: place(plaster, x=-76, y=50, turn=-24),
        9: stroke("M66 34L92 66M68 52L82 42M76 62L90 52", dye("wine"), 4),
        10: circle(50, 72, 5, INK),
        11: both(stroke("M62 44L98 38M66 58L96 54", BLUE, 8)),
        12: spectacles(rect(16, -6, 60, 44, radius=10, stroke=RED, width=7)),
        13: place(plaster, y=34, turn=6),
        14: [
            stroke("M22 70L86 52", DARK_GOLD, 5),
            place(ellipse(0, 0, 18, 7, GOLD, width=3), x=98, y=48, turn=-18),
        ],
        15: star(-76, 48, 15, 7, GOLD, width=3),
        16: [ellipse(-72, 56, 20, 9, INK, opacity=0.25), ellipse(70, 36, 13, 6, INK, opacity=0.25)],
    }
