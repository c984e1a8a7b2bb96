import itertools
import random
import shutil

from PIL import Image

from bake.atlases import PADDING, PAGE_SIZE, pack
from bake.tests.workshop import Workshop


class Atlases(Workshop):
    def recipe(self, name, *lines):
        self.write(f"Sprites/{name}.py", "from bake.art import *\ndef draw(atlas):\n  " + "\n  ".join(lines))

    def test_sprites_are_scaled_trimmed_shared_and_extruded(self):
        self.recipe(
            "F/A.atlas/one",
            "atlas.add('corner', (100, 60), rect(10, 10, 20, 10, '#ff0000'), scale=0.5, file='F/corner')",
            "atlas.add('full', 8, rect(0, 0, 8, 8, '#0000ff'), border=2)",
        )
        self.recipe(
            "F/A.atlas/two",
            "atlas.add('twin', (100, 60), rect(50, 30, 20, 10, '#ff0000'), scale=0.5)",
            "atlas.add('tile', 16, rect(0, 4, 16, 4, INK), own_page=True)",
        )
        atlas = self.baked("Sprites/F/A")
        corner, full, twin, tile = atlas["sprites"].values()
        pages = [Image.open(self.output / page).copy() for page in atlas["pages"]]

        self.assertEqual(
            (corner["size"], corner["trim"], corner["rect"][2:]), ([100, 60], [8, 38, 24, 14], [12, 7])
        )
        self.assertEqual(twin["rect"], corner["rect"])
        self.assertEqual(pages[0].getpixel((corner["rect"][0] + 1, corner["rect"][1] + 1)), (255, 0, 0, 255))
        self.assertEqual(pages[0].getpixel((full["rect"][0] - 2, full["rect"][1] - 2)), (0, 0, 255, 255))
        # A page that would be a power of two wide or high grows, its edges going on into the growth.
        alone = pages[tile["page"]]
        self.assertEqual((tile["rect"], alone.size), ([0, 0, 16, 16], (18, 18)))
        self.assertEqual(alone.getpixel((17, 5)), alone.getpixel((15, 5)))
        self.assertEqual(alone.getpixel((17, 5))[3], 255)
        self.assertTrue(all(side & (side - 1) != 0 and (side // 2) & (side // 2 - 1) for side in pages[0].size))
        self.assertEqual(
            self.baked("Sprites/F/corner"), {"type": "Sprite", "atlas": "Sprites/F/A", "sprite": "corner"}
        )

    def test_a_cold_bake_gives_the_same_bytes_and_follows_its_table(self):
        self.write("Sprites/A.yaml", "{a: red, b: blue}")
        self.recipe(
            "A",
            "for name, fill in atlas.table().items(): atlas.add(name, 64, figure(circle(32, 32, 12, fill)))",
        )
        self.bake()
        first = self.outputs()

        shutil.rmtree(self.output)
        shutil.rmtree(self.folder / "cache")
        self.bake()
        self.assertEqual(self.outputs(), first)

        self.write("Sprites/A.yaml", "{c: green}")
        self.assertEqual(list(self.baked("Sprites/A")["sprites"]), ["c"])

    def test_a_page_group_keeps_pages_of_its_own(self):
        self.recipe(
            "G",
            "for index, group in enumerate(['north', 'south', 'north', None]):",
            "  atlas.add(f's{index}', 40, rect(0, 0, 40, 40 - 5 * index, INK), page_group=group)",
            "atlas.add('again', 40, rect(0, 0, 40, 40, INK), page_group='south')",
        )
        sprites = self.baked("Sprites/G")["sprites"]
        page = {name: sprite["page"] for name, sprite in sprites.items()}
        self.assertEqual(page["s0"], page["s2"])
        self.assertEqual(len({page["s0"], page["s1"], page["s3"]}), 3)
        self.assertEqual(page["again"], page["s0"], "a picture drawn twice stays where it was first placed")

    def test_a_broken_recipe_is_named_with_its_line(self):
        self.recipe("A", "atlas.add('a', 8, nothing())")
        self.assert_fails("Sprites/A.py:3", "nothing")

    def test_packed_pictures_stay_on_their_page_and_apart(self):
        dice = random.Random(1)
        sizes = {str(index): (dice.randint(1, 700), dice.randint(1, 700)) for index in range(120)}
        pages = pack(sizes)

        self.assertCountEqual([name for page in pages for name in page], sizes)
        for page in pages:
            boxes = [
                (x - PADDING, y - PADDING, x + sizes[name][0] + PADDING, y + sizes[name][1] + PADDING)
                for name, (x, y) in page.items()
            ]
            self.assertTrue(all(0 <= edge <= PAGE_SIZE for box in boxes for edge in box))
            for a, b in itertools.combinations(boxes, 2):
                self.assertTrue(a[2] <= b[0] or b[2] <= a[0] or a[3] <= b[1] or b[3] <= a[1])
