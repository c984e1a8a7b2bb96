"""Lets the monkey loose on new and late games, and then shows that a careful player can still finish the quest in hand.

    monkey.py PLAYTEST [--steps N] [--new K] [--late L] [--late-quests Q] [--first-seed S] [--at-once P] [--table FILE]

A late game is a data folder that a careful player has left after Q quests. The monkey taps, drags, resizes the window,
loses the focus, puts a second finger down and opens the options; the devices and the screen shapes it starts on take
turns. Any stall, crash, signal, logged error or sanitizer report fails the run, the monkey's or a careful player's.
"""

import argparse
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campaigns import INPUTS, SIZES, Campaign, judge, run_in  # noqa: E402


def trial(playtest, seed, late_quests, steps, index, timeout):
    """The runs of one data folder: the careful player's late game if any, the monkey, and the careful player after it."""
    device, size = INPUTS[index % len(INPUTS)], SIZES[index % len(SIZES)]
    runs = []
    with tempfile.TemporaryDirectory() as home:
        stages = [("careful", f"quests={late_quests}")] if late_quests else []
        stages += [("monkey", f"steps={steps}"), ("careful", "quests=1")]
        for player, until in stages:
            run = Campaign(seed=seed, player=player, until=until, input=device, size=size, speed="1", locale="en")
            runs.append(run_in(playtest, run, home, timeout))
            if run.failed():
                break
    return runs


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--steps", type=int, default=500_000, help="the monkey's steps in each data folder")
    parser.add_argument("--new", type=int, default=6, help="data folders that begin as a new game")
    parser.add_argument("--late", type=int, default=4, help="data folders that begin as a late game")
    parser.add_argument("--late-quests", type=int, default=10, help="the quests played before a late game's monkey")
    parser.add_argument("--first-seed", type=int, default=31)
    parser.add_argument("--at-once", type=int, default=4)
    parser.add_argument("--timeout", type=int, default=3600, help="seconds before a run counts as hung")
    parser.add_argument("--table", help="also write the table to this file")
    arguments = parser.parse_args()

    start = time.monotonic()
    folders = [0] * arguments.new + [arguments.late_quests] * arguments.late
    with ThreadPoolExecutor(max_workers=arguments.at_once) as pool:
        trials = [pool.submit(trial, arguments.playtest, arguments.first_seed + i, quests, arguments.steps, i,
                              arguments.timeout) for i, quests in enumerate(folders)]
        runs = [run for t in trials for run in t.result()]

    lines = ["| seed | player | goal | set-up | outcome | quests | seconds | stalls | errors |", "|---|---|---|---|---|---|---|---|---|"]
    for r in runs:
        lines.append(f"| {r.seed} | {r.player} | {r.until} | {r.input} {r.size} | {r.outcome} | {r.quests} | "
                     f"{r.seconds:.0f} | {r.stalls} | {r.errors} |")
    failed = [r for r in runs if r.failed()]
    monkey_steps = sum(arguments.steps for r in runs if r.player == "monkey" and not r.failed())
    lines += ["", f"{len(folders)} data folders, {monkey_steps} monkey steps played through, {len(failed)} runs failed, "
              f"{(time.monotonic() - start) / 60:.0f} minutes"]
    for r in failed:
        lines += ["", f"## Seed {r.seed}, {r.player} to {r.until}: {r.outcome}", "```", r.tail.strip(), "```"]
    text = "\n".join(lines) + "\n"
    if arguments.table:
        Path(arguments.table).write_text(text, encoding="utf-8")
    print(text, end="")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
