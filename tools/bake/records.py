"""YAML that needs nothing but turning into JSON, and files that the game reads as they are."""

from bake.job import BakeError, Job, read_bytes, shown, to_json
from bake.yaml_file import load_map, load_yaml, merged


def plan(sources):
    for file in sources.take("*.table.yaml"):
        folder = sources.key(file).removesuffix(file.stem)
        yield Job(file, bake_table, file, folder)

    for file in sources.take("*.yaml"):
        yield Job(file, bake_record, file, sources.key(file))

    for file in sources.take("*.json", "*.glsl", "*.frag", "*.vert", "*.txt"):
        yield Job(file, copy, file, sources.key(file) + file.suffix)


def load_table(file):
    """The records of a table by asset name, each filled out with the table's defaults."""
    table = load_map(file)
    defaults = table.pop("defaults", {})

    for name, record in table.items():
        if record is not None and not isinstance(record, dict):
            raise BakeError(f"{shown(file)}: {name}: expected a record, found {record!r}")
    return {name: merged(defaults, record or {}) for name, record in table.items()}


def bake_table(file, folder):
    return {f"{folder}{name}.json": to_json(record) for name, record in load_table(file).items()}


def bake_record(file, key):
    return {f"{key}.json": to_json(load_yaml(file))}


def copy(file, output):
    return {output: read_bytes(file)}
