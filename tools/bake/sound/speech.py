"""Wordless voices: a buzz shaped by the resonances of vowels."""

import numpy as np

from bake.sound import dsp
from bake.sound.errors import look_up

# The three lowest resonances of each mouth shape, in hertz.
_MOUTHS = {
    "a": (760, 1200, 2600), "e": (500, 1850, 2550), "i": (290, 2250, 3000), "o": (470, 820, 2600),
    "u": (310, 720, 2350), "r": (460, 1250, 1650), "m": (240, 1000, 2200),
}  # fmt: skip
_BANDWIDTHS = (110, 140, 220)
_STRENGTHS = (1.0, 0.7, 0.3)
_HIGHEST_HERTZ = 5500


def say(layer, rng):
    """Each word of `say` is one blip that glides through its letters; `tune` runs across them all."""
    words = layer["say"].split()
    pace = layer.get("pace", 0.08)
    starts = np.cumsum([0] + [dsp.frames(len(word) * pace + layer.get("gap", 0.03)) for word in words])
    time = np.arange(starts[-1]) / dsp.RATE

    speed, depth = layer.get("wobble", (5.5, 0.15))
    semitones = dsp.glide(layer.get("tune", 0), len(time)) + depth * np.sin(2 * np.pi * speed * time)
    pitch = layer.get("hertz", 140) * dsp.ratio(semitones)

    blips = [
        (start, _blip(word, pitch[start : start + dsp.frames(len(word) * pace)], layer, rng))
        for start, word in zip(starts, words)
    ]
    return dsp.mix(blips)


def _blip(word, pitch, layer, rng):
    count = len(pitch)
    rough = layer.get("rough", 0)
    tremor = dsp.glide(rng.standard_normal(count // 300 + 2), count)
    phase = 2 * np.pi * np.cumsum(pitch * (1 + (0.004 + 0.05 * rough) * tremor)) / dsp.RATE

    # A bigger throat has lower resonances.
    mouths = np.array([look_up(_MOUTHS, letter, "letter") for letter in word]) / layer.get("size", 1)
    resonances = [dsp.glide(column, count) for column in mouths.T]

    signal = np.zeros(count)
    for harmonic in range(1, max(2, int(_HIGHEST_HERTZ / pitch.max()))):
        hertz = harmonic * pitch
        strength = sum(
            peak / (1 + ((hertz - centre) / width) ** 2)
            for centre, width, peak in zip(resonances, _BANDWIDTHS, _STRENGTHS)
        )
        signal += (
            (strength + 0.25 / harmonic**2) * np.sin(harmonic * phase + harmonic**2 / 9) / harmonic**0.5
        )

    # A growl is a beat at half the pitch, and an unsteady breath.
    signal *= 1 + rough * (0.6 * np.sin(phase / 2) + 0.3 * tremor)
    seconds = count / dsp.RATE
    return dsp.fade(signal * np.linspace(1, 0.7, count), rise=min(0.04, seconds / 6), fall=seconds / 3)
