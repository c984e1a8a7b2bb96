import json
import os
import tempfile
import textwrap
import unittest
from pathlib import Path
from unittest import mock

from bake.job import BakeError
from bake.runner import bake


class Workshop(unittest.TestCase):
    """A source folder, an output folder and a cache of the test's own."""

    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.source, self.output = self.folder / "assets", self.folder / "data"
        self.enterContext(mock.patch.dict(os.environ, XDG_CACHE_HOME=str(self.folder / "cache")))

    def write(self, name, text):
        file = self.source / name
        file.parent.mkdir(parents=True, exist_ok=True)
        file.write_text(textwrap.dedent(text).lstrip("\n"))

    def bake(self):
        """The sources that were baked anew."""
        return sorted(os.path.relpath(name, self.source) for name in bake(self.source, self.output))

    def baked(self, key):
        self.bake()
        return json.loads((self.output / f"{key}.json").read_text())

    def outputs(self):
        files = (file for file in sorted(self.output.rglob("*")) if file.is_file())
        return {file.relative_to(self.output).as_posix(): file.read_bytes() for file in files}

    def assert_fails(self, *words):
        with self.assertRaises(BakeError) as caught:
            self.bake()
        for word in words:
            self.assertIn(word, str(caught.exception))
