"""What tells the dungeons apart: their colours, their floors, and what lies about outside their walls."""

import math
from collections import namedtuple

from bake.art import *
from Maps._pen import *

# `fringe(rng, outline)` surrounds a room's walls, `pattern(rng)` covers its floor, and `litter(rng)` is one small mark
# on the ground.
Style = namedtuple("Style", "floor wall ground fringe pattern litter")


def _widened(outlines, by):
    return [polygon(points, INK, width=2 * by) for points in outlines]


def _along(outlines, every):
    return [
        point for points in outlines for point in points[::every] if all(44 < at < CELL - 44 for at in point)
    ]


def _hatched(rng, outlines):
    return hatching(_widened(outlines, 60), spacing=17.68, width=5, stroke="#7d7466")


def _flagstones(rng):
    stones = [
        rect(x, y, rng.uniform(44, 66), rng.uniform(30, 40), darker(FLOOR, 0.05), 10)
        for x, y in scatter(rng, 26, 0)
    ]
    return group(stones, stroke=darker(FLOOR, 0.2), stroke_width=4)


def _leaves(rng, outlines):
    def leaf():
        return path(
            "M0 0Q26-34 0-70Q-26-34 0 0Z",
            rng.choice(["#5d8a3c", "#79a64b", "#47753a"]),
            stroke="#33502a",
            width=3,
        )

    def outward(x, y):
        return math.degrees(math.atan2(x - MIDDLE, MIDDLE - y)) + rng.uniform(-50, 50)

    return [
        place(leaf(), x=x, y=y, turn=outward(x, y), scale=rng.uniform(0.7, 1)) for x, y in _along(outlines, 1)
    ]


def _tuft(stroke):
    return path("M0 0L-12-16M0 0V-22M0 0L12-16", stroke=stroke, width=4)


def _grass(rng):
    return [place(_tuft("#a9b064"), x=x, y=y, turn=rng.uniform(0, 360)) for x, y in scatter(rng, 34)]


def _rubble(rng, outlines):
    return [
        polygon(
            blob(rng, rng.uniform(36, 50), 6, 0.2, x, y),
            rng.choice(["#7f6c5b", "#907c69", "#6f5e50"]),
            stroke="#4a3c31",
            width=4,
        )
        for x, y in _along(outlines, 2)
    ]


def _gravel(rng):
    return [polygon(blob(rng, rng.uniform(5, 11), 5, 0.3, x, y), "#b8966c") for x, y in scatter(rng, 60)]


def _surf(rng, outlines):
    def band(by, fill):
        return [polygon(points, fill, stroke=fill, width=2 * by) for points in outlines]

    return band(56, CARD), band(47, "#c4e6e0"), band(30, "#e9cf94")


def _sand(rng):
    ripples = [
        place(path("M-26 0q13-10 26 0t26 0", stroke="#dfbf7c", width=4), x=x, y=y)
        for x, y in scatter(rng, 12)
    ]
    return ripples, [circle(x, y, 3, "#cfae6c") for x, y in scatter(rng, 70)]


def _drifts(rng, outlines):
    heaps = [(x, y, rng.uniform(38, 52)) for x, y in _along(outlines, 2)]
    return [circle(*heap, stroke="#8fb3cd", width=9) for heap in heaps], [
        circle(*heap, WHITE) for heap in heaps
    ]


def _cracks(rng):
    crack = path("M-34 6L-8-4 10 8 36-6M-8-4L-2-24", stroke="#b4d2e4", width=4)
    return [place(crack, x=x, y=y, turn=rng.uniform(0, 360)) for x, y in scatter(rng, 14)]


def _pebble(fill):
    return lambda rng: polygon(blob(rng, rng.uniform(7, 12), 5, 0.25), fill)


def wave(rng=None):
    return path("M-20 0q10 12 20 0q10 12 20 0", stroke=CARD, width=5)


SEA = "#8cc5cf"

STYLES = {
    "Stone": Style(FLOOR, INK, "#d5cdbd", _hatched, _flagstones, _pebble("#aaa190")),
    "Jungle": Style("#e8e2ac", "#263a20", "#a3c07a", _leaves, _grass, lambda rng: _tuft("#6f9648")),
    "Mines": Style("#d9b98e", "#2a1f19", "#b09c87", _rubble, _gravel, _pebble("#7f6c5b")),
    "Pirate": Style("#f5e0aa", "#4a3220", SEA, _surf, _sand, wave),
    "Snow": Style(
        "#e6f1f7", "#24405e", "#bcd5e6", _drifts, _cracks, lambda rng: circle(0, 0, rng.uniform(4, 8), WHITE)
    ),
}
