"""Plays many whole campaigns, each from an empty data folder, over both devices, the three screen shapes, the speeds
and the languages, and fails on any stall, crash, signal, logged error or leak.

    campaigns.py PLAYTEST [--careful N] [--until GOAL] [--random N] [--quests Q] [--first-seed S] [--at-once P]
                 [--table FILE]

Careful players play until the credits, or the goal given. Random players may never reach them, so they stop after Q quests.
Text that is shrunk, spills or lies under another panel is counted and listed apart; it does not fail the run.
In a build with the sanitizers, the leak check runs when each campaign ends, and a leak fails it.
"""

import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass, field

INPUTS = ("touch", "mouse")
SIZES = ("1920x1080", "2400x1080", "1440x1080")
# The slider of the options runs from 0.5 to 5.
SPEEDS = ("0.5", "1", "2", "5")
LOCALES = ("en", "zhhans", "zhhant", "ja", "ko")

# What the sanitizers write when they find a fault; with these options they end the process.
SANITIZED = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:")
TEXT_FAULT = re.compile(r"^Text on (\S+): (.*)$", re.MULTILINE)
MET_AT = re.compile(r"^Met at step (\d+)$")
LOGGED = re.compile(r"(Error|Warning) at step \d+: ")


@dataclass
class Campaign:
    seed: int
    player: str
    until: str
    input: str
    size: str
    speed: str
    locale: str
    outcome: str = "not run"
    quests: int = 0
    seconds: float = 0.0
    stalls: int = 0
    errors: int = 0
    text_faults: list = field(default_factory=list)
    logged: list = field(default_factory=list)
    peak_mib: float = 0.0
    tail: str = ""
    # Where each text fault was met, when the playtest says so.
    fault_steps: dict = field(default_factory=dict)

    def setup(self):
        return f"{self.player} {self.input} {self.size} x{self.speed} {self.locale}"

    def failed(self):
        return self.outcome != self.until


def plan(arguments):
    """Each campaign gets the next device, shape, speed and language, so that every mix comes up in 60 campaigns."""
    campaigns = []
    for index in range(arguments.careful + arguments.random):
        careful = index < arguments.careful
        campaigns.append(
            Campaign(
                seed=arguments.first_seed + index,
                player="careful" if careful else "random",
                until=arguments.until if careful else f"quests={arguments.quests}",
                input=INPUTS[index % len(INPUTS)],
                size=SIZES[index % len(SIZES)],
                speed=SPEEDS[index % len(SPEEDS)],
                locale=LOCALES[index % len(LOCALES)],
            )
        )
    return campaigns


def play(playtest, campaign, timeout):
    with tempfile.TemporaryDirectory() as home:
        return run_in(playtest, campaign, home, timeout)


def run_in(playtest, campaign, home, timeout):
    """Plays the campaign in the data folder given, which it may continue, and judges how it went."""
    command = [playtest, "--seed", str(campaign.seed), "--until", campaign.until, "--player", campaign.player,
               "--input", campaign.input, "--size", campaign.size, "--speed", campaign.speed,
               "--locale", campaign.locale, "--home", home]
    environment = dict(os.environ)
    environment.setdefault("ASAN_OPTIONS", "detect_leaks=1")
    start = time.monotonic()
    try:
        run = subprocess.run(command, capture_output=True, text=True, errors="replace", timeout=timeout,
                             env=environment)
    except subprocess.TimeoutExpired as expired:
        campaign.outcome = f"hung over {timeout} s"
        campaign.seconds = time.monotonic() - start
        campaign.tail = (expired.stdout or b"")[-3000:].decode(errors="replace")
        return campaign
    campaign.seconds = time.monotonic() - start
    judge(campaign, run.returncode, run.stdout + run.stderr)
    return campaign


def met_at(said):
    """The step at which each text fault was met, from the line that follows the faults of a reading."""
    steps, waiting = {}, []
    for line in said.splitlines():
        if found := TEXT_FAULT.match(line):
            waiting.append(found.groups())
        elif found := MET_AT.match(line):
            steps.update((fault, int(found.group(1))) for fault in waiting if fault not in steps)
            waiting = []
    return steps


def judge(campaign, code, said):
    campaign.text_faults = TEXT_FAULT.findall(said)
    campaign.fault_steps = met_at(said)
    campaign.logged = [line for line in said.splitlines() if LOGGED.match(line)]
    campaign.tail = said[-3000:]
    report = None
    for line in reversed(said.splitlines()):
        if line.startswith("{") and '"reached"' in line:
            report = json.loads(line)
            break
    if report:
        campaign.quests = report["quests_won"] + report["quests_lost"]
        campaign.stalls = report["stalls"]
        campaign.errors = report["errors"]
        campaign.peak_mib = report["peak_mib"]

    found = SANITIZED.search(said)
    if code < 0:
        campaign.outcome = f"signal {-code}"
    elif found:
        campaign.outcome = "leak" if found.group(1) == "LeakSanitizer" else "sanitizer"
    elif report is None:
        campaign.outcome = f"crash, exit {code}"
    elif campaign.stalls:
        campaign.outcome = "stall"
    elif campaign.errors:
        campaign.outcome = "error logged"
    elif not report["reached"]:
        campaign.outcome = "goal not reached"
    elif code not in (0, 1):
        campaign.outcome = f"exit {code}"
    else:
        campaign.outcome = campaign.until


def table(campaigns):
    lines = ["| seed | set-up | outcome | quests | seconds | stalls | errors | text faults | peak MiB |",
             "|---|---|---|---|---|---|---|---|---|"]
    for c in campaigns:
        lines.append(f"| {c.seed} | {c.setup()} | {c.outcome} | {c.quests} | {c.seconds:.0f} | {c.stalls} | "
                     f"{c.errors} | {len(c.text_faults)} | {c.peak_mib:.0f} |")
    failed = [c for c in campaigns if c.failed()]
    faulty = [c for c in campaigns if c.text_faults]
    lines.append("")
    lines.append(f"{len(campaigns)} campaigns, {len(failed)} failed, {len(faulty)} with text faults, "
                 f"{sum(c.quests for c in campaigns)} quests, {sum(c.seconds for c in campaigns) / 60:.0f} minutes "
                 f"in all, longest {max((c.seconds for c in campaigns), default=0):.0f} s, "
                 f"highest peak {max((c.peak_mib for c in campaigns), default=0):.0f} MiB")
    for c in failed:
        lines += ["", f"## Seed {c.seed} ({c.setup()}): {c.outcome}", "```", c.tail.strip(), "```"]
    if faulty:
        lines += ["", "## Text faults (not failures)"]
        for c in faulty:
            for state, fault in sorted(set(c.text_faults)):
                lines.append(f"- seed {c.seed}, {c.size} {c.locale}, on {state}: {fault}")
    warned = [c for c in campaigns if c.logged]
    if warned:
        lines += ["", "## Logged warnings and errors"]
        for c in warned:
            for line in sorted(set(c.logged)):
                lines.append(f"- seed {c.seed} ({c.setup()}): {line}")
    return "\n".join(lines) + "\n"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--careful", type=int, default=100, help="campaigns of the careful player, to the credits")
    parser.add_argument("--until", default="credits", help="the goal of the careful players, for a short share")
    parser.add_argument("--random", type=int, default=0, help="campaigns of the random player, to --quests")
    parser.add_argument("--quests", type=int, default=10, help="where a random player stops")
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--at-once", type=int, default=4, help="campaigns played at the same time")
    parser.add_argument("--timeout", type=int, default=3600, help="seconds before a campaign counts as hung")
    parser.add_argument("--table", help="also write the table to this file")
    arguments = parser.parse_args()

    campaigns = plan(arguments)
    finished = []
    with ThreadPoolExecutor(max_workers=arguments.at_once) as pool:
        runs = [pool.submit(play, arguments.playtest, c, arguments.timeout) for c in campaigns]
        for run in as_completed(runs):
            done = run.result()
            finished.append(done)
            print(f"seed {done.seed} ({done.setup()}): {done.outcome}, {done.quests} quests, {done.seconds:.0f} s",
                  file=sys.stderr, flush=True)
            if arguments.table:
                with open(arguments.table, "w", encoding="utf-8") as out:
                    out.write(table(sorted(finished, key=lambda c: c.seed)))

    print(table(campaigns), end="")
    return 1 if any(c.failed() for c in campaigns) else 0


if __name__ == "__main__":
    sys.exit(main())
