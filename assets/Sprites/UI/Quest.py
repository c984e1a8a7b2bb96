"""The emblems of a quest's objectives and of its summary."""

from bake.art import *

EMBLEMS = {
    "defeat": ("crossed-swords", RED),
    "boss": ("crowned-skull", RED),
    "collect": ("open-treasure-chest", DARK_GOLD),
    "arrive": ("flying-flag", BLUE),
    "timer": ("hourglass", INK),
    "gold": ("two-coins", DARK_GOLD),
    "rooms": ("doorway", BROWN),
    "reward": ("scroll-unfurled", BLUE),
    "stolen": ("robber-hand", RED),
}


def draw(atlas):
    for name, (shape, colour) in EMBLEMS.items():
        atlas.add(name, 96, icon(shape, 48, 48, 92, colour))

    for name, shape in {"room": "wooden-door", "adventure": "treasure-map", "mausoleum": "crypt-entrance"}.items():
        atlas.add(name, 200, figure(icon(shape, 100, 100, 156, BROWN), edge=8))
