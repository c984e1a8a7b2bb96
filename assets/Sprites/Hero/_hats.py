"""Headgear, drawn about the centre of the head from a line of a table: `hat` names a shape, dyed `colour` and `trim`."""

from bake.art import *
from Hero._frame import *

DOME = "M-130 -40C-134 -170 134 -170 130 -40Q0 -66 -130 -40Z"
BAND = "M-132 -62Q0 -88 132 -62L130 -34Q0 -60 -130 -34Z"
FACE = "M-98 20Q-100 -56 0 -56Q100 -56 98 20Q92 104 0 106Q-92 104 -98 20Z"
HOOD = (
    "M0 -140C110 -140 152 -60 146 30Q140 110 70 128Q0 142 -70 128Q-140 110 -146 30C-152 -60 -110 -140 0 -140Z"
)


def shapes(fill, trim):
    dome = [shape(DOME, fill), stroke("M-84 -96Q-64 -118 -32 -124", lighter(fill, 0.45), 9)]
    band = shape(BAND, trim, 8)
    rivets = [circle(x, -61 + x * x / 1300, 4, INK) for x in range(-100, 101, 40)]
    brim = shape("M-186 -46Q-150 -90 0 -92Q150 -90 186 -46Q150 -34 0 -52Q-150 -34 -186 -46Z", fill)
    feather = [
        shape("M60 -96Q80 -190 176 -190Q160 -110 60 -96Z", trim, 8),
        stroke("M70 -102L146 -166", width=4),
    ]
    hood = [path(HOOD + FACE, fill, width=LINE, fill_rule="evenodd")]
    strip = cord("M-122 -42Q0 -78 122 -42", fill, 17)
    links = [
        stroke(f"M{x - 9} {y}q9 14 18 0", trim, 4)
        for radius in (112, 130)
        for x, y in arc_points(0, -6, radius, 22)
    ]
    flame = shape("M0 -216Q22 -186 0 -178Q-22 -186 0 -216Z", dye("orange"), 5)
    return {
        "helm": [dome, band, rivets, shape("M-10 -60H10L8 10H-8Z", trim, THIN)],
        "horns": [
            both(shape("M104 -110Q160 -116 158 -186Q216 -96 124 -64Z", dye("bone"))),
            dome,
            band,
            rivets,
        ],
        "wings": [
            both(
                shape(
                    "M116 -70Q124 -160 196 -176Q196 -146 178 -136Q192 -112 166 -102Q168 -72 116 -70Z", CARD, 8
                )
            ),
            dome,
            band,
        ],
        "plume": [
            shape("M-6 -130Q-20 -214 60 -208Q112 -200 118 -150Q60 -184 18 -130Z", trim, 8),
            dome,
            both(shape("M130 -48L134 44L102 56L100 -50Z", fill, 8)),
            shape(BAND, darker(fill, 0.15), 8),
            rivets,
        ],
        "pot": [
            cord("M120 -78L200 -96", trim, 14),
            shape("M-124 -50L-112 -146Q0 -162 112 -146L124 -50Z", fill),
            rect(-140, -64, 280, 24, fill, 12, width=LINE),
            stroke("M-86 -128L-90 -86", lighter(fill, 0.5), 10),
        ],
        "bucket": [
            shape("M-128 -42L-92 -176H92L128 -42Q0 -62 -128 -42Z", fill),
            stroke("M-102 -140H102M-118 -82H118", trim, 9),
            stroke("M-126 -56Q-170 40 -110 84", width=7),
        ],
        "colander": [
            both(circle(146, -56, 15, width=9)),
            dome,
            band,
            [
                circle(x, y, 5, INK)
                for y, reach in ((-92, 90), (-114, 60))
                for x in range(-reach, reach + 1, 30)
            ],
        ],
        "candle": [
            rect(-15, -178, 30, 56, CARD, 5, width=8),
            flame,
            dome,
            shape("M-156 -38Q0 -92 156 -38Q0 -56 -156 -38Z", trim),
        ],
        "lamp": [
            dome,
            shape("M-156 -38Q0 -92 156 -38Q0 -56 -156 -38Z", fill),
            circle(0, -104, 28, trim, width=8),
            circle(0, -104, 13, CARD),
        ],
        "pointed": [
            shape("M-106 -76Q-60 -150 -10 -206Q50 -226 104 -178Q56 -184 52 -164Q70 -120 106 -76Z", fill),
            star(-4, -150, 20, 9, trim),
            shape("M-92 -104Q0 -122 90 -104L106 -76H-106Z", trim, THIN),
            brim,
        ],
        "dunce": [
            shape("M-84 -84L14 -216L90 -80Q0 -62 -84 -84Z", fill),
            stroke("M-50 -122Q6 -108 62 -122M-20 -164Q12 -156 40 -164", trim, 11),
        ],
        "brimmed": [
            shape("M-104 -76Q-104 -164 0 -160Q104 -164 104 -76Z", fill),
            shape("M-102 -108Q0 -124 102 -108L104 -76H-104Z", trim, THIN),
            brim,
        ],
        "cavalier": place(
            feather, shape("M-104 -76Q-100 -152 0 -150Q100 -152 104 -76Z", fill), brim, turn=-6
        ),
        "top": [
            shape("M-88 -80L-100 -200Q0 -216 100 -200L88 -80Z", fill),
            shape("M-91 -118H91L88 -84H-88Z", trim, THIN),
            place(brim, scale=0.84, y=-12),
        ],
        "tricorn": [
            shape(
                "M-180 -70Q-130 -96 -96 -146Q0 -196 96 -146Q130 -96 180 -70Q90 -64 0 -38Q-90 -64 -180 -70Z",
                fill,
            ),
            stroke("M-150 -78Q-80 -78 0 -54Q80 -78 150 -78", trim, 7),
            icon("skull-crossed-bones", 0, -118, 62, CARD),
        ],
        "archer": [
            feather,
            shape("M-150 -44Q-70 -170 20 -156Q100 -140 134 -44Q0 -72 -150 -44Z", fill),
            shape("M-160 -42Q20 -84 128 -96L136 -40Q0 -64 -160 -42Z", darker(fill, 0.2), 8),
        ],
        "beret": [
            stroke("M6 -146L12 -168", width=12),
            shape("M-112 -62Q-176 -100 -90 -136Q30 -166 128 -116Q156 -84 108 -66Q0 -86 -112 -62Z", fill),
        ],
        "cap": [
            shape("M-130 -52Q-150 -140 0 -142Q150 -140 130 -52Z", fill),
            shape("M-126 -56Q0 -92 126 -56Q60 -30 -20 -44Q-90 -30 -126 -56Z", trim, 8),
            circle(0, -144, 10, trim, width=THIN),
        ],
        "bobble": [
            merged([(x, y, 16) for x, y in arc_points(0, -162, 15, 6)], trim),
            dome,
            band,
            stroke("M-96 -96l24 -14l24 12l24 -16l24 14l24 -14l24 16l24 -12l24 14", trim, 7),
        ],
        "sailor": [
            shape("M-100 -70Q-96 -152 0 -150Q96 -152 100 -70Z", fill),
            shape("M-140 -104Q0 -126 140 -104L120 -50Q0 -72 -120 -50Z", fill),
            stroke("M-124 -82Q0 -104 124 -82", trim, 9),
        ],
        "scholar": [
            shape("M-112 -54L-104 -124H104L112 -54Q0 -78 -112 -54Z", fill),
            shape("M0 -174L172 -134L0 -98L-172 -134Z", fill),
            cord("M0 -136L140 -124V-64", trim, 5),
            ellipse(140, -52, 11, 18, trim, width=5),
        ],
        "turban": [
            shape("M-132 -38C-180 -190 180 -190 132 -38Q60 -50 0 -76Q-60 -50 -132 -38Z", fill),
            both(stroke("M0 -76Q50 -130 112 -120M30 -68Q80 -96 134 -84", width=5)),
            ellipse(0, -96, 17, 22, trim, width=THIN),
        ],
        "kerchief": [
            shape("M-124 -48L-184 -60L-166 -26L-184 14L-140 0Z", fill, 8),
            shape(DOME, fill),
            [
                circle(x, y, 8, trim)
                for x, y in ((-84, -76), (-44, -110), (-14, -78), (24, -116), (52, -80), (96, -78))
            ],
        ],
        "crown": [
            shape("M-100 -66L-120 -166L-60 -120L0 -186L60 -120L120 -166L100 -66Q0 -86 -100 -66Z", fill),
            [circle(x, -98 - (x == 0) * 8, 12, trim, width=5) for x in (-62, 0, 62)],
        ],
        "icicles": [
            [
                shape(f"M{x - 20} -70L{x * 1.25} {-196 + abs(x) * 0.7}L{x + 20} -70Z", fill, 7)
                for x in (-88, 88, -46, 46, 0)
            ],
            band,
        ],
        "band": [shape("M-120 -44L-172 -30L-160 2Z", fill, 7), strip],
        "sparkles": [
            strip,
            star(0, -68, 32, 14, trim, width=5),
            both(star(70, -56, 15, 6, CARD, tips=4, width=3), star(136, -106, 20, 7, trim, tips=4, width=4)),
        ],
        "goggles": [
            strip,
            both(circle(42, -72, 34, trim, width=8), circle(42, -72, 20, dye("ice"), width=5)),
        ],
        "wreath": [
            [
                place(
                    shape("M0 0Q-22 -24 0 -50Q22 -24 0 0Z", fill, THIN),
                    x=x,
                    y=-62 + x * x / 700,
                    turn=x * 0.3 + 40 * (-1) ** n,
                )
                for n, x in enumerate(range(-116, 117, 29))
            ],
            [circle(x, -62 + x * x / 700, 10, trim, width=4) for x in (-86, -28, 30, 88)],
        ],
        "antlers": [
            both(cord("M70 -90Q110 -140 104 -200M98 -140Q140 -140 166 -176M104 -164L72 -190", trim, 13)),
            strip,
        ],
        "halo": [ellipse(0, -166, 84, 22, width=28), ellipse(0, -166, 84, 22, stroke=fill, width=14)],
        "toadstool": [
            shape("M-172 -50C-150 -200 150 -200 172 -50Q0 -74 -172 -50Z", fill),
            [
                ellipse(x, y, r, r * 0.7, trim)
                for x, y, r in ((-104, -92, 20), (-36, -128, 24), (22, -90, 16), (84, -112, 22))
            ],
        ],
        "jester": [
            both(
                shape("M0 -70Q20 -190 120 -170Q170 -150 178 -100Q130 -136 126 -50Z", fill),
                circle(180, -88, 15, GOLD, width=THIN),
            ),
            shape("M0 -70Q20 -190 120 -170Q170 -150 178 -100Q130 -136 126 -50Z", trim),
            shape(BAND, GOLD, 8),
        ],
        "shell": [
            shape(
                "M-110 -54Q-170 -120 -100 -140Q-84 -188 -34 -174Q0 -206 34 -174Q84 -188 100 -140Q170 -120 110 -54Q0 -78 -110 -54Z",
                fill,
            ),
            both(stroke("M14 -76L34 -170M48 -72L98 -138", trim)),
        ],
        "hood": hood,
        "coif": [hood, links],
        "cat": [
            both(shape("M50 -126L128 -180L134 -70Z", fill), path("M88 -126L116 -150L118 -104Z", trim)),
            hood,
        ],
        "pelt": [
            both(circle(96, -130, 32, fill, width=LINE), circle(98, -132, 14, trim)),
            both(shape("M104 -60L142 -60L150 70L112 50Z", fill)),
            shape(DOME, fill),
            [shape(f"M{x - 11} -54L{x} -28L{x + 11} -54Z", CARD, 4) for x in (-70, 70)],
            ellipse(0, -76, 40, 26, trim, width=THIN),
            ellipse(0, -86, 15, 10, INK),
            both(circle(60, -102, 8, INK)),
        ],
    }


def hat(look):
    fill = dye(look["colour"])
    trim = dye(look["trim"]) if "trim" in look else darker(fill, 0.25)
    return shapes(fill, trim)[look["hat"]]
