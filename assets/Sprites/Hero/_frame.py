"""The frame that every layer of a hero shares. Heads are drawn about their own centre, and the rest about the belly."""

from bake.art import *

SIZE = 600
SCALE = 0.58
LINE = 10
THIN = 6

HEAD_AT = (300, 236)
BELLY_AT = (300, 420)

# Measured from the belly.
WEAPON_HAND = (128, 4)
OFF_HAND = (-128, 4)

DYES = {
    "steel": "#b9c2c6",
    "iron": "#77828a",
    "leather": "#96623a",
    "wood": "#b98548",
    "linen": "#eadcb8",
    "bone": "#f4ecd6",
    "coal": "#4a4648",
    "navy": "#2d4a73",
    "ice": "#a5d6e8",
    "teal": "#2f9590",
    "moss": "#8aa646",
    "plum": "#7d4a8c",
    "rose": "#e58b98",
    "wine": "#8e2f3c",
    "orange": "#e27a2c",
    "yellow": "#f0c945",
    "copper": "#c0703f",
    "stone": "#9a9484",
}

HAIR_COLOURS = ["#5b3a28", "#d2622a", "#eec45c"]

SKULL = ellipse(0, 0, 120, 110, WHITE, width=LINE)
EARS = [circle(side * 120, 18, 21, WHITE, width=LINE) for side in (-1, 1)]


def dye(name):
    return DYES.get(name) or mix(name, name, 0)


def shape(outline, fill, width=LINE):
    return path(outline, fill, width=width)


def stroke(outline, fill=INK, width=THIN, **style):
    return path(outline, stroke=fill, width=width, **style)


def cord(outline, fill, width):
    """A thick coloured line with an ink outline."""
    return [stroke(outline, INK, width + LINE * 1.6), stroke(outline, fill, width)]


def both(*content):
    """On the right as drawn, and mirrored on the left."""
    return [place(content, mirror=True), content]


def merged(discs, fill):
    """Overlapping discs (x, y, radius) with one outline round them all."""
    return [
        [circle(x, y, radius + LINE / 2, INK) for x, y, radius in discs],
        [circle(x, y, radius - LINE / 2, fill) for x, y, radius in discs],
    ]


def on_head(*content):
    return place(content, x=HEAD_AT[0], y=HEAD_AT[1])


def on_body(*content):
    return place(content, x=BELLY_AT[0], y=BELLY_AT[1])


def hand(at, fill=WHITE):
    return circle(*at, 24, fill, width=LINE - 1)


def add_layer(atlas, name, *content):
    atlas.add(name, SIZE, rough(content, amount=3), scale=SCALE)


def add_edge(atlas, name, *content):
    """The paper left round a layer. The game draws all of a hero's edges behind all of its layers."""
    atlas.add(f"{name}_edge", SIZE, silhouette(cut_edge(content, width=15), fill=CARD), scale=0.3)


def add_cut_layer(atlas, name, *content):
    add_layer(atlas, name, content)
    add_edge(atlas, name, content)
