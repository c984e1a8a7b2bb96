"""What makes a drawing look printed and cut out. Sizes are art pixels, and suit a sprite some 300 across."""

import hashlib

from bake.art.palette import BROWN, CARD, INK, colour
from bake.art.shapes import element, group, join, line, rect

__all__ = "blur clip cut_edge erase figure grain hatching panel rough shadow silhouette squared_paper".split()

# Filters and masks reach this far whatever they hold; the renderer cuts them down to the sprite.
_EVERYWHERE = {"x": -4096, "y": -4096, "width": 12288, "height": 12288}


def rough(*content, amount=5, frequency=0.045, seed=0):
    """Edges as a hand-cut block leaves them."""
    noise = element("feTurbulence", type="fractalNoise", baseFrequency=frequency, numOctaves=2, seed=seed)
    shift = element(
        "feDisplacementMap", in_="SourceGraphic", scale=amount, xChannelSelector="R", yChannelSelector="G"
    )
    return _filtered(content, noise, shift)


def cut_edge(*content, width=10, fill=CARD):
    """The margin left by scissors. Gaps narrower than about twice its width are filled."""
    half = [_blurred("SourceAlpha", width / 3), _threshold(), _blurred(None, width / 3), _threshold()]
    return _filtered(content, half, _flooded(fill, 1), _under_source())


def shadow(*content, x=3, y=6, softness=4, opacity=0.35):
    offset = element("feOffset", dx=x, dy=y)
    return _filtered(
        content, _blurred("SourceAlpha", softness), offset, _flooded(INK, opacity), _under_source()
    )


def figure(*content, edge=10, amount=3, seed=0):
    """A hero, monster or treasure: rough, with a cut edge and a shadow. Leave twice `edge` free around it."""
    cut = cut_edge(rough(content, amount=amount, seed=seed), width=edge)
    return shadow(cut, x=edge * 0.3, y=edge * 0.5, softness=edge * 0.3)


def panel(x, y, across, down, fill=CARD, radius=18, width=7, seed=0):
    """A rough inked card with its shadow. Leave 16 free around it."""
    return shadow(rough(rect(x, y, across, down, fill, radius, width=width), seed=seed))


def silhouette(*content, fill=INK):
    """The same shape in one flat colour."""
    return _filtered(content, element("feOffset", in_="SourceAlpha"), _flooded(fill, 1))


def blur(*content, softness=6):
    return _filtered(content, _blurred("SourceGraphic", softness))


def clip(*content, to):
    """Only what lies within the shapes `to`, their outlines included."""
    return _masked(content, silhouette(to, fill="#ffffff"))


def erase(*content, where):
    """Only what lies outside the shapes `where`."""
    return _masked(content, element("rect", fill="#ffffff", **_EVERYWHERE), silhouette(where, fill="#000000"))


def hatching(*shapes, spacing=16, width=3, angle=45, stroke=BROWN):
    """Slanted strokes in place of the shapes, which may have any colour."""
    reach = 3000
    strokes = "".join(
        f"M{-reach} {step * spacing:g}H{reach}" for step in range(-int(reach / spacing), int(reach / spacing))
    )
    return clip(
        element("path", d=strokes, stroke=colour(stroke), stroke_width=width, transform=f"rotate({angle})"),
        to=shapes,
    )


def grain(across, down, opacity=0.1, fill=BROWN, frequency=0.6, seed=0):
    """Specks to lay over paper. They tile at the given size."""
    area = {"x": 0, "y": 0, "width": across, "height": down}
    noise = element(
        "feTurbulence",
        type="fractalNoise",
        baseFrequency=frequency,
        numOctaves=2,
        seed=seed,
        stitchTiles="stitch",
        **area,
    )
    return _filtered(rect(0, 0, across, down, fill), noise, _flooded(fill, opacity))


def squared_paper(size, squares, fill, ruling=BROWN, width=2):
    """One tile of ruled paper with its grain."""
    places = [size * (index + 0.5) / squares for index in range(squares)]
    lines = [
        [
            line((at, 0), (at, size), stroke=ruling, width=width),
            line((0, at), (size, at), stroke=ruling, width=width),
        ]
        for at in places
    ]
    return join(rect(0, 0, size, size, fill), group(lines, opacity=0.16), grain(size, size, opacity=0.07))


def _define(tag, content, **attributes):
    """Named for what it holds, so equal drawings are equal text and meet in the cache."""
    name = "d" + hashlib.sha256(join(content).encode()).hexdigest()[:12]
    return element(tag, content, id=name, **attributes, **_EVERYWHERE), f"url(#{name})"


def _filtered(content, *primitives):
    definition, link = _define(
        "filter", primitives, filterUnits="userSpaceOnUse", color_interpolation_filters="sRGB"
    )
    return definition + group(content, filter=link)


def _masked(content, *shapes):
    definition, link = _define("mask", shapes, maskUnits="userSpaceOnUse")
    return definition + group(content, mask=link)


def _blurred(source, deviation):
    return element("feGaussianBlur", in_=source, stdDeviation=deviation)


def _threshold():
    """After a blur, moves the edge out by one and a half deviations with round corners."""
    return element("feComponentTransfer", element("feFuncA", type="linear", slope=14, intercept=-0.4))


def _flooded(fill, opacity):
    red, green, blue = (channel / 255 for channel in bytes.fromhex(colour(fill)[1:]))
    return element(
        "feColorMatrix", values=f"0 0 0 0 {red:g} 0 0 0 0 {green:g} 0 0 0 0 {blue:g} 0 0 0 {opacity:g} 0"
    )


def _under_source():
    return element("feMerge", element("feMergeNode"), element("feMergeNode", in_="SourceGraphic"))
