"""Labelled sheets of pictures, for judging art without starting the game."""

from concurrent.futures import ThreadPoolExecutor
from fnmatch import fnmatchcase

from PIL import Image, ImageDraw, ImageFont, ImageOps

from bake import atlases
from bake.art import FLOOR, INK, PAPER, icon
from bake.art.atlas import document
from bake.fonts import find_font
from bake.job import PROJECT, BakeError, Sources
from bake.programs import CORES

SHEET_WIDTH = 1600
CAPTION_HEIGHT = 24
MARGIN = 6
ICON_CELL = 128


def draw_atlas(name, pattern, cell, out):
    for root in (PROJECT / "assets", PROJECT / "tests/fixtures"):
        for job in atlases.plan(Sources(root)):
            key, recipes, _ = job.arguments
            if key == f"Sprites/{name}":
                drawings = atlases.run_recipes(recipes, root)
                draw(
                    {each: drawing.svg for each, drawing in drawings.items() if fnmatchcase(each, pattern)},
                    cell,
                    out,
                )
                return
    raise BakeError(f"there is no recipe for the atlas {name}")


def draw_icons(names, out):
    size = (ICON_CELL, ICON_CELL)
    draw(
        {name: document(size, 1, icon(name, ICON_CELL / 2, ICON_CELL / 2, ICON_CELL)) for name in names},
        ICON_CELL,
        out,
    )


def draw(svgs, cell, out):
    if not svgs:
        raise BakeError("nothing to draw")

    with ThreadPoolExecutor(CORES) as pool:
        images = pool.map(atlases.rasterise, svgs.values())

    columns = max(1, min(len(svgs), SHEET_WIDTH // (cell + MARGIN)))
    rows = -(-len(svgs) // columns)
    sheet = Image.new(
        "RGBA", (columns * (cell + MARGIN) + MARGIN, rows * (cell + CAPTION_HEIGHT) + MARGIN), PAPER
    )
    pen = ImageDraw.Draw(sheet)
    font = ImageFont.truetype(str(find_font("YuseiMagic-Regular.ttf")), 13)

    for index, (name, image) in enumerate(zip(svgs, images)):
        x = MARGIN + index % columns * (cell + MARGIN)
        y = MARGIN + index // columns * (cell + CAPTION_HEIGHT)
        if max(image.size) > cell:
            image = ImageOps.contain(image, (cell, cell), Image.LANCZOS)

        left, top = x + (cell - image.width) // 2, y + (cell - image.height) // 2
        sheet.paste(FLOOR, (left, top, left + image.width, top + image.height))
        sheet.alpha_composite(image, (left, top))
        pen.text((x + cell / 2, y + cell + 2), name, INK, font, anchor="ma")

    sheet.convert("RGB").save(out)
