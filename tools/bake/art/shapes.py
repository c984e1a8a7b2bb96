"""Small SVG builders.

Each shape takes `fill`, `stroke` and `width` (of the stroke); a width alone means an ink outline. Any other keyword
becomes an attribute, with `_` for `-`: `opacity=0.5`, `stroke_dasharray="12 8"`.
"""

import math
from xml.sax.saxutils import escape, quoteattr

from bake.art.palette import INK, colour

__all__ = """BODY_FONT HEADING_FONT arc_points circle element ellipse group join line path place polygon rect star
text""".split()

BODY_FONT = "Yusei Magic"
HEADING_FONT = "CabinSketch"


def join(*pieces):
    """One string of any nesting of pieces. None and False are left out, so `flag and piece` works."""
    return "".join(piece if isinstance(piece, str) else join(*piece) for piece in pieces if piece)


def element(tag, *content, **attributes):
    written = "".join(
        f" {name.strip('_').replace('_', '-')}={_value(value)}"
        for name, value in attributes.items()
        if value is not None
    )
    return f"<{tag}{written}>{join(content)}</{tag}>"


def group(*content, **attributes):
    return element("g", *content, **attributes)


def place(*content, x=0, y=0, scale=1, turn=0, mirror=False, about=(0, 0)):
    """Scales, mirrors and turns (degrees, clockwise) about a point, then moves by x and y."""
    steps = f"translate({x + about[0]:g} {y + about[1]:g}) rotate({turn:g})"
    steps += f" scale({-scale if mirror else scale:g} {scale:g}) translate({-about[0]:g} {-about[1]:g})"
    return group(*content, transform=steps)


def rect(x, y, across, down, fill="none", radius=0, **style):
    return element("rect", x=x, y=y, width=across, height=down, rx=radius, **_paint(fill, **style))


def circle(x, y, radius, fill="none", **style):
    return element("circle", cx=x, cy=y, r=radius, **_paint(fill, **style))


def ellipse(x, y, radius_x, radius_y, fill="none", **style):
    return element("ellipse", cx=x, cy=y, rx=radius_x, ry=radius_y, **_paint(fill, **style))


def path(outline, fill="none", **style):
    return element("path", d=outline, **_paint(fill, **style))


def polygon(points, fill="none", **style):
    return path(f"{_through(points)}Z", fill, **style)


def line(*points, width=6, **style):
    return path(_through(points), width=width, **style)


def arc_points(x, y, radius, count, start=0, sweep=360):
    """Points spread round a centre; angles are degrees clockwise from straight up."""
    angles = (
        math.radians(start + sweep * index / (count if sweep == 360 else count - 1)) for index in range(count)
    )
    return [(x + radius * math.sin(angle), y - radius * math.cos(angle)) for angle in angles]


def star(x, y, outer, inner, fill="none", tips=5, **style):
    pairs = zip(arc_points(x, y, outer, tips), arc_points(x, y, inner, tips, start=180 / tips))
    return polygon([point for pair in pairs for point in pair], fill, **style)


def text(words, x, y, size, fill=INK, font=BODY_FONT, anchor="middle", **style):
    """Lettering whose capitals are centred on y. Words that need translating belong in labels, not in pictures."""
    weight = "bold" if font == HEADING_FONT else None
    face = {"font_family": font, "font_size": size, "font_weight": weight, "text_anchor": anchor}
    return element(
        "text",
        escape(str(words)),
        x=x,
        y=y + size * 0.36,
        paint_order="stroke",
        **face,
        **_paint(fill, **style),
    )


def _paint(fill, stroke=None, width=None, **attributes):
    if stroke is None and width is None:
        return {"fill": colour(fill)} | attributes

    outline = {"stroke": colour(stroke or INK), "stroke_width": 6 if width is None else width}
    return (
        {"fill": colour(fill), "stroke_linejoin": "round", "stroke_linecap": "round"} | outline | attributes
    )


def _through(points):
    return "M" + "L".join(f"{x:g} {y:g}" for x, y in points)


def _value(value):
    return quoteattr(f"{value:g}" if isinstance(value, float) else str(value))
