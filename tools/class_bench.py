#!/usr/bin/env python3
"""Win rates of every class on chosen quests, from the quest bench of `ostrel-playtest`.

    tools/class_bench.py homes PLAYTEST DIR --wins 9 13 17 21 [--first-seed 1]
    tools/class_bench.py bench PLAYTEST DIR [--quests middle|mines|8A,13B,...] [--classes all|Chump,Mime,...]
                         [--seeds 10] [--at-once 6] [--out FILE]
    tools/class_bench.py table FILE [FILE ...]

`homes` plays careful campaigns (seeds from --first-seed on, one for each count given) until each has won that many
quests, and keeps each data folder in DIR/home<wins>. A hero sent from such a folder has what a hero hired at that
point of the campaign would have: the rooms bought (their hearts and the classes' upgrades), the blessing the map
offers and, for a class already hired there, that hero with its scars.

`bench` plays every class on every quest, over --seeds seeds each, each run from a fresh copy of one of the homes in
DIR (seed N takes the N-th, in turn). It writes each result as a line of JSON to --out, and then the table.
`table` prints the table again from such files.
"""

import argparse
import collections
import json
import pathlib
import shutil
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed

import yaml

from win_rates import MIDDLE, REGIONS, attempts_of

ROOT = pathlib.Path(__file__).resolve().parent.parent
QUESTS = ROOT / "assets/Data/Quests"
# A run that has not ended by then is counted as lost, and shown apart.
RUN_SECONDS = 180


def classes():
    return yaml.safe_load((ROOT / "assets/Data/Classes/ClassList.yaml").read_text())["classes"]


def quests_by_region():
    """Region: its quests' ids, as "13B", in the order of the regions table."""
    regions = yaml.safe_load((QUESTS / "regions.table.yaml").read_text())
    found = collections.defaultdict(list)
    for record in regions.values():
        if not isinstance(record, dict) or "adventures" not in record:
            continue
        for adventure in record["adventures"]:
            table = yaml.safe_load((QUESTS / f"{adventure}.table.yaml").read_text())
            for quest in table[adventure]["quests"]:
                number, _, letter = quest.split("-")
                found[record["region"]].append(number + letter)
    return found


def won_quests(home):
    return len({run for run, _, won in attempts_of(home) if won})


def make_homes(arguments):
    out = pathlib.Path(arguments.dir)
    out.mkdir(parents=True, exist_ok=True)
    for seed, wins in enumerate(arguments.wins, arguments.first_seed):
        home = out / f"home{wins}"
        shutil.rmtree(home, ignore_errors=True)
        # A game can win one quest at most for each one played, so this stops at the first moment with that many.
        while (have := won_quests(home) if (home / "GameSaves").is_dir() else 0) < wins:
            subprocess.run([arguments.playtest, "--seed", str(seed), "--player", "careful", "--home", str(home),
                            "--until", f"quests={wins - have}"], check=True, stdout=subprocess.DEVNULL)
        at_home(home)
        print(f"{home}: seed {seed}, {wins} quests won", flush=True)


def at_home(home):
    """Forgets the run that the campaign stopped in, so that the bench starts from the home and not from that run."""
    path = pathlib.Path(home) / "GameSaves/Game_0"
    save = json.loads(path.read_text())
    save["dunegeonSession"] = None
    path.write_text(json.dumps(save))


def chosen(value, every):
    return every if value in (None, "all") else value.split(",")


def play(playtest, home, quest, heroClass, seed):
    with tempfile.TemporaryDirectory(prefix="bench-") as scratch:
        copy = pathlib.Path(scratch) / "home"
        shutil.copytree(home, copy)
        at_home(copy)
        command = [playtest, "--home", str(copy), "--quest", quest, "--class", heroClass, "--seed", str(seed)]
        try:
            done = subprocess.run(command, capture_output=True, text=True, timeout=RUN_SECONDS)
        except subprocess.TimeoutExpired:
            return {"outcome": "timeout"}
    lines = [line for line in done.stdout.splitlines() if line.startswith("{")]
    if not lines:
        return {"outcome": "error", "rc": done.returncode, "tail": done.stderr[-300:]}
    report = json.loads(lines[-1])
    return {"outcome": "won" if report["quests_won"] else "lost", "seconds": report["seconds"]}


def bench(arguments):
    regions = quests_by_region()
    if arguments.quests in (None, "middle"):
        quests = [quest for region in REGIONS if region in MIDDLE for quest in regions[region]]
    elif arguments.quests == "mines":
        quests = regions["Mines"] + regions["Finale"]
    else:
        quests = arguments.quests.split(",")
    homes = sorted(path for path in pathlib.Path(arguments.dir).iterdir() if (path / "GameSaves").is_dir())
    if not homes:
        sys.exit(f"No data folder in {arguments.dir}: make them with `homes` first")

    jobs = [(quest, heroClass, seed) for heroClass in chosen(arguments.classes, classes()) for quest in quests
            for seed in range(1, arguments.seeds + 1)]
    results = []
    with open(arguments.out, "w") as out, ThreadPoolExecutor(arguments.at_once) as pool:
        running = {pool.submit(play, arguments.playtest, homes[seed % len(homes)], quest, heroClass, seed):
                   (quest, heroClass, seed) for quest, heroClass, seed in jobs}
        for count, future in enumerate(as_completed(running), 1):
            quest, heroClass, seed = running[future]
            result = {"quest": quest, "class": heroClass, "seed": seed, **future.result()}
            results.append(result)
            out.write(json.dumps(result) + "\n")
            out.flush()
            if count % 100 == 0:
                print(f"{count}/{len(jobs)}", file=sys.stderr, flush=True)
    print_table(results)


def percent(won, played):
    return f"{100 * won / played:.0f} % ({won}/{played})" if played else "-"


def print_table(results):
    region_of = {quest: region for region, quests in quests_by_region().items() for quest in quests}
    shown = [region for region in REGIONS if any(region_of.get(r["quest"]) == region for r in results)]
    tally = collections.defaultdict(lambda: [0, 0])
    quests = collections.defaultdict(lambda: [0, 0])
    faults = collections.Counter()
    for result in results:
        won = result["outcome"] == "won"
        for key in ((result["class"], region_of.get(result["quest"], "?")), (result["class"], "all")):
            tally[key][0] += won
            tally[key][1] += 1
        quests[result["quest"]][0] += won
        quests[result["quest"]][1] += 1
        if result["outcome"] not in ("won", "lost"):
            faults[result["outcome"]] += 1

    order = [name for name in classes() if (name, "all") in tally]
    order.sort(key=lambda name: -tally[name, "all"][0] / tally[name, "all"][1])
    print("| class | " + " | ".join(shown) + " | all |")
    print("|---|" + "---|" * (len(shown) + 1))
    for name in order:
        print(f"| {name} | " + " | ".join(percent(*tally[name, region]) for region in shown + ["all"]) + " |")
    print("\nquests: " + ", ".join(f"{quest} {percent(*pair)}" for quest, pair in quests.items()))
    if faults:
        print("not finished, counted as lost: " + ", ".join(f"{count} {kind}" for kind, count in faults.items()))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    commands = parser.add_subparsers(dest="command", required=True)
    homes = commands.add_parser("homes")
    homes.add_argument("playtest")
    homes.add_argument("dir")
    homes.add_argument("--wins", type=int, nargs="+", required=True)
    homes.add_argument("--first-seed", type=int, default=1)
    run = commands.add_parser("bench")
    run.add_argument("playtest")
    run.add_argument("dir")
    run.add_argument("--quests")
    run.add_argument("--classes")
    run.add_argument("--seeds", type=int, default=10)
    run.add_argument("--at-once", type=int, default=6)
    run.add_argument("--out", default="bench.jsonl")
    table = commands.add_parser("table")
    table.add_argument("files", nargs="+")
    arguments = parser.parse_args()

    if arguments.command == "homes":
        make_homes(arguments)
    elif arguments.command == "bench":
        bench(arguments)
    else:
        print_table([json.loads(line) for file in arguments.files for line in open(file) if line.strip()])


if __name__ == "__main__":
    main()
