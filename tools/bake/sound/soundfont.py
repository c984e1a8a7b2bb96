"""Plays notes on the soundfont's instruments, through FluidSynth's library."""

import ctypes
import functools
from dataclasses import dataclass
from pathlib import Path

import numpy as np

from bake.sound import dsp
from bake.sound.errors import RecipeError, look_up

SOUNDFONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")

# Bank and program.
INSTRUMENTS = {
    "accordion": (0, 21), "bass": (0, 32), "bassoon": (0, 70), "bell": (0, 14), "celesta": (0, 8),
    "cello": (0, 42), "choir": (0, 52), "clarinet": (0, 71), "dulcimer": (0, 15), "fiddle": (0, 110),
    "flute": (0, 73), "glockenspiel": (0, 9), "guitar": (0, 25), "harp": (0, 46), "horn": (0, 60),
    "kalimba": (0, 108), "lute": (0, 24), "mandolin": (16, 25), "marimba": (0, 12), "oboe": (0, 68),
    "ocarina": (0, 79), "pan_flute": (0, 75), "pizzicato": (0, 45), "recorder": (0, 74), "strings": (0, 48),
    "timpani": (0, 47), "trumpet": (0, 56), "tuba": (0, 58), "viola": (0, 41), "xylophone": (0, 13),
}  # fmt: skip

_KIT = (128, 0)

# Instrument and key.
DRUMS = {
    "bongo": (_KIT, 60), "conga": (_KIT, 63), "cymbal": (_KIT, 49), "low_tom": ((0, 117), 52),
    "shaker": (_KIT, 70), "sleigh_bells": (_KIT, 83), "snare": ((128, 48), 38), "taiko": ((0, 116), 50),
    "tambourine": (_KIT, 54), "triangle": (_KIT, 81),
}  # fmt: skip

_RING_SECONDS = 2.5


@dataclass(frozen=True)
class Note:
    start: float
    seconds: float
    key: int
    velocity: int


def instrument(name):
    return look_up(INSTRUMENTS, name, "instrument")


def drum(name):
    return look_up(DRUMS, name, "drum")


@functools.cache
def _library():
    try:
        library = ctypes.CDLL("libfluidsynth.so.3")
    except OSError as error:
        raise RecipeError(f"FluidSynth is not installed ({error})") from error

    library.new_fluid_settings.restype = ctypes.c_void_p
    library.new_fluid_synth.restype = ctypes.c_void_p
    return library


def play(preset, notes):
    """The notes as a dry mono signal. Each call has a new synthesiser, so no result depends on an earlier one."""
    fluid = _library()
    settings = ctypes.c_void_p(fluid.new_fluid_settings())
    fluid.fluid_settings_setnum(settings, b"synth.sample-rate", ctypes.c_double(dsp.RATE))
    for name, value in (
        ("dynamic-sample-loading", 1),
        ("lock-memory", 0),
        ("reverb.active", 0),
        ("chorus.active", 0),
    ):
        fluid.fluid_settings_setint(settings, f"synth.{name}".encode(), value)

    synth = ctypes.c_void_p(fluid.new_fluid_synth(settings))
    try:
        font = fluid.fluid_synth_sfload(synth, bytes(SOUNDFONT), 0)
        if font < 0 or fluid.fluid_synth_program_select(synth, 0, font, *preset) != 0:
            raise RecipeError(f"cannot load instrument {preset} from {SOUNDFONT}")
        return _render(fluid, synth, notes)
    finally:
        fluid.delete_fluid_synth(synth)
        fluid.delete_fluid_settings(settings)


def _render(fluid, synth, notes):
    # A velocity of zero ends a note, and sorts before a start on the same frame.
    events = [(dsp.frames(note.start), note.velocity, note.key) for note in notes]
    events += [(dsp.frames(note.start + note.seconds), 0, note.key) for note in notes]
    events.sort()
    events.append((events[-1][0] + dsp.frames(_RING_SECONDS), 0, 0))

    stereo = np.zeros((2, events[-1][0]), np.float32)
    left, right = (row.ctypes.data_as(ctypes.c_void_p) for row in stereo)
    done = 0
    for frame, velocity, key in events:
        fluid.fluid_synth_write_float(synth, frame - done, left, done, 1, right, done, 1)
        fluid.fluid_synth_noteon(synth, 0, key, velocity)
        done = frame

    return dsp.fade(stereo.mean(axis=0, dtype=float), rise=0, fall=0.5)
