"""Gathers the font files that Fonts/files.yaml lists from those installed on the system."""

import os
from pathlib import Path

from bake.job import BakeError, Job, read_bytes
from bake.yaml_file import load_yaml

FONT_FOLDERS = ["/usr/share/fonts", "/usr/local/share/fonts", "~/.local/share/fonts", "~/.fonts"]


def plan(sources):
    for file in sources.take("Fonts/files.yaml"):
        yield Job(file, gather, file)


def find_font(name):
    for root in FONT_FOLDERS:
        for folder, _, names in sorted(os.walk(os.path.expanduser(root))):
            if name in names:
                return Path(folder, name)
    raise BakeError(f"the font {name} is not installed; run tools/setup")


def gather(file):
    return {f"Fonts/{name}": read_bytes(find_font(name)) for name in load_yaml(file)}
