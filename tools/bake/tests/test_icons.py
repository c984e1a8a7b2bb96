import json

from bake.art import icons
from bake.job import BakeError
from bake.tests.workshop import Workshop


class Icons(Workshop):
    def test_a_recipe_draws_kept_shapes_and_fails_on_others(self):
        self.write(
            "Sprites/F/A.py",
            """
            from bake.art import *
            def draw(atlas):
              atlas.add("skull", 64, icon("death-skull", 32, 32, 60, RED, width=2))
            """,
        )
        self.assertEqual(self.baked("Sprites/F/A")["sprites"]["skull"]["size"], [64, 64])

        self.write("Sprites/F/A.py", "from bake.art import *\ndef draw(atlas):\n  icon('death-skul', 0, 0, 10)\n")
        self.assert_fails("Sprites/F/A.py", "'death-skul'", "near it: death-skull", "keep-icons")

    def test_the_kept_file_is_as_keeping_writes_it(self):
        kept = json.loads(icons.KEPT.read_bytes())
        self.assertEqual(icons._written(kept), icons.KEPT.read_bytes())
        self.assertEqual((kept["width"], kept["height"]), (512, 512))
        self.assertEqual({key for shape in kept["icons"].values() for key in shape}, {"body"})

    def test_keeping_adds_the_named_shapes_from_the_whole_set_or_nothing(self):
        kept, whole = self.folder / "kept.json", self.folder / "whole.json"
        kept.write_bytes(icons._written({"width": 512, "height": 512, "icons": {"moon": {"body": "<m/>"}}}))
        shapes = {"bat": {"body": "<b/>"}, "axe": {"body": "<a/>"}, "cat": {"body": "<c/>"}, "odd": {"body": "<o/>"}}
        shapes["odd"]["width"] = 24
        whole.write_text(json.dumps({"prefix": "set", "width": 512, "height": 512, "icons": shapes}))

        icons.keep(["bat", "axe"], whole, kept)
        self.assertEqual(
            kept.read_text().splitlines()[1:-1],
            ['"axe": {"body": "<a/>"},', '"bat": {"body": "<b/>"},', '"moon": {"body": "<m/>"}'],
        )

        before = kept.read_bytes()
        for names, words in [
            (["cat", "bats"], ["'bats'", "near it: bat"]),
            (["odd"], ["'odd'", "width"]),
        ]:
            with self.subTest(names), self.assertRaises(BakeError) as caught:
                icons.keep(names, whole, kept)
            for word in words:
                self.assertIn(word, str(caught.exception))
            self.assertEqual(kept.read_bytes(), before)

        whole.write_text('{"icons": {"cat": {"body": "<c/>"}}}')
        with self.assertRaises(BakeError) as caught:
            icons.keep(["cat"], whole, kept)
        self.assertIn("grid of 512", str(caught.exception))
        self.assertEqual(kept.read_bytes(), before)
