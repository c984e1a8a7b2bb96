"""The shapes of the Game Icons set (CC BY 3.0), installed into the cache folder from the lock file beside this one."""

import difflib
import fcntl
import functools
import json
import shutil
from pathlib import Path

from bake.art.palette import INK, colour
from bake.art.shapes import group, place
from bake.cache import cache_folder, digest
from bake.job import BakeError
from bake.programs import run_program

_HERE = Path(__file__).parent
_GRID = 512


def icon(name, x, y, size, fill=INK, stroke=None, width=0, turn=0, mirror=False):
    """A shape centred on x and y. With a `width` it gets an outline that reaches that far out, ink by default."""
    shapes = _shapes()
    if name not in shapes:
        near = ", ".join(difflib.get_close_matches(name, shapes, 5))
        raise BakeError(f"there is no icon '{name}'" + (f" (near it: {near})" if near else ""))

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
    return [name for name in _shapes() if any(word.lower() in name for word in words)]


def install():
    """Returns the file that holds the shapes."""
    folder = cache_folder() / "icons" / digest((_HERE / "package-lock.json").read_bytes())[:16]
    shapes = folder / "icons.json"
    folder.mkdir(parents=True, exist_ok=True)

    with open(folder / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        if not shapes.exists():
            print(f"Installing the icon shapes (npm: @iconify-json/game-icons) into {folder}", flush=True)
            for name in ("package.json", "package-lock.json"):
                shutil.copy(_HERE / name, folder)
            run_program("npm", "ci", "--ignore-scripts", "--no-audit", "--no-fund", folder=folder)
            (folder / "node_modules/@iconify-json/game-icons/icons.json").rename(shapes)
    return shapes


@functools.cache
def _shapes():
    return json.loads(install().read_bytes())["icons"]
