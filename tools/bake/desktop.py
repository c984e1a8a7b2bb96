"""Draws what a desktop shows of the game: the icon of Desktop/Icon.py at each size that the menus ask for."""

import io
import runpy

from bake.art.atlas import document
from bake.atlases import rasterise
from bake.job import BakeError, Job, shown

SIZES = (48, 128, 256)


def plan(sources):
    for file in sources.take("Desktop/*.py"):
        yield Job(file, draw_icon, sources.key(file), file, inputs=[file])


def draw_icon(key, file):
    recipe = runpy.run_path(str(file))
    if "draw" not in recipe or "SIZE" not in recipe:
        raise BakeError(f"{shown(file)}: an icon recipe needs SIZE and a function draw()")

    content = recipe["draw"]()
    outputs = {}
    for pixels in SIZES:
        image = rasterise(document((recipe["SIZE"],) * 2, pixels / recipe["SIZE"], content))
        with io.BytesIO() as png:
            image.save(png, "PNG")
            outputs[f"{key}.{pixels}.png"] = png.getvalue()
    return outputs
