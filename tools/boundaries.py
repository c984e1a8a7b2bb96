"""Fails when an include crosses one of the boundaries that docs/architecture.md draws."""

import re
import sys
from pathlib import Path

SOURCES = Path(__file__).resolve().parent.parent / "src"
CONTROLLER = "app/game_manager.h"

INCLUDE = re.compile(r'\s*#\s*include\s*[<"]([^>"]+)')
PLATFORM = re.compile(r"SDL|(GLES\d?|GL|EGL|AL|freetype\d?|harfbuzz)/|(ft2build|hb(-\w+)?|alc?|alext)\.h|FT_")
CLASS = re.compile(r"^class \w+[^;]*\{", re.MULTILINE)


def includes(name):
    for number, line in enumerate((SOURCES / name).read_text().splitlines(), 1):
        if match := INCLUDE.match(line):
            yield number, match[1]


def is_game(name):
    return not name.startswith("engine/") and (SOURCES / name).is_file()


def brings_game_class(name):
    if not is_game(name):
        return False
    return CLASS.search((SOURCES / name).read_text()) or any(
        brings_game_class(each) for _, each in includes(name)
    )


def breach(name, included):
    if ".." in included:
        return "includes start from src/"
    if name.startswith("engine/") and is_game(included):
        return "the engine cannot see the game"
    if not name.startswith("engine/") and PLATFORM.match(included):
        return "only the engine uses the platform's libraries"
    if name.startswith("battle/") and included.startswith(("presentation/", "run/", "home/")):
        return "the battle rules reach screens and the run only through their interfaces"
    if name == CONTROLLER and brings_game_class(included):
        return "the controller's header declares the game's classes forward"
    return None


def main():
    names = sorted(
        file.relative_to(SOURCES).as_posix() for file in SOURCES.rglob("*") if file.suffix in (".h", ".cpp")
    )
    faults = [
        f"src/{name}:{number}: {included}: {reason}"
        for name in names
        for number, included in includes(name)
        if (reason := breach(name, included))
    ]
    sys.exit("\n".join(faults) or 0)


if __name__ == "__main__":
    main()
