"""Outlines as a hand draws them. Shapes are lists of points in a cell 600 across."""

import math

from bake.art import *

CELL = 600
MIDDLE = CELL / 2
CENTRE = (MIDDLE, MIDDLE)


def box(left, top, right, bottom):
    return [(left, top), (right, top), (right, bottom), (left, bottom)]


def ring(radius, count=36, x=MIDDLE, y=MIDDLE, start=0):
    return arc_points(x, y, radius, count, start=start)


def blob(rng, radius, count=11, spread=0.16, x=0, y=0):
    return [
        (x + px * reach, y + py * reach)
        for px, py in arc_points(0, 0, radius, count, start=rng.uniform(0, 360))
        for reach in [rng.uniform(1 - spread, 1 + spread)]
    ]


def wobble(rng, points, amount=3, step=26):
    """Steady near the cell's edges, where a line has to meet that of the next cell."""
    drawn = []
    for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
        count = max(1, round(math.dist((x0, y0), (x1, y1)) / step))
        for index in range(count):
            x, y = x0 + (x1 - x0) * index / count, y0 + (y1 - y0) * index / count
            sway = amount if min(x, y, CELL - x, CELL - y) > step else 0
            drawn.append((x + rng.uniform(-sway, sway), y + rng.uniform(-sway, sway)))
    return drawn


def turned(*content, quarters):
    return place(content, turn=90 * quarters, about=CENTRE)


def scatter(rng, count, low=40, high=CELL - 40):
    return [(rng.uniform(low, high), rng.uniform(low, high)) for _ in range(count)]
