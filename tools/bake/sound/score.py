"""Reads ABC notation into notes, by way of abc2midi."""

import re
import struct
import tempfile
from dataclasses import dataclass
from pathlib import Path

from bake.programs import run_program
from bake.sound.errors import RecipeError
from bake.sound.soundfont import Note


@dataclass(frozen=True)
class Chord:
    root: int
    pitch_classes: frozenset


class Score:
    """A tune for two voices with chord symbols over the first, and its form in the `P:` header."""

    def __init__(self, abc):
        beats, unit = map(int, _header(abc, "M").split("/"))
        self.eighths_per_bar = beats * 8 // unit
        self.sections = len(_header(abc, "P"))

        # Striking the bass and the chord on every eighth tells which chord holds at each.
        strike = "%%MIDI gchord " + "b" * self.eighths_per_bar
        tracks, quarter = _convert(re.sub(r"^(K:.*)$", rf"\1\n{strike}", abc, count=1, flags=re.M))
        if len(tracks) != 3:
            raise RecipeError("a score needs two voices, with chord symbols over the first")

        self.voices = {1: tracks[0], 2: tracks[2]}
        self.eighth = quarter / 2
        self.bar = self.eighth * self.eighths_per_bar

        struck = {}
        for note in tracks[1]:
            struck.setdefault(round(note.start / self.eighth), []).append(note.key)
        self._chords = {
            eighth: Chord(min(keys) % 12, frozenset(key % 12 for key in keys))
            for eighth, keys in struck.items()
        }

        self.bars = max(self._chords) // self.eighths_per_bar + 1
        self.seconds = self.bars * self.bar

    def chord_at(self, seconds):
        return self._chords[int(seconds / self.eighth + 0.01)]

    def section_at(self, seconds):
        return int(seconds / self.seconds * self.sections + 0.001)


def phrase(abc, tempo):
    """The notes of a few bare ABC notes in C major, in eighths, at `tempo` quarters a minute."""
    tracks, _ = _convert(f"X:1\nM:none\nL:1/8\nQ:1/4={tempo}\nK:C\n%%MIDI beat 96 96 96 1\n{abc}\n")
    return tracks[0]


def _header(abc, letter):
    found = re.search(rf"^{letter}:(.*)$", abc, re.M)
    if not found:
        raise RecipeError(f"the score has no {letter}: line")
    return found[1].strip()


def _convert(abc):
    """The notes of each track that has any, and the seconds in a quarter note."""
    with tempfile.TemporaryDirectory() as folder:
        source, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        source.write_text(abc)
        report = run_program("abc2midi", source, "-o", midi).decode()
        complaints = re.findall(r"^(?:Error|Warning).*", report, re.M)
        if complaints or not midi.exists():
            raise RecipeError("; ".join(complaints) or report)
        return _read_midi(midi.read_bytes())


def _read_midi(data):
    (division,) = struct.unpack(">H", data[12:14])
    quarter = 0.5
    tracks = []
    position = 14
    while position < len(data):
        (size,) = struct.unpack(">I", data[position + 4 : position + 8])
        notes, sounding = [], {}
        for tick, status, payload in _events(data[position + 8 : position + 8 + size]):
            now = tick / division * quarter
            if status == 0xFF and payload[0] == 0x51:
                quarter = int.from_bytes(payload[1:], "big") / 1e6
            elif status >> 4 == 0x9 and payload[1] > 0:
                sounding[status & 0xF, payload[0]] = (now, payload[1])
            elif status >> 4 in (0x8, 0x9) and (status & 0xF, payload[0]) in sounding:
                start, velocity = sounding.pop((status & 0xF, payload[0]))
                notes.append(Note(start, now - start, payload[0], velocity))

        if notes:
            tracks.append(notes)
        position += 8 + size

    return tracks, quarter


def _events(track):
    """Yields (tick, status, payload). abc2midi writes every status byte out."""
    stream = iter(track)

    def take(count):
        return bytes(next(stream) for _ in range(count))

    def number(byte):
        value = byte & 0x7F
        while byte & 0x80:
            byte = next(stream)
            value = value << 7 | byte & 0x7F
        return value

    tick = 0
    for first in stream:
        tick += number(first)
        status = next(stream)
        if status == 0xFF:
            kind = take(1)
            yield tick, status, kind + take(number(next(stream)))
        else:
            yield tick, status, take(1 if status >> 4 in (0xC, 0xD) else 2)
