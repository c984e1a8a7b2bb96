"""A bare hero and its expressions."""

from bake.art import *
from Hero._frame import *

SKINS = ["#f6cfa6", "#d9a06c", "#a06a45"]
EYE = (45, 16)


def body(skin):
    legs = both(
        cord("M34 60V108", BROWN, 22), shape("M14 106H56Q84 110 84 134H14Z", dye("leather"), LINE - 1)
    )
    arms = both(cord("M62 -62Q104 -46 126 0", skin, 24))
    vest = shape("M-62 -88H62Q80 -10 84 66H-84Q-80 -10 -62 -88Z", dye("linen"))
    head = [
        both(circle(120, 18, 21, skin, width=LINE)),
        ellipse(0, 0, 120, 110, skin, width=LINE),
        both(ellipse(76, 48, 19, 13, mix(skin, RED, 0.3))),
        stroke("M-9 38Q0 47 9 38", darker(skin, 0.5), 5),
    ]
    return [on_body(legs, arms, vest, hand(WEAPON_HAND, skin), hand(OFF_HAND, skin)), on_head(head)]


def eye(tall=16):
    return [ellipse(*EYE, 12.5, tall, INK), circle(EYE[0] + 3, EYE[1] - 6, 4.5, WHITE)]


def eyes(tall=16):
    return [eye(tall), place(eye(tall), x=-2 * EYE[0])]


def expressions():
    wide = [circle(*EYE, 21, WHITE, width=THIN), circle(EYE[0] - 2, EYE[1], 7, INK)]
    return {
        "happy": [
            eyes(),
            both(stroke("M32 -16Q46 -24 60 -16")),
            shape("M-26 60Q0 66 26 60Q22 88 0 88Q-22 88 -26 60Z", dye("wine"), THIN),
            ellipse(0, 80, 11, 5, dye("rose")),
        ],
        "angry": [
            eyes(13),
            both(stroke("M24 2L66 -16", width=10)),
            rect(-27, 62, 54, 22, WHITE, 9, width=THIN),
            stroke("M-9 64V82M9 64V82", width=4),
        ],
        "worried": [
            eyes(),
            both(stroke("M28 -22Q44 -12 64 -10")),
            stroke("M-22 76Q-10 64 0 70T22 72", width=7),
        ],
        "scared": [
            both(wide, stroke("M28 -26Q48 -26 66 -12")),
            ellipse(0, 76, 15, 18, dye("wine"), width=THIN),
            shape("M98 -22Q82 4 98 8Q114 4 98 -22Z", dye("ice"), 4),
        ],
        "hurt": [
            both(stroke("M62 2L32 17L62 30", width=8)),
            shape("M-26 84Q-22 58 0 58Q22 58 26 84Q0 78 -26 84Z", dye("wine"), THIN),
        ],
        "dead": [
            both(stroke("M31 2L59 30M59 2L31 30", width=8)),
            shape("M2 70V84Q13 98 24 84V68Z", dye("rose"), 5),
            stroke("M-24 72L28 68", width=7),
        ],
        "confused": [
            eye(17),
            place(eye(10), x=-2 * EYE[0]),
            stroke("M30 -20Q46 -34 62 -20M-62 -4H-30"),
            stroke("M-14 76L20 66", width=7),
        ],
    }
