"""Expands `use`, `params`, `repeat` and `if` in templates and scenes, leaving the plain nodes that the game loads."""

import re
from collections import namedtuple
from contextlib import contextmanager

from bake.art.palette import COLOURS
from bake.expressions import substitute
from bake.job import BakeError, Job, files_read, shown, to_json
from bake.yaml_file import load_map, merged

NODE_KEYS = set(
    "name id tag layer active position rotation scale size pivot anchor anchorMin anchorMax stretch".split()
)
STRUCTURE_KEYS = {"use", "inner", "children", "repeat", "as", "if"}

# An override that places a node in one way clears what the other ways had said.
DISPLACES = {
    "stretch": ("anchor", "anchorMin", "anchorMax", "size", "position"),
    "anchor": ("stretch", "anchorMin", "anchorMax"),
    "anchorMin": ("stretch", "anchor"),
    "anchorMax": ("stretch", "anchor"),
}

REFERENCE = re.compile(r"\$(/?[A-Za-z_*][\w.*-]*)(:.*)?")


class Reference(namedtuple("Reference", "id listener")):
    """`$id` or `$id:Type.Operation`, with the id in full so that it means the same wherever it is handed on."""

    def __str__(self):
        """Spliced into a longer text, the slash keeps it from being prefixed a second time."""
        return f"$/{self.id}{self.listener}"


# What the ids of a file are prefixed with, and the values of its placeholders.
Scope = namedtuple("Scope", "prefix variables")


def plan(sources):
    for file in sources.take("Prefabs/*.yaml", "Scenes/*.yaml"):
        if not file.name.startswith("_"):
            yield Job(file, bake_template, file, sources.key(file), sources.search_path)


def bake_template(file, key, search_path):
    with inside(shown(file)):
        root = Expander(search_path).expand_file(file, "", {})
        root.fields["name"] = root.fields.get("name") or file.stem
        return {f"{key}.json": to_json(Linker(root).link(root))}


@contextmanager
def inside(place):
    """Errors passing through gather the trail that leads to them."""
    try:
        yield
    except BakeError as error:
        raise BakeError(str(error) if str(error).startswith(place) else f"{place}: {error}") from None


class Node:
    """The root of a used template answers to its own id and to the one its user gave it, which comes last."""

    def __init__(self):
        self.ids = []
        self.fields = {}
        self.children = []

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def override(self, fields):
        for key, value in fields.items():
            for other in DISPLACES.get(key, ()) if value is not None else ():
                self.fields.pop(other, None)

        bare = {
            key: {}
            for key, value in fields.items()
            if value is None and key[0].isupper() and key not in self.fields
        }
        self.fields = merged(self.fields, fields | bare)


class Expander:
    def __init__(self, search_path):
        self.search_path = search_path
        self.open_files = []
        self.unnamed = 0

    def expand_file(self, file, prefix, arguments):
        if file in self.open_files:
            raise BakeError("this template uses itself")

        source = load_map(file)
        own_parameters = source.pop("params", None) or {}
        source |= {name: value for name, value in arguments.items() if name not in own_parameters}

        variables = dict(COLOURS)
        for name, default in own_parameters.items():
            if name in NODE_KEYS | STRUCTURE_KEYS:
                raise BakeError(f"params: '{name}' already means something on a node")
            variables[name] = (
                arguments[name] if name in arguments else qualify(substitute(default, variables), prefix)
            )

        self.open_files.append(file)
        node = self.expand_node(source, Scope(prefix, variables), is_root=True)
        self.open_files.pop()
        return node

    def expand_children(self, sources, scope):
        sources = substitute(sources, scope.variables) if isinstance(sources, str) else sources
        if not isinstance(sources or [], list):
            raise BakeError("children: expected a list")

        nodes = []
        for index, source in enumerate(sources or []):
            if not isinstance(source, dict):
                raise BakeError(f"children[{index}]: expected a node, found {source!r}")

            with inside(str(source.get("id") or source.get("name") or f"children[{index}]")):
                for each in repetitions(source, scope):
                    if substitute(source.get("if", True), each.variables):
                        nodes.append(self.expand_node(source, each))
        return nodes

    def expand_node(self, source, scope, is_root=False):
        fields = own_fields(source, scope)
        local_id = fields.pop("id", None)
        if local_id is not None and not is_root:
            fields.setdefault("name", str(local_id))

        if "use" in source:
            node = self.expand_use(source, scope, fields, local_id, is_root)
        elif "inner" in source:
            raise BakeError("inner: only a node with 'use' has inner nodes")
        else:
            node = Node()

        if local_id is not None:
            node.ids.append(f"{scope.prefix}{local_id}")
        self.apply(node, fields, source, scope)
        return node

    def expand_use(self, source, scope, fields, local_id, is_root):
        """Takes the template's parameters out of `fields`."""
        key = substitute(source["use"], scope.variables)
        file = self.find(key)

        # A file whose root uses another is a variant of it, and shares its ids.
        self.unnamed += 1
        own_id = f"{scope.prefix}{f'_{self.unnamed}' if local_id is None else local_id}"
        prefix = scope.prefix if is_root and local_id is None else f"{own_id}."

        parameters = self.parameters_of(file)
        arguments = {name: bind_self(fields.pop(name), own_id) for name in parameters if name in fields}
        with inside(shown(file)):
            node = self.expand_file(file, prefix, arguments)

        if local_id is None:
            node.ids.insert(0, own_id)
        if is_root:
            node.fields.pop("name", None)
        else:
            node.fields.setdefault("name", file.stem)

        for inner_id, overrides in (source.get("inner") or {}).items():
            with inside(f"inner: {inner_id}"):
                self.override_inner(node, prefix + substitute(inner_id, scope.variables), overrides, scope)
        return node

    def parameters_of(self, file, variants=()):
        """A variant also takes the parameters of the template that it starts from."""
        source = load_map(file)
        names = list(source.get("params") or {})
        if "use" in source and "${" not in source["use"] and file not in variants:
            names += self.parameters_of(self.find(source["use"]), (*variants, file))
        return list(dict.fromkeys(names))

    def override_inner(self, root, full_id, overrides, scope):
        for parent in root.walk():
            for node in parent.children:
                if full_id not in node.ids:
                    continue

                if overrides is None:
                    parent.children.remove(node)
                elif not isinstance(overrides, dict) or overrides.keys() & (
                    STRUCTURE_KEYS - {"children"} | {"id"}
                ):
                    raise BakeError("expected node keys, components and children")
                else:
                    self.apply(node, own_fields(overrides, scope), overrides, scope)
                return

        raise BakeError("the template has no node with this id")

    def apply(self, node, fields, source, scope):
        for key in fields:
            if key not in NODE_KEYS and not key[0].isupper():
                raise BakeError(f"'{key}' is no node key, component or parameter")

        node.override(fields)
        node.children += self.expand_children(source.get("children"), scope)

    def find(self, key):
        for root in self.search_path:
            file = root / "Prefabs" / f"{key}.yaml"
            files_read.add(str(file))
            if file.exists():
                return file
        raise BakeError(f"use: there is no template '{key}'")


def repetitions(source, scope):
    if "repeat" not in source:
        return [scope]

    items = qualify(substitute(source["repeat"], scope.variables), scope.prefix) or []
    items = list(range(items)) if isinstance(items, int) else items
    if not isinstance(items, list):
        raise BakeError(f"repeat: expected a count or a list, found {items!r}")

    name = source.get("as", "item")
    rounds = ({"i": index, "count": len(items), name: item} for index, item in enumerate(items))
    return [Scope(scope.prefix, scope.variables | variables) for variables in rounds]


def own_fields(source, scope):
    fields = {}
    for key, value in source.items():
        if key in STRUCTURE_KEYS:
            continue

        if not isinstance(value, dict) or "if" not in value:
            fields[key] = value
        elif substitute(value["if"], scope.variables):
            fields[key] = {name: item for name, item in value.items() if name != "if"}

    return qualify(substitute(fields, scope.variables), scope.prefix)


def map_leaves(value, change):
    if isinstance(value, dict):
        return {key: map_leaves(item, change) for key, item in value.items()}
    if isinstance(value, list):
        return [map_leaves(item, change) for item in value]
    return change(value)


def qualify(value, prefix):
    def change(leaf):
        match = REFERENCE.fullmatch(leaf) if isinstance(leaf, str) else None
        if not match:
            return leaf

        is_full = match[1] == "self" or match[1].startswith("/")
        return Reference(match[1].lstrip("/") if is_full else prefix + match[1], match[2] or "")

    return map_leaves(value, change)


def bind_self(value, own_id):
    """A `$self` in an argument means the node that passes it, wherever the template puts it."""
    return map_leaves(
        value,
        lambda leaf: leaf._replace(id=own_id) if isinstance(leaf, Reference) and leaf.id == "self" else leaf,
    )


class Linker:
    """Checks the references of a finished tree and writes it as plain values."""

    def __init__(self, root):
        self.final_ids = {}
        for node in root.walk():
            for each in node.ids:
                if each in self.final_ids:
                    raise BakeError(f"two nodes have the id '{each}'")
                self.final_ids[each] = node.ids[-1]

    def link(self, node):
        result = {"name": str(node.fields["name"])} if "name" in node.fields else {}
        if node.ids:
            result["id"] = node.ids[-1]

        for key, value in node.fields.items():
            with inside(f"{result.get('id') or result.get('name', 'a node')}: {key}"):
                result.setdefault(key, self.resolve(value))

        if node.children:
            result["children"] = [self.link(child) for child in node.children]
        return result

    def resolve(self, value):
        if isinstance(value, dict):
            return {key: self.resolve(item) for key, item in value.items()}

        if isinstance(value, list):
            groups = (
                self.matches(item) if isinstance(item, Reference) else [self.resolve(item)] for item in value
            )
            return [item for group in groups for item in group]

        if isinstance(value, Reference):
            return self.matches(value) if "*" in value.id else self.matches(value)[0]
        return value

    def matches(self, reference):
        if reference.id == "self":
            return [f"$self{reference.listener}"]

        pattern = re.compile(re.escape(reference.id).replace(r"\*", "[^.]*"))
        found = dict.fromkeys(final for each, final in self.final_ids.items() if pattern.fullmatch(each))
        if not found:
            raise BakeError(f"no node has the id '{reference.id}'")
        return [f"${each}{reference.listener}" for each in found]
