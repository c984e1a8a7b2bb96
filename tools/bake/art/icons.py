"""The shapes of the Game Icons set (CC BY 3.0) that the art draws, kept in icons.json beside this file.

icons.md beside it names the set's authors and its licence. A shape that is not kept is added from a copy of the
whole set's JSON file with `tools/bake keep-icons`.
"""

import difflib
import functools
import json
from pathlib import Path

from bake.art.palette import INK, colour
from bake.art.shapes import group, place
from bake.job import BakeError, write_atomically

KEPT = Path(__file__).parent / "icons.json"
_GRID = 512


def icon(name, x, y, size, fill=INK, stroke=None, width=0, turn=0, mirror=False):
    """A shape centred on x and y. With a `width` it gets an outline that reaches that far out, ink by default."""
    shapes = _shapes()
    if name not in shapes:
        raise BakeError(
            f"there is no icon '{name}' among the kept shapes{_near(name, shapes)}; "
            "add it from the whole set with tools/bake keep-icons"
        )

    body, scale = shapes[name]["body"], size / _GRID
    outline = width and group(
        body,
        color=colour(stroke or INK),
        stroke="currentColor",
        stroke_width=2 * width / scale,
        stroke_linejoin="round",
    )
    middle = _GRID / 2
    return place(
        outline,
        group(body, color=colour(fill)),
        x=x - middle,
        y=y - middle,
        scale=scale,
        turn=turn,
        mirror=mirror,
        about=(middle, middle),
    )


def search(words):
    """The kept shapes whose names hold any of the words."""
    return [name for name in _shapes() if any(word.lower() in name for word in words)]


def keep(names, whole, kept=KEPT):
    """Adds the named shapes from a copy of the whole set's JSON file to the kept ones, and returns how many are kept.
    Adds nothing if one of them is amiss."""
    try:
        source = json.loads(Path(whole).read_bytes())
        offered = source["icons"]
    except (OSError, ValueError, KeyError, TypeError) as error:
        raise BakeError(f"{whole}: not the icon set's JSON file ({error})") from None
    if (source.get("width"), source.get("height")) != (_GRID, _GRID):
        raise BakeError(f"{whole}: its shapes are not drawn on a grid of {_GRID}, as the bake draws them")

    faults = [f"there is no icon '{name}' in {whole}{_near(name, offered)}" for name in names if name not in offered]
    faults += [
        f"the icon '{name}' has its own {', '.join(sorted(set(offered[name]) - {'body'}))}, which the bake ignores"
        for name in names
        if name in offered and set(offered[name]) != {"body"}
    ]
    if faults:
        raise BakeError("\n".join(faults))

    shapes = json.loads(kept.read_bytes())
    shapes["icons"].update((name, {"body": offered[name]["body"]}) for name in names)
    write_atomically(kept, _written(shapes))
    _shapes.cache_clear()
    return len(shapes["icons"])


def _written(shapes):
    """One shape a line, sorted by name, so that a change to the file shows as the lines of the shapes it adds."""
    icons = shapes["icons"]
    head = json.dumps({**shapes, "icons": {}}).removesuffix("}}")
    lines = [f"{json.dumps(name)}: {json.dumps(icons[name], ensure_ascii=False)}" for name in sorted(icons)]
    return (head + "\n" + ",\n".join(lines) + "\n}}\n").encode()


def _near(name, shapes):
    near = ", ".join(difflib.get_close_matches(name, shapes, 5))
    return f" (near it: {near})" if near else ""


@functools.cache
def _shapes():
    return json.loads(KEPT.read_bytes())["icons"]
