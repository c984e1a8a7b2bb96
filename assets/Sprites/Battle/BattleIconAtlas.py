"""The tokens of a battle: the symbols of the cards, cut out."""

from bake.art import *
from Cards._symbols import MIDDLE, SIZE, symbols


def draw(atlas):
    for name, symbol in symbols().items():
        token = figure(place(symbol, scale=0.87, about=MIDDLE, x=-1, y=-2), edge=4.5, amount=2)
        atlas.add(name, SIZE, token, trim=False)
