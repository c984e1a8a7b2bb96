"""Damages one file of a late game's data folder at a time and plays a quest on each, to show that no damage crashes,
hangs or stalls the game, and that the game never writes over a damaged slot without keeping its bytes.

    damaged.py PLAYTEST [--flips N] [--damages M] [--late-quests Q] [--seed S] [--at-once P] [--timeout T]
               [--only RUNS] [--table FILE]

A careful player makes the late game once, in Q quests. Each run copies its folder and damages either the slot that is
being played or, one run in four, the settings: the first N runs flip one bit, the next M cut the file, write a run of
random bytes into it, remove or double some of its bytes, zero a block, empty it, write a number hundreds of digits
long, make it 4 GiB, or put a folder or a FIFO in its place. A careful player then plays one quest on the copy. Any crash,
signal, hang past the time limit, stall, sanitizer report or logged error fails the run, except the game's own report
of the damaged file (the table counts those). Whenever the game has written into the damaged slot, the bytes that were
put there must still stand in a file somewhere in the data folder; damaged settings that are written over are counted,
and fail nothing.

Each run draws its damage from the seed and its number alone, so `--only 17,230` plays those runs again just as they
were. A build without the sanitizers plays with 2 GiB of address space, as a small machine would, so that a huge file
cannot take the memory of the whole machine; under the sanitizers, an allocation of more than 1 GiB is reported.
"""

import argparse
import mmap
import os
import random
import re
import resource
import shutil
import stat
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campaigns import Campaign, run_in  # noqa: E402

SETTINGS = "gameSettings"
SLOTS = "GameSaves"

# One run in this many damages the settings; the others damage the slot being played.
SETTINGS_EVERY = 4

ADDRESS_SPACE_BYTES = 2 << 30
SANITIZED_ALLOCATION_MIB = 1024
# Larger than the address space a run is given, and sparse, so that it costs no disk.
HUGE_BYTES = 4 << 30

# The careful player plays this many quests on each damaged copy.
QUESTS_PLAYED = 1

LONGEST_RUN_BYTES = 64
LONGEST_DUPLICATE_BYTES = 256
ZEROED_BLOCK_BYTES = 512
COMPARE_CHUNK_BYTES = 1 << 20

KEY = re.compile(rb'"(\w+)":')
NUMBER = re.compile(rb"(?<=[:\[,])-?\d+(\.\d+)?(?=[,\]}])")


@dataclass
class Damage:
    """What was done to the file; `kept` is the path of a file that holds the bytes the game must not lose."""

    what: str
    kept: Path | None = None


def flip(path, chance, scratch):
    data = bytearray(path.read_bytes())
    bit = chance.randrange(len(data) * 8)
    data[bit // 8] ^= 1 << (bit % 8)
    return rewrite(path, bytes(data), scratch, f"bit {bit} flipped, in {key_before(data, bit // 8)}")


def truncated(path, chance, scratch):
    data = path.read_bytes()
    size = chance.randrange(1, len(data))
    return rewrite(path, data[:size], scratch, f"cut to {size} of {len(data)} bytes")


def random_run(path, chance, scratch):
    data = path.read_bytes()
    size = chance.randint(1, LONGEST_RUN_BYTES)
    start = chance.randrange(len(data))
    noise = chance.randbytes(size)
    return rewrite(path, data[:start] + noise + data[start + size :], scratch, f"{size} random bytes at {start}")


def removed(path, chance, scratch):
    data = path.read_bytes()
    size = chance.randint(1, LONGEST_RUN_BYTES)
    start = chance.randrange(len(data))
    return rewrite(path, data[:start] + data[start + size :], scratch, f"{size} bytes removed at {start}")


def duplicated(path, chance, scratch):
    data = path.read_bytes()
    size = chance.randint(1, LONGEST_DUPLICATE_BYTES)
    start = chance.randrange(len(data))
    end = start + size
    return rewrite(path, data[:end] + data[start:end] + data[end:], scratch, f"{size} bytes doubled at {start}")


def zeroed(path, chance, scratch):
    data = path.read_bytes()
    block = chance.randrange(max(1, len(data) // ZEROED_BLOCK_BYTES))
    start = block * ZEROED_BLOCK_BYTES
    end = min(len(data), start + ZEROED_BLOCK_BYTES)
    changed = data[:start] + bytes(end - start) + data[end:]
    return rewrite(path, changed, scratch, f"block of bytes {start} to {end} zeroed")


def emptied(path, chance, scratch):
    path.write_bytes(b"")
    return Damage("emptied")


def huge_number(path, chance, scratch):
    data = path.read_bytes()
    numbers = list(NUMBER.finditer(data))
    if not numbers:
        return truncated(path, chance, scratch)
    number = chance.choice(numbers)
    digits = chance.randint(10, 400)
    huge = (b"-" if chance.random() < 0.5 else b"") + b"9" * digits
    changed = data[: number.start()] + huge + data[number.end() :]
    return rewrite(path, changed, scratch, f"a number of {digits} digits in {key_before(data, number.start())}")


def huge(path, chance, scratch):
    """The file's bytes, then zeros up to a size that no memory holds."""
    kept = scratch / path.name
    shutil.copyfile(path, kept)
    for file in (path, kept):
        with open(file, "r+b") as out:
            out.truncate(HUGE_BYTES)
    return Damage(f"made {HUGE_BYTES >> 30} GiB", kept)


def folder(path, chance, scratch):
    """A folder in the file's place, with the file inside it: what is in it is not the game's to throw away."""
    kept = scratch / path.name
    shutil.copyfile(path, kept)
    path.unlink()
    path.mkdir()
    shutil.copyfile(kept, path / path.name)
    return Damage("replaced by a folder that holds it", kept)


def fifo(path, chance, scratch):
    path.unlink()
    os.mkfifo(path)
    return Damage("replaced by a FIFO")


def key_before(data, offset):
    """The last key that begins before the offset, which tells in what part of the record it lies."""
    keys = KEY.findall(bytes(data[:offset]))
    return keys[-1].decode() if keys else "start"


def rewrite(path, data, scratch, what):
    path.write_bytes(data)
    kept = scratch / path.name
    kept.write_bytes(data)
    return Damage(what, kept if data else None)


DAMAGES = (truncated, random_run, removed, duplicated, zeroed, emptied, huge_number, huge, folder, fifo)


@dataclass
class Trial:
    number: int
    file: str
    damage: str = ""
    outcome: str = "not run"
    written: bool = False
    kept: bool | None = None
    seconds: float = 0.0
    reports: int = 0
    tail: str = ""

    def lost(self):
        return self.file != SETTINGS and self.written and self.kept is False

    def failed(self):
        return self.outcome != "played" or self.lost()


def played_slot(home):
    """The slot that the settings name as the last one played."""
    found = re.search(rb'"lastSlot":(\d+)', (home / SETTINGS).read_bytes())
    return f"{SLOTS}/Game_{int(found.group(1)) if found else 0}"


def same_bytes(first, second):
    if first.stat().st_size != second.stat().st_size:
        return False
    with open(first, "rb") as one, open(second, "rb") as other:
        while True:
            chunk = one.read(COMPARE_CHUNK_BYTES)
            if chunk != other.read(COMPARE_CHUNK_BYTES):
                return False
            if not chunk:
                return True


def holders(home, kept):
    """The regular files of the data folder that hold the kept bytes. FIFOs and links are never opened."""
    found = []
    for folder_path, _, names in os.walk(home):
        for name in names:
            file = Path(folder_path) / name
            if stat.S_ISREG(os.lstat(file).st_mode) and same_bytes(file, kept):
                found.append(file.relative_to(home))
    return found


def untouched(path, kept):
    """Whether the damaged file stands as it was left."""
    mode = os.lstat(path).st_mode if os.path.lexists(path) else 0
    if kept is None:
        return stat.S_ISFIFO(mode) or (stat.S_ISREG(mode) and os.path.getsize(path) == 0)
    if stat.S_ISDIR(mode):
        inside = path / path.name
        return os.path.isfile(inside) and same_bytes(inside, kept)
    return stat.S_ISREG(mode) and same_bytes(path, kept)


def excuse_reports(run, name):
    """The errors that the game logs about the damaged file itself are its report of the damage, not a fault; a run
    that they end still fails, since it does not reach its goal."""
    reported = [line for line in run.logged if line.startswith("Error")]
    if run.outcome != "error logged" or len(reported) < run.errors or not all(name in line for line in reported):
        return 0
    run.outcome = run.until if run.quests >= QUESTS_PLAYED else "goal not reached"
    return len(reported)


def trial(playtest, late, number, seed, timeout, flips):
    chance = random.Random(f"{seed}/{number}")
    name = SETTINGS if number % SETTINGS_EVERY == SETTINGS_EVERY - 1 else played_slot(late)
    result = Trial(number=number, file=name)
    with tempfile.TemporaryDirectory() as scratch:
        home, original = Path(scratch) / "home", Path(scratch) / "original"
        shutil.copytree(late, home, symlinks=True)
        original.mkdir()
        damage = (flip if number < flips else chance.choice(DAMAGES))(home / name, chance, original)
        result.damage = damage.what

        run = careful(seed + 1 + number, QUESTS_PLAYED)
        start = time.monotonic()
        run_in(playtest, run, str(home), timeout)
        result.seconds = time.monotonic() - start
        result.reports = excuse_reports(run, Path(name).name)
        result.outcome = "played" if run.outcome == run.until else run.outcome
        result.tail = run.tail

        result.written = not untouched(home / name, damage.kept)
        if damage.kept is not None and result.written:
            result.kept = bool(holders(home, damage.kept))
    return result


def guard_memory(playtest):
    with open(playtest, "rb") as program, mmap.mmap(program.fileno(), 0, access=mmap.ACCESS_READ) as image:
        sanitized = image.find(b"__asan_init") >= 0
    if sanitized:
        options = os.environ.get("ASAN_OPTIONS", "detect_leaks=1")
        os.environ["ASAN_OPTIONS"] = f"{options}:max_allocation_size_mb={SANITIZED_ALLOCATION_MIB}"
    else:
        resource.setrlimit(resource.RLIMIT_AS, (ADDRESS_SPACE_BYTES, resource.getrlimit(resource.RLIMIT_AS)[1]))


def careful(seed, quests):
    return Campaign(seed=seed, player="careful", until=f"quests={quests}", input="touch", size="1920x1080", speed="1",
                    locale="en")


def make_late_game(playtest, home, quests, seed, timeout):
    run = careful(seed, quests)
    run_in(playtest, run, str(home), timeout * quests)
    if run.failed():
        sys.exit(f"damaged.py: the late game could not be made: {run.outcome}\n{run.tail}")


def table(trials, minutes):
    lines = ["| run | file | damage | outcome | written | kept | seconds | reports |",
             "|---|---|---|---|---|---|---|---|"]
    for t in trials:
        kept = "-" if t.kept is None else ("yes" if t.kept else "lost")
        lines.append(f"| {t.number} | {t.file} | {t.damage} | {t.outcome} | {'yes' if t.written else 'no'} | {kept} | "
                     f"{t.seconds:.0f} | {t.reports} |")

    failed = [t for t in trials if t.failed()]
    outcomes = {}
    for t in failed:
        reason = t.outcome if t.outcome != "played" else "slot written over"
        outcomes[reason] = outcomes.get(reason, 0) + 1
    settings_lost = sum(1 for t in trials if t.file == SETTINGS and t.written and t.kept is False)
    reasons = ", ".join(f"{count} {reason}" for reason, count in sorted(outcomes.items())) or "none"
    longest = max((t.seconds for t in trials), default=0)
    lines += ["", f"{len(trials)} runs, {len(failed)} failed ({reasons}); {settings_lost} damaged settings were "
              f"written over without a copy (not a failure); longest run {longest:.0f} s, {minutes:.0f} minutes"]
    for t in failed:
        if t.outcome != "played":
            lines += ["", f"## Run {t.number}, {t.file} {t.damage}: {t.outcome}", "```", t.tail.strip()[-1500:], "```"]
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--flips", type=int, default=1000, help="runs with one bit flipped")
    parser.add_argument("--damages", type=int, default=500, help="runs with one of the other damages")
    parser.add_argument("--late-quests", type=int, default=10, help="the quests of the late game")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--at-once", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=60, help="seconds before a quest counts as hung")
    parser.add_argument("--only", help="play only these runs, by number, as in 17,230")
    parser.add_argument("--table", help="also write the table to this file")
    arguments = parser.parse_args()

    start = time.monotonic()
    guard_memory(arguments.playtest)
    numbers = range(arguments.flips + arguments.damages)
    if arguments.only:
        numbers = [int(number) for number in arguments.only.split(",")]

    with tempfile.TemporaryDirectory() as folder:
        late = Path(folder)
        make_late_game(arguments.playtest, late, arguments.late_quests, arguments.seed, arguments.timeout)
        trials = []
        with ThreadPoolExecutor(max_workers=arguments.at_once) as pool:
            runs = [pool.submit(trial, arguments.playtest, late, number, arguments.seed, arguments.timeout,
                                arguments.flips) for number in numbers]
            for run in as_completed(runs):
                done = run.result()
                trials.append(done)
                print(f"run {done.number}, {done.file} {done.damage}: {done.outcome}"
                      f"{', slot written over' if done.lost() else ''}", file=sys.stderr, flush=True)

    text = table(sorted(trials, key=lambda t: t.number), (time.monotonic() - start) / 60)
    if arguments.table:
        Path(arguments.table).write_text(text, encoding="utf-8")
    print(text, end="")
    return 1 if any(t.failed() for t in trials) else 0


if __name__ == "__main__":
    sys.exit(main())
