"""The colours of the game. Templates know them by the same names in lower camel case: `${darkGold}`."""

INK = "#2b2622"
PAPER = "#f3e9d2"
CARD = "#fffaf0"
FLOOR = "#e2cfa5"
RED = "#c8402b"
BLUE = "#237fbd"
GOLD = "#d9a032"
DARK_GOLD = "#a86f14"
GREEN = "#5d8a3c"
BROWN = "#6b5b45"
WHITE = "#ffffff"

COLOURS = {
    "ink": INK,
    "paper": PAPER,
    "card": CARD,
    "floor": FLOOR,
    "red": RED,
    "blue": BLUE,
    "gold": GOLD,
    "darkGold": DARK_GOLD,
    "green": GREEN,
    "brown": BROWN,
    "white": WHITE,
}


def colour(name):
    """A colour as a table gives it: by its name in the palette, or as it stands."""
    return COLOURS.get(name, name)


def mix(first, second, share):
    """The colour `share` of the way from the first to the second."""
    channels = zip(bytes.fromhex(colour(first)[1:]), bytes.fromhex(colour(second)[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def lighter(base, share=0.8):
    return mix(base, CARD, share)


def darker(base, share=0.25):
    return mix(base, INK, share)
