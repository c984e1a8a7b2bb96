# STAND-IN
from bake.art import *


def draw(atlas):
    atlas.add("none", 64, circle(32, 32, 28, BROWN))
