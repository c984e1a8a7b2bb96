"""Items as they are worn and held."""

from bake.art import *
from Hero._clothes import cape, garment, worn
from Hero._frame import *
from Hero._hats import hat
from Treasure._items import every_item, thing

# Where the hand closes on a weapon's picture.
GRIP = (-74, 74)


def wielded(look):
    weapon = place(thing(look, width=8), x=-GRIP[0], y=-GRIP[1])
    held = place(weapon, x=WEAPON_HAND[0], y=WEAPON_HAND[1], scale=0.78, turn=-12)
    return on_body(erase(held, where=hand(WEAPON_HAND)))


def draw(atlas):
    for name, slot, look in every_item(atlas):
        if slot == "Head":
            add_cut_layer(atlas, name, on_head(hat(look)))
        elif slot == "Body":
            add_cut_layer(atlas, name, worn(garment(look)))
            if "cape" in look:
                add_cut_layer(atlas, f"{name}_back", on_body(cape(look)))
        elif slot == "Weapon":
            add_cut_layer(atlas, name, wielded(look))
        elif slot == "Offhand":
            backed = cut_edge(thing(look, width=10), width=5)
            add_cut_layer(atlas, name, on_body(place(backed, x=OFF_HAND[0] - 6, y=OFF_HAND[1], scale=0.62)))
