"""Runs the art recipes under Sprites/ and packs what they draw into atlases."""

import io
import runpy
import sys
from collections import namedtuple
from concurrent.futures import ThreadPoolExecutor

from PIL import Image

from bake.art.atlas import Atlas
from bake.cache import cached, digest
from bake.job import BakeError, Job, shown, to_json
from bake.programs import CORES, run_program

PAGE_SIZE = 2048

# Each picture's edge is repeated this far outwards, so that smaller mipmaps do not mix it with its neighbours.
PADDING = 4

# Pages are made a texel or two larger where need be so that no side, nor its half, is a power of two: the
# game holds a page at its full size or, where it is shown small, at down to half of it, and software drawing
# prepares a shader for each mix of texture shapes that a call samples. With the pages of one shape a call's
# mix is one of few. Packing leaves the room for that.
GROWTH = 2

# The part of a drawing that goes on a page; `box` is where it lies in the whole, which is `texels` large.
Picture = namedtuple("Picture", "key image box texels")


def plan(sources):
    files = sources.take("Sprites/*.py")
    helpers = [file for file in files if file.name.startswith("_")]

    recipes = {}
    for file in files:
        if file not in helpers:
            recipes.setdefault(
                sources.key(file.parent if file.parent.suffix == ".atlas" else file), []
            ).append(file)
        sources.take(f"{sources.key(file)}.yaml")
    sources.take("Sprites/*.atlas/*.yaml", "Sprites/*/_*.yaml", "Sprites/_*.yaml")

    for key, group in recipes.items():
        yield Job(sources.root / key, bake_atlas, key, group, sources.root, inputs=group + helpers)


def run_recipes(recipes, root):
    """The drawings of an atlas by name."""
    if str(root / "Sprites") not in sys.path:
        sys.path.append(str(root / "Sprites"))

    drawings = {}
    for file in recipes:
        recipe = runpy.run_path(str(file))
        if "draw" not in recipe:
            raise BakeError(f"{shown(file)}: a recipe needs a function draw(atlas)")

        try:
            recipe["draw"](Atlas(file, root, drawings))
        except BakeError as error:
            raise BakeError(f"{shown(file)}: {error}") from None
    return drawings


def rasterise(svg):
    png = cached(("svg", svg), lambda: run_program("rsvg-convert", feed=svg.encode()))
    return Image.open(io.BytesIO(png)).convert("RGBA")


def paint(drawing):
    try:
        image = rasterise(drawing.svg)
    except BakeError as error:
        raise BakeError(f"{shown(drawing.recipe)}: {drawing.name}: {error}") from None

    box = (0, 0, *image.size)
    if drawing.trim:
        # One clear texel stays all round, so that the edge fades out instead of being repeated.
        left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
        box = (max(left - 1, 0), max(top - 1, 0), min(right + 1, image.width), min(bottom + 1, image.height))

    part = image.crop(box)
    if max(part.size) > PAGE_SIZE:
        raise BakeError(
            f"{shown(drawing.recipe)}: {drawing.name}: {part.size} texels do not fit a page; lower its scale"
        )
    return Picture(digest(part.size, part.tobytes()), part, box, image.size)


def bake_atlas(key, recipes, root):
    drawings = list(run_recipes(recipes, root).values())
    with ThreadPoolExecutor(CORES) as pool:
        pictures = list(pool.map(paint, drawings))

    shared, alone, groups = {}, {}, {}
    for drawing, picture in zip(drawings, pictures):
        is_alone = drawing.own_page or max(picture.image.size) + 2 * PADDING > PAGE_SIZE
        (alone if is_alone else shared)[picture.key] = picture.image
        if not is_alone:
            groups.setdefault(drawing.page_group, {}).setdefault(picture.key, picture.image.size)

    # A picture drawn twice goes where it was first drawn.
    placed = set(alone)
    pages = []
    for sizes in groups.values():
        sizes = {name: size for name, size in sizes.items() if name not in placed}
        placed |= sizes.keys()
        pages += pack(sizes) if sizes else []
    outputs = {f"{key}.{index}.png": compose(page, shared, PADDING) for index, page in enumerate(pages)}
    for name in alone:
        outputs[f"{key}.{len(pages)}.png"] = compose({name: (0, 0)}, alone, 0)
        pages.append({name: (0, 0)})

    places = {name: (index, corner) for index, page in enumerate(pages) for name, corner in page.items()}
    sprites = {
        drawing.name: describe(drawing, picture, *places[picture.key])
        for drawing, picture in zip(drawings, pictures)
    }
    outputs[f"{key}.json"] = to_json({"type": "Atlas", "pages": list(outputs), "sprites": sprites})

    for drawing in drawings:
        if drawing.file:
            output = f"Sprites/{drawing.file}.json"
            if output in outputs:
                raise BakeError(
                    f"{shown(drawing.recipe)}: {drawing.name}: the file '{drawing.file}' is taken"
                )
            outputs[output] = to_json({"type": "Sprite", "atlas": key, "sprite": drawing.name})
    return outputs


def pack(sizes):
    """Lays the pictures on shelves, tallest first. Returns for each page the top left corner of each picture."""
    padded = {name: (width + 2 * PADDING, height + 2 * PADDING) for name, (width, height) in sizes.items()}
    area = sum(width * height for width, height in padded.values())
    widest = max([int(area**0.5 * 1.2)] + [width for width, _ in padded.values()])
    page_width = min(PAGE_SIZE - GROWTH, widest)

    pages, shelves, bottom = [], [], PAGE_SIZE
    most_bottom = PAGE_SIZE - GROWTH
    for name, (width, height) in sorted(padded.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        shelf = next((shelf for shelf in shelves if shelf["x"] + width <= page_width), None)
        if shelf is None:
            if bottom + height > most_bottom:
                pages.append({})
                bottom = 0
            shelf = {"page": pages[-1], "x": 0, "y": bottom}
            shelves.append(shelf)
            bottom += height

        shelf["page"][name] = (shelf["x"] + PADDING, shelf["y"] + PADDING)
        shelf["x"] += width
    return pages


def clear_of_powers(side):
    """The side, or a little more, such that neither it nor its half is a power of two; unless that would
    not fit on a page."""

    def is_power(length):
        return length & (length - 1) == 0

    grown = side
    while is_power(grown) or is_power(grown // 2):
        grown += 1
    return grown if grown <= PAGE_SIZE else side


def compose(corners, images, padding):
    def make():
        import numpy

        width = max(x + images[name].width for name, (x, _) in corners.items()) + padding
        height = max(y + images[name].height for name, (_, y) in corners.items()) + padding
        page = Image.new("RGBA", (width, height))
        for name, (x, y) in corners.items():
            texels = numpy.pad(
                numpy.asarray(images[name]), ((padding, padding), (padding, padding), (0, 0)), "edge"
            )
            page.paste(Image.fromarray(texels), (x - padding, y - padding))

        # The edges go on into the growth, so that a picture alone on its page still ends as sharply.
        growth = ((0, clear_of_powers(height) - height), (0, clear_of_powers(width) - width), (0, 0))
        grown = numpy.pad(numpy.asarray(page), growth, "edge")
        page = Image.fromarray(grown)

        png = io.BytesIO()
        page.save(png, "PNG")
        return png.getvalue()

    return cached(("page", corners, padding, "grown clear of powers of two"), make)


def describe(drawing, picture, page, corner):
    left, top, right, bottom = picture.box
    across, up = (size / texels for size, texels in zip(drawing.size, picture.texels))
    trim = (left * across, (picture.texels[1] - bottom) * up, (right - left) * across, (bottom - top) * up)

    return {
        "page": page,
        "rect": [*corner, *picture.image.size],
        "size": drawing.size,
        "trim": [round(value, 3) for value in trim],
        "pivot": drawing.pivot,
        "border": drawing.border,
        "pixelsPerUnit": drawing.pixels_per_unit,
    }
