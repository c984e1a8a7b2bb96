"""What a step of the bake works with: the sources it may take, and the jobs it makes of them."""

import json
import os
from fnmatch import fnmatchcase
from pathlib import Path

CODE = Path(__file__).resolve().parent
PROJECT = CODE.parent.parent

# The files that the running job has read. It runs again when one of them changes.
files_read = set()


class BakeError(Exception):
    """A fault in the sources, worded for their author."""


class Job:
    """One piece of work, run in a process of its own when its arguments or its files have changed.

    `function(*arguments)` returns a map from output path to bytes. Its files are those of `inputs` and those it
    reads through `read_bytes` or `load_yaml`. The name is unique; it is usually the main source file.
    """

    def __init__(self, name, function, *arguments, inputs=()):
        self.name = shown(name)
        self.function = function
        self.arguments = arguments
        self.inputs = inputs


class Sources:
    """The files of one source folder. Each is taken by exactly one step."""

    def __init__(self, root, fallback=None):
        self.root = root
        self.search_path = (root, fallback) if fallback else (root,)
        self.left = [os.path.relpath(file, root) for file in list_files(root)]

    def take(self, *patterns):
        """The files not yet taken that match a pattern, sorted. A `*` also crosses folders."""
        taken = {name for name in self.left if any(fnmatchcase(name, pattern) for pattern in patterns)}
        self.left = [name for name in self.left if name not in taken]
        return [self.root / name for name in sorted(taken)]

    def key(self, file):
        """The asset path of a source: Data/Classes/ClassList for Data/Classes/ClassList.yaml."""
        return file.relative_to(self.root).with_suffix("").as_posix()


def list_files(root):
    """Every file below a folder, leaving out what editors and interpreters drop there."""
    files = []
    for folder, folders, names in os.walk(root):
        folders[:] = [name for name in folders if name not in ("__pycache__", "node_modules")]
        files += [os.path.join(folder, name) for name in names if name[0] not in ".#" and name[-1] != "~"]
    return sorted(files)


def read_bytes(file):
    files_read.add(str(file))
    try:
        return Path(file).read_bytes()
    except OSError as error:
        raise BakeError(f"{shown(file)}: {error.strerror}") from None


def write_atomically(file, content):
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{file.name}.{os.urandom(6).hex()}")
    draft.write_bytes(content)
    draft.replace(file)


def to_json(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False).encode()


def shown(file):
    """A path as messages give it."""
    return str(file).removeprefix(f"{PROJECT}/")
