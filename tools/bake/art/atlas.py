"""What a recipe's `draw(atlas)` is handed."""

from collections import namedtuple

from bake.art.shapes import element
from bake.job import BakeError, shown
from bake.records import load_table
from bake.yaml_file import load_yaml

Drawing = namedtuple("Drawing", "name recipe svg size pivot border pixels_per_unit trim own_page file page_group")


class Atlas:
    """`scale` (texels to an art pixel) and `pixels_per_unit` hold for the sprites that this recipe adds after setting them."""

    def __init__(self, recipe, root, drawings):
        self.scale = 1
        self.pixels_per_unit = 600
        self._recipe = recipe
        self._root = root
        self._drawings = drawings

    def add(
        self,
        name,
        size,
        *content,
        scale=None,
        pivot=(0.5, 0.5),
        border=0,
        trim=True,
        own_page=False,
        file=None,
        page_group=None,
    ):
        """Adds a sprite of `size` art pixels: one number or (width, height).

        `pivot` counts from the bottom left. `border` makes a nine-slice: one number or (left, bottom, right, top).
        `own_page` is for textures that repeat. `file` is a path under Sprites by which the sprite also loads alone.
        Sprites of one `page_group` share pages of their own, for those that a screen shows together and without
        the others: a page is held whole by whoever draws any sprite on it.
        """
        name = str(name)
        if name in self._drawings:
            raise BakeError(f"the sprite '{name}' is already drawn by {shown(self._drawings[name].recipe)}")

        size, border = _spread(size, 2), _spread(border, 4)
        svg = document(size, scale or self.scale, content)
        trim = trim and not own_page and not any(border)
        self._drawings[name] = Drawing(
            name, self._recipe, svg, size, pivot, border, self.pixels_per_unit, trim, own_page, file, page_group
        )

    def table(self, path=None):
        """The YAML file named like the recipe, or the one at a path under assets/. A table's defaults are filled in."""
        file = self._root / path if path else self._recipe.with_suffix(".yaml")
        return load_table(file) if file.name.endswith(".table.yaml") else load_yaml(file)


def document(size, scale, content):
    width, height = (max(1, round(side * scale)) for side in size)
    frame = {"viewBox": f"0 0 {size[0]} {size[1]}", "preserveAspectRatio": "none"}
    return element("svg", content, xmlns="http://www.w3.org/2000/svg", width=width, height=height, **frame)


def _spread(value, count):
    return tuple(value) if isinstance(value, (tuple, list)) else (value,) * count
