"""Lets the monkey loose on new and late games, and then shows that a careful player can still finish the quest in hand.

    monkey.py PLAYTEST [--steps N] [--new K] [--late L] [--late-quests Q] [--first-seed S] [--at-once P] [--table FILE]

A late game is a data folder that a careful player has left after Q quests. The monkey taps, drags, resizes the window,
loses the focus, puts a second finger down and opens the options; the devices and the screen shapes it starts on take
turns, as do the speeds and the languages. Any stall, crash, signal, logged error or sanitizer report fails the run, the
monkey's or a careful player's, and so does any text that spills, is shrunk or is covered, as in the playtest's own run:
text under another panel, a tooltip or menu over what it explains, over another page or off the screen, and the tutorial's
words over anything.
"""

import argparse
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from campaigns import INPUTS, LOCALES, SIZES, SPEEDS, Campaign, run_in  # noqa: E402

# What the proofreader writes of each text out of its place, by the kind of fault; the first that matches names it.
KINDS = (("tutorial", "the tutorial's"), ("explains", "covered by what explains it"),
         ("outlives", "outlives its page"), ("off screen", "leaves the screen"), ("covered", "is covered by"),
         ("text", ""))


def kind_of(fault):
    return next(name for name, words in KINDS if words in fault)


def judge_text(run):
    """A run that reached its goal fails on any text fault all the same."""
    if not run.failed() and run.text_faults:
        run.outcome = "covered text" if any(kind_of(f) != "text" for _, f in run.text_faults) else "text fault"
    return run


def counts(run):
    """The faults of a run by kind, as "covered 2, tutorial 1", or 0."""
    found = [kind_of(fault) for _, fault in set(run.text_faults)]
    return ", ".join(f"{name} {found.count(name)}" for name, _ in KINDS if name in found) or "0"



def play_stages(playtest, seed, stages, index, timeout):
    """Plays (player, goal) stages one after another in a new data folder, up to the first that fails; the device, the
    shape, the speed and the language are those whose turn it is at the index."""
    device, size = INPUTS[index % len(INPUTS)], SIZES[index % len(SIZES)]
    speed, locale = SPEEDS[index % len(SPEEDS)], LOCALES[index % len(LOCALES)]
    runs = []
    with tempfile.TemporaryDirectory() as home:
        for player, until in stages:
            run = Campaign(seed=seed, player=player, until=until, input=device, size=size, speed=speed, locale=locale)
            runs.append(judge_text(run_in(playtest, run, home, timeout)))
            if run.failed():
                break
    return runs


def trial(playtest, seed, late_quests, steps, index, timeout):
    """The runs of one data folder: the careful player's late game if any, the monkey, and the careful player after it."""
    stages = [("careful", f"quests={late_quests}")] if late_quests else []
    stages += [("monkey", f"steps={steps}"), ("careful", "quests=1")]
    return play_stages(playtest, seed, stages, index, timeout)


def failures(runs):
    """What went wrong in each failed run: its text faults, or else the end of what it said."""
    lines = []
    for r in runs:
        if not r.failed():
            continue
        lines += ["", f"## Seed {r.seed}, {r.player} to {r.until}: {r.outcome}"]
        if r.text_faults:
            lines += [f"- {kind_of(fault)}, step {r.fault_steps.get((state, fault), '?')}, on {state}: {fault}"
                      for state, fault in sorted(set(r.text_faults))]
        else:
            lines += ["```", r.tail.strip(), "```"]
    return lines


def report(lines, table):
    """Writes the lines out, and to the table's file if one is given."""
    text = "\n".join(lines) + "\n"
    if table:
        Path(table).write_text(text, encoding="utf-8")
    print(text, end="")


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

    lines = ["| seed | player | goal | set-up | outcome | quests | seconds | stalls | errors | text faults |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for r in runs:
        lines.append(f"| {r.seed} | {r.player} | {r.until} | {r.input} {r.size} x{r.speed} {r.locale} | {r.outcome} | "
                     f"{r.quests} | {r.seconds:.0f} | {r.stalls} | {r.errors} | {counts(r)} |")
    failed = [r for r in runs if r.failed()]
    monkey_steps = sum(arguments.steps for r in runs if r.player == "monkey" and not r.failed())
    lines += ["", f"{len(folders)} data folders, {monkey_steps} monkey steps played through, {len(failed)} runs failed, "
              f"{(time.monotonic() - start) / 60:.0f} minutes"]
    report(lines + failures(runs), arguments.table)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
