"""Hair styles, each a fringe and what hangs or stands behind it."""

from bake.art import *
from Hero._frame import *


CROWN = "M-120 12C-148 -76 -92 -130 0 -130C92 -130 148 -76 120 12"

# From the right ear to the left.
FRINGES = {
    "swept": "Q104 -22 84 -62Q10 -16 -96 -34Q-110 -14 -120 12",
    "parted": "Q100 -40 40 -46Q10 -54 0 -80Q-10 -54 -40 -46Q-100 -40 -120 12",
    "bowl": "L104 -34Q0 -48 -104 -34L-120 12",
    "jagged": "L100 -44L74 -30L56 -60L28 -32L6 -62L-22 -32L-44 -60L-70 -30L-98 -46L-120 12",
    "scalloped": "Q110 -20 98 -48Q72 -20 50 -56Q24 -20 0 -58Q-24 -20 -50 -56Q-72 -20 -98 -48Q-110 -20 -120 12",
    "peak": "Q104 -20 96 -62Q50 -84 0 -50Q-50 -84 -96 -62Q-104 -20 -120 12",
    "combed": "Q108 -70 0 -72Q-108 -70 -120 12",
    "flop": "Q100 -20 92 -36Q0 -20 -52 -78Q-70 -30 -120 12",
}


def braid(fill):
    knots = [ellipse(120 + step * 5, 56 + step * 32, 22 - step * 2, 21, fill, width=8) for step in range(3)]
    return [
        shape("M132 136L116 176Q134 184 152 174Z", fill, 8),
        knots,
        rect(118, 134, 28, 12, RED, 5, width=5),
    ]


def behind(fill):
    """What shows round the head."""
    ribbon = circle(126, -52, 13, RED, width=THIN)
    return {
        "bob": shape("M-120 -50Q-166 50 -134 98Q-104 112 -70 92H70Q104 112 134 98Q166 50 120 -50Z", fill),
        "long": both(shape("M116 -60Q160 30 150 150Q116 172 88 142L70 60Z", fill)),
        "flicks": both(shape("M116 -60Q140 30 176 62Q140 108 80 80Z", fill)),
        "bun": [
            circle(0, -146, 42, fill, width=LINE),
            stroke("M-18 -160Q0 -174 20 -158", darker(fill, 0.35)),
        ],
        "buns": both(circle(104, -104, 42, fill, width=LINE)),
        "coils": both(
            circle(134, 14, 42, fill, width=LINE), stroke("M146 -6Q166 18 144 36", darker(fill, 0.35))
        ),
        "bunches": both(shape("M120 -56Q196 -84 190 44Q140 20 124 -30Z", fill), ribbon),
        "ponytail": shape("M-90 -96Q-190 -140 -178 -20Q-174 40 -196 74Q-120 60 -120 -30Z", fill),
        "braids": both(braid(fill)),
        "braid": place(braid(fill), mirror=True),
        "curls": merged([(x, y - 6, 36) for x, y in arc_points(0, 0, 120, 9, -100, 200)], fill),
        "cloud": merged([(x, y - 16, 54) for x, y in arc_points(0, 0, 116, 9, -112, 224)], fill),
        "ringlets": both(merged([(126, -30, 28), (136, 12, 28), (132, 54, 28), (124, 94, 26)], fill)),
        "spikes": shape(
            "M-122 -20L-158 -70L-116 -84L-126 -136L-72 -124L-54 -172L-10 -136L30 -176L56 -128"
            "L112 -146L110 -94L158 -74L122 -20Z",
            fill,
        ),
        "locks": both(
            [
                cord(f"M{96 + n * 12} {-60 + n * 8}Q{128 + n * 22} 0 {106 + n * 26} {120 - n * 22}", fill, 17)
                for n in (2, 1, 0)
            ]
        ),
        "sprig": shape("M-8 -120Q-34 -164 -4 -172Q-8 -150 8 -140Q20 -170 46 -158Q22 -146 20 -120Z", fill, 8),
        "quiff": shape("M-84 -90Q-84 -170 30 -160Q84 -156 108 -176Q124 -110 70 -80Z", fill),
    }


def whole(fill):
    """Styles without a fringe."""
    tufts = both(merged([(114, -26, 24), (128, -8, 18), (102, -48, 18)], fill))
    return {
        "crest": shape("M-26 -66L-40 -140L-16 -128L0 -178L16 -128L40 -140L26 -66Q0 -50 -26 -66Z", fill),
        "tufts": tufts,
        "combover": [
            tufts,
            [cord(f"M-92 {-58 - n * 12}Q0 {-96 - n * 24} 84 {-62 - n * 12}", fill, 3) for n in range(2)],
        ],
        "curl": cord("M0 -104Q-26 -140 4 -152Q30 -150 20 -130", fill, 9),
        "cropped": path(
            "M-114 -6C-122 -80 -60 -106 0 -106C60 -106 122 -80 114 -6Q96 -62 0 -62Q-96 -62 -114 -6Z",
            fill,
            opacity=0.8,
        ),
    }


STYLES = """
swept, parted, bowl, jagged, scalloped, peak, flop, swept+bob, bowl+bob, parted+bob, parted+long, swept+long,
bowl+long, flop+flicks, parted+flicks, combed+bun, scalloped+bun, parted+buns, bowl+buns, parted+coils,
jagged+bunches, scalloped+bunches, swept+ponytail, combed+ponytail, parted+braids, bowl+braids, flop+braid,
scalloped+curls, peak+curls, combed+cloud, scalloped+ringlets, jagged+spikes, peak+spikes, combed+locks,
jagged+long, swept+sprig, jagged+sprig, combed+quiff, crest, tufts, combover, curl, cropped
""".replace(
    ",", " "
).split()


def hair(style, fill):
    fringe, _, rest = style.partition("+")
    if fringe not in FRINGES:
        return on_head(whole(fill)[fringe])

    shine = stroke("M-82 -84Q-62 -106 -30 -110", lighter(fill, 0.35), 9)
    back = rest and erase(
        behind(darker(fill, 0.1))[rest], where=[SKULL, EARS, rect(-66, 60, 132, 200, WHITE)]
    )
    return on_head(back, shape(CROWN + FRINGES[fringe] + "Z", fill), shine)
