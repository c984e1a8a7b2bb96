"""The toolkit of the art recipes: block prints, cut out and laid on squared paper.

Everything here returns a piece of SVG as a string, and takes any number of such pieces or lists of them.
Coordinates are art pixels from the top left corner of the sprite, y downwards.
"""

from bake.art.finishes import *
from bake.art.icons import icon
from bake.art.palette import *
from bake.art.shapes import *
