# STAND-IN
from bake.art import *


def draw(atlas):
    atlas.add("monocle", 300, figure(icon("trophy-cup", 150, 150, 260, DARK_GOLD)))
