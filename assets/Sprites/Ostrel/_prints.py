"""Small landscape prints, for the journal and the compendium."""

from bake.art import *

SIZE = 800


def landscape(sky, ground, *things, seed=0):
    """`things` are (icon, x, y, size, colour), from the back to the front."""
    window = rect(30, 30, SIZE - 60, SIZE - 60, WHITE, radius=36)
    scene = [
        rect(0, 0, SIZE, SIZE, lighter(sky, 0.75)),
        circle(620, 170, 70, lighter(GOLD, 0.45)),
        path("M0,520 Q170,420 380,500 T800,460 L800,800 L0,800 Z", lighter(ground, 0.65)),
        path("M0,640 Q260,560 480,620 T800,600 L800,800 L0,800 Z", lighter(ground, 0.4)),
        [figure(icon(name, x, y, size, fill), edge=8) for name, x, y, size, fill in things],
    ]
    frame = rect(30, 30, SIZE - 60, SIZE - 60, radius=36, width=9)
    return [clip(scene, to=window), rough(frame, seed=seed)]
