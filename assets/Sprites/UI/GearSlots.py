"""What belongs in each of the hero sheet's frames, shown faintly while the frame is empty."""

from bake.art import *

SLOTS = {"Head": "barbute", "Body": "leather-vest", "Weapon": "gladius", "Offhand": "round-shield"}


def draw(atlas):
    for slot, shape in SLOTS.items():
        atlas.add(slot, 96, icon(shape, 48, 48, 92, FLOOR))
