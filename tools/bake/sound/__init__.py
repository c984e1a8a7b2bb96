"""The sound step: scores and effect recipes become Ogg clips, and the events become the game's registry."""

import functools
import zlib
from pathlib import Path

from bake.cache import cached, digest
from bake.job import BakeError, Job, read_bytes, shown, to_json
from bake.programs import run_program
from bake.sound.errors import RecipeError, check_fields
from bake.yaml_file import load_map

REGISTRY = "Audio/SFXEventRegistry"

_EVENT_FIELDS = ("layers", "level", "takes", "vary", "channel")
_BAND_FIELDS = ("parts", "battle", "loop", "reverb")
_DEFAULT_REVERB = 0.25
_VORBIS_QUALITY = 4


def plan(sources):
    yield from _plan_music(sources)
    yield from _plan_effects(sources)


def _plan_music(sources):
    scores = {sources.key(file): file for file in sources.take("*.abc")}
    for file in sources.take("*.bands.yaml"):
        for name, band in load_map(file).items():
            place, key = f"{shown(file)}: {name}", sources.key(file.with_name(name))
            _check(place, band, _BAND_FIELDS)
            if key not in scores:
                raise BakeError(f"{place}: there is no score {name}.abc")

            versions = {"": band.get("parts", {})}
            if "battle" in band:
                versions["_battle"] = versions[""] | band["battle"]

            for suffix, parts in versions.items():
                settings = (parts, band.get("loop", False), band.get("reverb", _DEFAULT_REVERB))
                yield Job(place + suffix, _bake_track, place + suffix, key + suffix, scores[key], settings)


def _plan_effects(sources):
    kit = {name: layers for file in sources.take("*.kit.yaml") for name, layers in load_map(file).items()}
    registry = {}
    for file in sources.take("*.events.yaml"):
        folder = sources.key(file).removesuffix(".events")
        events = load_map(file)
        defaults = events.pop("defaults", {})

        for name, recipe in events.items():
            place = f"{shown(file)}: {name}"
            event = defaults | (recipe if isinstance(recipe, dict) else {"layers": recipe})
            _check(place, event, _EVENT_FIELDS)

            takes = event.get("takes", 1)
            keys = [f"{folder}/{name}" + (f"_{take + 1}" if takes > 1 else "") for take in range(takes)]
            registry[f"{Path(folder).name}.{name}"] = _describe(event, keys)
            yield Job(place, _bake_effect, place, keys, event, _used(event.get("layers", []), kit))

    if registry:
        yield Job(REGISTRY, _bake_registry, registry)


def _check(place, entry, fields):
    try:
        check_fields(entry, fields)
    except RecipeError as error:
        raise BakeError(f"{place}: {error}") from None


def _used(layers, kit):
    """The part of the kit that the layers draw on, so that a change to the rest bakes nothing again."""
    used = {}
    for name in (layer["use"] for layer in layers if layer.get("use") in kit):
        used |= {name: kit[name]} | _used(kit[name], {other: kit[other] for other in kit if other != name})
    return used


def _describe(event, keys):
    vary = event.get("vary", 0)
    pitch = {"minPitch": 1 - vary, "maxPitch": 1 + vary, "randomPitch": True} if vary else {}
    return {
        "type": "SimpleSFXEvent",
        "mixerOverride": event.get("channel", "None"),
        "clips": [{"clip": key, **pitch} for key in keys],
    }


def _bake_registry(events):
    return {f"{REGISTRY}.json": to_json({"type": "SFXEventRegistry", "events": events})}


def _bake_track(place, key, score, settings):
    return {f"{key}.ogg": _clip(place, _render_track, read_bytes(score).decode(), *settings)}


def _bake_effect(place, keys, event, kit):
    recipe = (event.get("layers"), kit, event.get("level", 0))
    return {f"{key}.ogg": _clip(place, _render_effect, *recipe, zlib.crc32(key.encode())) for key in keys}


# The renderers are imported late: numpy takes longer to load than a bake with little to do takes to run.
def _render_track(*recipe):
    from bake.sound import music

    return music.render(*recipe)


def _render_effect(*recipe):
    from bake.sound import effects

    return effects.render(*recipe)


def _clip(place, render, *recipe):
    try:
        return cached((_code_digest(), render.__name__, recipe), lambda: _encode(render(*recipe)))
    except (RecipeError, BakeError) as error:
        raise BakeError(f"{place}: {error}") from None


@functools.cache
def _code_digest():
    return digest([file.read_bytes() for file in sorted(Path(__file__).parent.glob("*.py"))])


def _encode(signal):
    from bake.sound.dsp import RATE

    samples = (signal.T * 32767).round().astype("<i2").tobytes()
    layout = ("--raw", "--raw-chan", signal.ndim, "--raw-rate", RATE)
    return run_program(
        "oggenc", "--quiet", *layout, "--quality", _VORBIS_QUALITY, "--serial", 1, "-", feed=samples
    )
