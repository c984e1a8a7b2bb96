class RecipeError(Exception):
    """A mistake in a score or a sound recipe. The bake adds the file and the entry."""


def look_up(table, name, what):
    if name not in table:
        raise RecipeError(f"unknown {what} '{name}'")
    return table[name]


def check_fields(entry, known):
    for field in entry:
        look_up(dict.fromkeys(known), field, "field")
