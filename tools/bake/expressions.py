"""The `${...}` of templates: names, arithmetic, comparisons, `a if test else b`, `item.field` and `list[i]`."""

import ast
import math
import operator
import re

from bake.job import BakeError

_PLACEHOLDER = re.compile(r"\$\{([^{}]+)\}")
_CONSTANTS = {"true": True, "false": False, "null": None}
_FUNCTIONS = {
    "abs": abs,
    "len": len,
    "max": max,
    "min": min,
    "sin": lambda degrees: round(math.sin(math.radians(degrees)), 9),
    "cos": lambda degrees: round(math.cos(math.radians(degrees)), 9),
}
_OPERATORS = {
    ast.Add: operator.add,
    ast.Sub: operator.sub,
    ast.Mult: operator.mul,
    ast.Div: operator.truediv,
    ast.FloorDiv: operator.floordiv,
    ast.Mod: operator.mod,
    ast.USub: operator.neg,
    ast.Not: operator.not_,
    ast.Eq: operator.eq,
    ast.NotEq: operator.ne,
    ast.Lt: operator.lt,
    ast.LtE: operator.le,
    ast.Gt: operator.gt,
    ast.GtE: operator.ge,
}


def substitute(value, variables):
    """Fills in every placeholder. A lone one keeps its value's type, and takes its key or item away if that is null."""
    if isinstance(value, dict):
        pairs = (
            (substitute(key, variables), item, substitute(item, variables)) for key, item in value.items()
        )
        return {key: new for key, old, new in pairs if key is not None and (new is not None or old is None)}

    if isinstance(value, list):
        pairs = ((item, substitute(item, variables)) for item in value)
        return [new for old, new in pairs if new is not None or old is None]

    if not isinstance(value, str) or "${" not in value:
        return value

    if whole := _PLACEHOLDER.fullmatch(value):
        return evaluate(whole[1], variables)
    return _PLACEHOLDER.sub(lambda match: _as_text(evaluate(match[1], variables)), value)


def evaluate(expression, variables):
    try:
        return _evaluate(ast.parse(expression.strip(), mode="eval").body, variables)
    except KeyError as error:
        raise BakeError(f"${{{expression}}}: {error} is not known") from None
    except (SyntaxError, TypeError, IndexError, AttributeError, ZeroDivisionError) as error:
        raise BakeError(f"${{{expression}}}: {error}") from None


def _as_text(value):
    if isinstance(value, bool):
        return str(value).lower()
    return "" if value is None else str(value)


def _evaluate(tree, variables):
    def value(subtree):
        return _evaluate(subtree, variables)

    match tree:
        case ast.Constant():
            return tree.value
        case ast.Name():
            return _CONSTANTS[tree.id] if tree.id in _CONSTANTS else variables[tree.id]
        case ast.List():
            return [value(item) for item in tree.elts]
        case ast.Attribute():
            return value(tree.value).get(tree.attr)
        case ast.Subscript():
            return value(tree.value)[value(tree.slice)]
        case ast.IfExp():
            return value(tree.body if value(tree.test) else tree.orelse)
        case ast.UnaryOp() if type(tree.op) in _OPERATORS:
            return _OPERATORS[type(tree.op)](value(tree.operand))
        case ast.BinOp() if type(tree.op) in _OPERATORS:
            return _OPERATORS[type(tree.op)](value(tree.left), value(tree.right))
        case ast.Compare(ops=[comparison], comparators=[right]) if type(comparison) in _OPERATORS:
            return _OPERATORS[type(comparison)](value(tree.left), value(right))
        case ast.BoolOp():
            for operand in tree.values:
                result = value(operand)
                if bool(result) == isinstance(tree.op, ast.Or):
                    break
            return result
        case ast.Call(func=ast.Name()):
            return _FUNCTIONS[tree.func.id](*map(value, tree.args))

    raise SyntaxError("this kind of expression is not supported")
