"""Costly results, kept by what they were made from, so that every preset and checkout shares them.

The folder may be deleted at any time.
"""

import hashlib
import os
from pathlib import Path

from bake.job import write_atomically


def cache_folder():
    return Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "ostrel"


def digest(*ingredients):
    return hashlib.sha256(repr(ingredients).encode()).hexdigest()


def cached(ingredients, make):
    """The bytes that `make()` returns. The ingredients, plain values, must hold all that the result depends on."""
    key = digest(ingredients)
    file = cache_folder() / "bake" / key[:2] / key[2:]
    try:
        return file.read_bytes()
    except FileNotFoundError:
        content = make()
        write_atomically(file, content)
        return content
