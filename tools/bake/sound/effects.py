"""Turns an effect's recipe, a list of layers, into a mono signal."""

from dataclasses import replace

import numpy as np

from bake.sound import dsp, score, soundfont, speech
from bake.sound.errors import RecipeError, check_fields, look_up

LOUDNESS_DB = -19

_PLACING_FIELDS = ("at", "level", "pitch", "repeat", "every", "scatter", "step", "fade", "echo")
_BAR_PARTIALS = (1, 2.76, 5.4, 8.93)

# Vorbis smears a sharp attack a little way back in time, and that must not reach the first sample.
_MARGIN_SECONDS = 0.006


def render(layers, kit, level, seed):
    signal = dsp.highpass(_mix(layers, kit, np.random.default_rng(seed)), 45)
    signal = np.pad(dsp.fade(dsp.trim(signal, -46)), dsp.frames(_MARGIN_SECONDS))
    return dsp.limit(signal * dsp.gain(LOUDNESS_DB + level - dsp.peak_loudness(signal)))


def _mix(layers, kit, rng):
    return dsp.mix([(dsp.frames(layer.get("at", 0)), _layer(layer, kit, rng)) for layer in layers])


def _layer(layer, kit, rng):
    """A layer with its repeats and echo. All layers start equally loud, so `level` means the same on each."""
    repeats = []
    scatter = layer.get("scatter", 0)
    for index in range(layer.get("repeat", 1)):
        signal = _source(layer, kit, rng)
        signal = signal * dsp.gain(index * layer.get("fade", 0) - dsp.peak_loudness(signal))
        semitones = layer.get("pitch", 0) + index * layer.get("step", 0) + rng.uniform(-scatter, scatter)
        beat = index + (rng.uniform(-0.3, 0.3) if scatter and index else 0)
        repeats.append((dsp.frames(beat * layer.get("every", 0.1)), dsp.transpose(signal, semitones)))

    signal = dsp.mix(repeats)
    if "echo" in layer:
        signal = dsp.mix([(0, signal), (0, 0.4 * dsp.convolve(signal, dsp.room(layer["echo"], 0)))])
    return signal * dsp.gain(layer.get("level", 0) - dsp.peak_loudness(signal))


def _source(layer, kit, rng):
    if "use" in layer:
        check_fields(layer, ("use", *_PLACING_FIELDS))
        return _mix(look_up(kit, layer["use"], "kit sound"), kit, rng)

    for kind, (make, fields) in _SOURCES.items():
        if kind in layer:
            check_fields(layer, (kind, *fields, *_PLACING_FIELDS))
            return make(layer, rng)

    raise RecipeError(f"a layer needs one of: use, {', '.join(_SOURCES)}")


def _shape(signal, layer):
    """Swells for `attack` seconds and then dies away; the later the peak, the gentler the fall."""
    attack = layer.get("attack", 0.002)
    rise = min(dsp.frames(attack), len(signal) - 1)
    fall = np.linspace(1, 0, len(signal) - rise) ** (4 if attack < 0.01 else 1.7)
    return signal * np.concatenate([np.sin(np.linspace(0, np.pi / 2, rise)) ** 2, fall])


def _noise(layer, rng):
    """A band of noise, `width` octaves wide, whose centre sweeps. `grains` a second make it crackle."""
    count = dsp.frames(layer.get("for", 0.2))
    size, hop = 1024, 256
    source = rng.standard_normal(count + 2 * size)
    if "grains" in layer:
        sparks = (rng.random(len(source)) < layer["grains"] / dsp.RATE) * rng.uniform(0.3, 1, len(source))
        source *= 0.06 + np.convolve(sparks, np.exp(-np.arange(400) / 70))[: len(source)]

    starts = range(0, count + size, hop)
    octaves = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / dsp.RATE), 1))
    window = np.hanning(size)
    pieces = []
    for start, centre in zip(starts, dsp.sweep(layer["noise"], len(starts))):
        band = np.exp(-2 * ((octaves - np.log2(centre)) / layer.get("width", 1.5)) ** 2) / np.sqrt(centre)
        pieces.append(
            (start, window * np.fft.irfft(np.fft.rfft(source[start : start + size] * window) * band))
        )

    return _shape(dsp.mix(pieces)[size : size + count], layer)


def _tone(layer, _rng):
    """A sweeping sine with `overtones`, and a `wobble` of [times a second, semitones]."""
    count = dsp.frames(layer.get("for", 0.2))
    speed, depth = layer.get("wobble", (0, 0))
    wobble = dsp.ratio(depth * np.sin(2 * np.pi * speed * np.arange(count) / dsp.RATE))
    phase = 2 * np.pi * np.cumsum(dsp.sweep(layer["tone"], count) * wobble) / dsp.RATE
    strengths = [1, *layer.get("overtones", [])]
    return _shape(sum(strength * np.sin((n + 1) * phase) for n, strength in enumerate(strengths)), layer)


def _ring(layer, rng):
    """Something struck. Its `partials` tell wood from metal from glass; the higher ones die first."""
    seconds = layer.get("for", 0.3)
    time = np.arange(dsp.frames(seconds)) / dsp.RATE
    signal = np.zeros(len(time))
    for partial in layer.get("partials", _BAR_PARTIALS):
        hertz = layer["ring"] * partial * rng.uniform(0.995, 1.005)
        if hertz < 14000:
            decay = dsp.gain(-55 * partial**0.5 * time / seconds)
            signal += rng.uniform(0.6, 1) / partial**0.7 * decay * np.sin(2 * np.pi * hertz * time)

    return dsp.fade(signal, rise=0.0005, fall=seconds / 5)


def _play(layer, _rng):
    """An ABC phrase `on` an instrument. `hold` lets each note ring on under the next."""
    notes = score.phrase(layer["play"], layer.get("tempo", 160))
    notes = [replace(note, seconds=note.seconds + layer.get("hold", 0)) for note in notes]
    return _cut(soundfont.play(soundfont.instrument(layer.get("on")), notes), layer)


def _drum(layer, _rng):
    preset, key = soundfont.drum(layer["drum"])
    return _cut(soundfont.play(preset, [soundfont.Note(0, 1, key, 110)]), layer)


def _cut(signal, layer):
    if "for" not in layer:
        return dsp.trim(signal)
    return dsp.fade(signal[: dsp.frames(layer["for"])], rise=0, fall=layer["for"] / 2)


_SOURCES = {
    "noise": (_noise, ("for", "attack", "width", "grains")),
    "tone": (_tone, ("for", "attack", "overtones", "wobble")),
    "ring": (_ring, ("for", "partials")),
    "play": (_play, ("on", "tempo", "hold", "for")),
    "drum": (_drum, ("for",)),
    "say": (speech.say, ("hertz", "tune", "pace", "gap", "size", "rough", "wobble")),
}
