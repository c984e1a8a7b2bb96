"""Lets the hasty player, who does not wait for the lessons, learn the game from new data folders and play on.

    hasty.py PLAYTEST [--seeds N] [--quests Q] [--first-seed S] [--at-once P] [--table FILE]

Each seed begins a new game and plays it through the tutorial, and then Q quests more in the same data folder, with
the devices, the screen shapes, the speeds and the languages taking turns. The hasty player makes the careful player's
moves while a lesson speaks, taps the lessons at any moment, and now and then opens and closes the hero's sheet, the
options (changing the language), the favour stone, the roster or a card's details. Any stall, crash, signal, logged
error or sanitizer report fails the run, and so does any text that spills, is shrunk or is covered, as with the monkey.
"""

import argparse
import sys
import time
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.path.insert(0, str(Path(__file__).parent))
from monkey import failures, kind_of, play_stages, report  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--seeds", type=int, default=30, help="new data folders, one for each seed")
    parser.add_argument("--quests", type=int, default=3, help="the quests played after the tutorial")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--at-once", type=int, default=3)
    parser.add_argument("--timeout", type=int, default=1800, help="seconds before a run counts as hung")
    parser.add_argument("--table", help="also write the table to this file")
    arguments = parser.parse_args()

    start = time.monotonic()
    with ThreadPoolExecutor(max_workers=arguments.at_once) as pool:
        # Each new game learns the game, and then plays on.
        stages = [("hasty", "tutorial"), ("hasty", f"quests={arguments.quests}")]
        trials = [pool.submit(play_stages, arguments.playtest, arguments.first_seed + i, stages, i, arguments.timeout)
                  for i in range(arguments.seeds)]
        runs = [run for t in trials for run in t.result()]

    lines = ["| seed | goal | set-up | outcome | quests | seconds | stalls | errors | text faults | covered |",
             "|---|---|---|---|---|---|---|---|---|---|"]
    for r in runs:
        found = [kind_of(fault) for _, fault in set(r.text_faults)]
        lines.append(f"| {r.seed} | {r.until} | {r.input} {r.size} x{r.speed} {r.locale} | {r.outcome} | {r.quests} | "
                     f"{r.seconds:.0f} | {r.stalls} | {r.errors} | {found.count('text')} | "
                     f"{len(found) - found.count('text')} |")
    failed = [r for r in runs if r.failed()]
    lines += ["", f"{arguments.seeds} data folders, {len(runs)} runs, {len(failed)} failed, "
              f"{(time.monotonic() - start) / 60:.0f} minutes"]
    report(lines + failures(runs), arguments.table)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
