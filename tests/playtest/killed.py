"""Kills the playtest at random moments of play, and shows that each time the data folder holds whole saves
that the next run continues from.

    killed.py PLAYTEST [--kills N] [--seed S]

Each run continues the folder that the last kill left, so the game itself reads every save that a kill leaves.
After the last kill, a careful player finishes two quests from what is left.
"""

import argparse
import json
import random
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

# A quest of the careful player takes about a quarter of a second without a window.
LONGEST_PLAY_SECONDS = 1.5

# What the game logs when a save cannot be read or written.
DAMAGE = ("cannot be read", "Could not save", "Error at step")


def progress(slot):
    """The quests that the slot's heroes, living and dead, have been on. A save never goes back on them."""
    home = slot["ostrelData"]
    return sum(len(hero.get("runs", [])) for hero in home["wendrakes"] + home["graveyard"])


def whole_saves(home):
    """The slots of the folder with their progress; fails on any file that is not whole."""
    slots = {}
    for file in sorted([home / "gameSettings", *(home / "GameSaves").glob("*")]):
        if not file.is_file() or file.suffix == ".tmp":
            continue
        if file.suffix == ".damaged":
            raise AssertionError(f"{file.name} was set aside as damaged")
        text = file.read_text(encoding="utf-8")
        try:
            record = json.loads(text) if text else None
        except ValueError as error:
            raise AssertionError(f"{file.name} is not whole: {error}") from None
        if record and file.parent.name == "GameSaves":
            slots[file.name] = progress(record)
    return slots


def play(playtest, home, seed, until, output):
    command = [playtest, "--seed", str(seed), "--home", str(home), "--until", until]
    return subprocess.Popen(command, stdout=output, stderr=subprocess.STDOUT, text=True)


def check_said(output, when):
    output.seek(0)
    said = output.read()
    for damage in DAMAGE:
        if damage in said:
            raise AssertionError(f"{when}: the game said '{damage}':\n{said[-2000:]}")
    return said


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=3)
    parser.add_argument("--seed", type=int, default=1)
    arguments = parser.parse_args()

    chance = random.Random(arguments.seed)
    with tempfile.TemporaryDirectory() as folder:
        home = Path(folder)
        known = {}
        for kill in range(arguments.kills):
            with tempfile.TemporaryFile("w+") as output:
                run = play(arguments.playtest, home, arguments.seed + kill, "quests=100000", output)
                time.sleep(chance.uniform(0.05, LONGEST_PLAY_SECONDS))
                run.send_signal(signal.SIGKILL)
                run.wait()
                check_said(output, f"kill {kill + 1}")

            slots = whole_saves(home)
            for name, quests in known.items():
                now = slots.get(name)
                if now is None or now < quests:
                    raise AssertionError(f"kill {kill + 1}: {name} went back from {quests} quests to {now}")
            known = slots

        with tempfile.TemporaryFile("w+") as output:
            run = play(arguments.playtest, home, arguments.seed, "quests=2", output)
            run.wait()
            said = check_said(output, "the last run")
            report = json.loads(said.strip().splitlines()[-1])
            if run.returncode != 0 or not report["reached"] or report["errors"] or report["stalls"]:
                raise AssertionError(f"the last run did not finish two quests:\n{said[-2000:]}")

        drafts = len(list((home / "GameSaves").glob("*.tmp")))
        print(f"{arguments.kills} kills, slots {known}, drafts left {drafts}")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as error:
        sys.exit(f"killed.py: {error}")
