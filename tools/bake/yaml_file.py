"""Reads YAML without its surprises: `N`, `no` and `off` are words, `010` and `1:30` are text, and keys are unique."""

import re

import yaml

from bake.job import BakeError, read_bytes, shown

_WORDS = {"true": True, "false": False, "null": None, "~": None, "": None}
_INTEGER = re.compile(r"[-+]?(0|[1-9]\d*)")
_FLOAT = re.compile(r"[-+]?((0|[1-9]\d*)(\.\d*)?|\.\d+)([eE][-+]?\d+)?")


def load_yaml(file):
    """The file's value. Top-level keys that start with `_` only hold anchors, and are dropped."""
    try:
        root = yaml.compose(read_bytes(file), yaml.CBaseLoader)
    except yaml.MarkedYAMLError as error:
        problem = ", ".join(filter(None, [error.context, error.problem]))
        raise BakeError(f"{shown(file)}:{error.problem_mark.line + 1}: {problem}") from None
    except yaml.YAMLError as error:
        raise BakeError(f"{shown(file)}: {error}") from None

    if root is None:
        raise BakeError(f"{shown(file)}: the file is empty")

    value = _convert(root, file)
    if isinstance(value, dict):
        return {key: item for key, item in value.items() if not key.startswith("_")}
    return value


def load_map(file):
    value = load_yaml(file)
    if not isinstance(value, dict):
        raise BakeError(f"{shown(file)}: expected a map at the top")
    return value


def merged(base, overrides):
    """Maps merge key by key and a null removes its key; anything else replaces."""
    if not isinstance(base, dict) or not isinstance(overrides, dict):
        return overrides

    result = dict(base)
    for key, value in overrides.items():
        if value is None:
            result.pop(key, None)
        else:
            result[key] = merged(base.get(key), value)
    return result


def _convert(node, file):
    if isinstance(node, yaml.SequenceNode):
        return [_convert(item, file) for item in node.value]
    if isinstance(node, yaml.MappingNode):
        return _convert_map(node, file)

    text = node.value
    if node.style:
        return text
    if text in _WORDS:
        return _WORDS[text]
    if _INTEGER.fullmatch(text):
        return int(text)
    return float(text) if _FLOAT.fullmatch(text) else text


def _convert_map(node, file):
    inherited, own = {}, {}
    for key, item in node.value:
        place = f"{shown(file)}:{key.start_mark.line + 1}"
        if not isinstance(key, yaml.ScalarNode):
            raise BakeError(f"{place}: a key must be plain text")
        if key.value in own:
            raise BakeError(f"{place}: the key '{key.value}' appears twice")

        value = _convert(item, file)
        if key.value != "<<":
            own[key.value] = value
            continue

        for base in value if isinstance(value, list) else [value]:
            if not isinstance(base, dict):
                raise BakeError(f"{place}: only maps can be merged with <<")
            inherited = base | inherited

    return inherited | own
