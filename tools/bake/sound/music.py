"""Turns a score and its band into a stereo track. Parts are balanced by their measured loudness."""

import re

import numpy as np

from bake.sound import dsp, soundfont
from bake.sound.errors import RecipeError, check_fields, look_up
from bake.sound.score import Score
from bake.sound.soundfont import Note

LOUDNESS_DB = -17

_PART_FIELDS = ("voice", "chords", "drum", "beat", "on", "from", "octave", "level", "pan", "in")
_HITS = {"X": 118, "x": 92, "o": 64}
_VELOCITY = 80
_DOWNBEAT_VELOCITY = 92
_ROOM_SECONDS = 1.7
_STRUM_SECONDS = 0.009
_LOOSENESS_SECONDS = 0.008

# The share of each note that a voice holds, so that repeated notes are heard apart.
_HELD = 0.95


def render(abc, parts, loop, reverb):
    score = Score(abc)
    count = dsp.frames(score.seconds)
    dry = np.zeros((2, count + dsp.frames(4)))
    for name, part in parts.items():
        try:
            signal = _play_part(score, part)[: dry.shape[1]]
        except RecipeError as error:
            raise RecipeError(f"part {name}: {error}") from error

        signal *= dsp.gain(part.get("level", 0) - dsp.loudness(signal))
        dry[:, : len(signal)] += dsp.pan(signal, part.get("pan", 0))

    track = reverb * np.array(
        [dsp.convolve(dry.mean(axis=0), dsp.room(_ROOM_SECONDS, side)) for side in (0, 1)]
    )
    track[:, : dry.shape[1]] += dry

    track = dsp.wrap(track, count) if loop else dsp.fade(dsp.trim(track, -48), fall=0.5)
    return dsp.limit(track * dsp.gain(LOUDNESS_DB - dsp.loudness(track)))


def _play_part(score, part):
    check_fields(part, _PART_FIELDS)
    if "drum" in part:
        preset, key = soundfont.drum(part["drum"])
        notes = [
            Note(start, 0.5, key, look_up(_HITS, hit, "drum hit"))
            for start, _, hit in _steps(score, part["beat"])
        ]
    else:
        preset = soundfont.instrument(part.get("on"))
        notes = _accompany(score, part) if "chords" in part else _sing(score, part)

    sections = part.get("in", "x" * score.sections)
    if len(sections) != score.sections:
        raise RecipeError(f"'in' needs one mark for each of the {score.sections} sections")

    rng = np.random.default_rng(len(notes))
    return soundfont.play(
        preset, [_loosen(n, rng) for n in notes if sections[score.section_at(n.start)] == "x"]
    )


def _sing(score, part):
    """A voice of the score, with abc2midi's heavy accents halved."""
    shift = 12 * part.get("octave", 0)
    return [
        Note(note.start, note.seconds * _HELD, note.key + shift, (note.velocity + _VELOCITY) // 2)
        for note in look_up(score.voices, part.get("voice"), "voice")
    ]


def _accompany(score, part):
    lowest = _key(part.get("from", "G3"))
    notes = []
    for start, seconds, mark in _steps(score, part["chords"]):
        chord = score.chord_at(start)
        tones = [key for key in range(lowest, lowest + 24) if key % 12 in chord.pitch_classes]
        choices = {
            "C": tones[:3],
            "R": [lowest + (chord.root - lowest) % 12],
            "F": [lowest + (chord.root + 7 - lowest) % 12],
            **{str(index + 1): [tone] for index, tone in enumerate(tones)},
        }
        velocity = _DOWNBEAT_VELOCITY if (start + 0.001) % score.bar < 0.002 else _VELOCITY
        for index, key in enumerate(look_up(choices, mark, "chord mark")):
            late = index * _STRUM_SECONDS
            notes.append(Note(start + late, seconds * _HELD - late, key, velocity))

    return notes


def _steps(score, pattern):
    """Yields (start, seconds, mark) for a pattern that repeats through the tune, its bars parted by "|"."""
    bars = pattern.split("|")
    for bar in range(score.bars):
        marks = bars[bar % len(bars)]
        step = score.bar / len(marks)
        for found in re.finditer(r"([^.-])-*", marks):
            yield bar * score.bar + found.start() * step, len(found[0]) * step, found[1]


def _loosen(note, rng):
    """No player is exactly on time, or plays two notes alike."""
    late = rng.uniform(0, _LOOSENESS_SECONDS)
    return Note(note.start + late, note.seconds - late, note.key, note.velocity + int(rng.integers(-5, 6)))


def _key(name):
    if not re.fullmatch(r"[A-G]\d", name):
        raise RecipeError(f"'{name}' is not a pitch such as G3")
    return "C D EF G A B".index(name[0]) + 12 * (int(name[1]) + 1)
