"""The bake and the artist's commands."""

import argparse
import sys
from pathlib import Path

# Started as a folder, Python would otherwise see this package's modules as top-level ones.
sys.path[0] = str(Path(__file__).resolve().parent.parent)

from bake.job import BakeError, PROJECT


def build(options):
    from bake.runner import bake

    bake(PROJECT / "assets", options.folder / "data")
    bake(PROJECT / "tests/fixtures", options.folder / "fixtures", fallback=PROJECT / "assets")


def sheet(options):
    from bake.contact_sheet import draw_atlas

    draw_atlas(options.atlas, options.only, options.cell, options.out)


def icons(options):
    from bake.art.icons import search

    names = search(options.words)
    print(" ".join(names))

    if options.out and names:
        from bake.contact_sheet import draw_icons

        draw_icons(names, options.out)


def keep_icons(options):
    from bake.art.icons import KEPT, keep
    from bake.job import shown

    print(f"{shown(KEPT)} keeps {keep(options.names, options.whole)} shapes")


def main():
    parser = argparse.ArgumentParser(prog="tools/bake", description=__doc__)
    commands = parser.add_subparsers(required=True)

    command = commands.add_parser("build", help="bake the assets and the test fixtures into a build folder")
    command.add_argument("folder", type=Path)
    command.set_defaults(run=build)

    command = commands.add_parser("sheet", help="draw the sprites of an atlas with their names")
    command.add_argument("atlas", help="its path under Sprites, such as UI/Kit")
    command.add_argument("out", type=Path, help="the PNG to write")
    command.add_argument("--only", default="*", help="a pattern for the names to draw")
    command.add_argument("--cell", type=int, default=200, help="the pixels given to each sprite")
    command.set_defaults(run=sheet)

    command = commands.add_parser(
        "icons",
        help="list the kept icon shapes whose names hold any of the words",
        description="Searches only the shapes kept in tools/bake/art/icons.json; keep-icons adds others.",
    )
    command.add_argument("words", nargs="+")
    command.add_argument("--out", type=Path, help="also draw them to this PNG")
    command.set_defaults(run=icons)

    command = commands.add_parser(
        "keep-icons",
        help="add shapes to the kept ones from a copy of the whole icon set's JSON file",
        description="Adds the named shapes to tools/bake/art/icons.json, from a copy of the whole set that you have.",
    )
    command.add_argument("names", nargs="+", metavar="name")
    command.add_argument(
        "--from", dest="whole", metavar="FILE", type=Path, required=True, help="the whole set's icons.json"
    )
    command.set_defaults(run=keep_icons)

    options = parser.parse_args()
    try:
        options.run(options)
    except BakeError as error:
        sys.exit("\n".join(f"bake: {line}" for line in str(error).splitlines()))


main()
