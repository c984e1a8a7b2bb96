#!/usr/bin/env python3
"""Win rates of finished campaigns, from the data folders that `ostrel-playtest --home` leaves behind.

    tools/win_rates.py careful /tmp/play/careful* random /tmp/play/random*

A hero's runs are the quests it entered, in order; a buried hero lost its last one and won the others. A won
quest cannot be played again, so a quest was won at the first try when it was entered once and won.
"""

import collections
import json
import pathlib
import re
import sys

import yaml

ROOT = pathlib.Path(__file__).resolve().parent.parent
REGIONS = ["Tutorial", "Grasslands", "Jungle", "PirateCoast", "Glacier", "Mines", "Finale"]
MIDDLE = {"Jungle", "PirateCoast", "Glacier"}
# Rows that add up several regions: the last two, and everything past the tutorial.
GROUPS = {"Mines and Finale": ["Mines", "Finale"], "past the Tutorial": REGIONS[1:]}


def region_of_adventures():
    table = yaml.safe_load((ROOT / "assets/Data/Quests/regions.table.yaml").read_text())
    found = {}
    for name, record in table.items():
        if isinstance(record, dict) and "adventures" in record:
            for adventure in record["adventures"]:
                found[adventure.split("-")[0]] = record["region"]
    return found


def attempts_of(home):
    """(quest, class, won) for every quest entered, and the quests that were won."""
    whole = json.loads((pathlib.Path(home) / "GameSaves/Game_0").read_text())
    save = whole["ostrelData"]
    # A campaign stopped part way may have a hero in a dungeon, whose last run is neither won nor lost.
    session = whole.get("dunegeonSession") or {}
    away = session.get("heroId") if session.get("initiated") else None

    entered = []
    for heroes, buried in ((save["wendrakes"], False), (save["graveyard"], True)):
        for hero in heroes:
            runs = hero["runs"]
            if f"{hero['className']}:{hero['heroName']}" == away:
                runs = runs[:-1]
            for index, run in enumerate(runs):
                lost = buried and index == len(runs) - 1
                entered.append((run, hero["className"], not lost))
    return entered


def measure(homes, regions):
    first = collections.defaultdict(lambda: [0, 0])  # region: [won at once, quests]
    played = collections.defaultdict(lambda: [0, 0])  # region: [won, entered]
    classes = collections.defaultdict(lambda: [0, 0])  # class: [won, entered], in the middle regions
    for home in homes:
        tries = collections.Counter()
        wins = collections.Counter()
        for run, heroClass, won in attempts_of(home):
            adventure = re.match(r"\d+", run).group(0)
            region = regions.get(adventure, "?")
            tries[run] += 1
            wins[run] += won
            played[region][0] += won
            played[region][1] += 1
            if region in MIDDLE:
                classes[heroClass][0] += won
                classes[heroClass][1] += 1
        for run, count in tries.items():
            region = regions.get(re.match(r"\d+", run).group(0), "?")
            first[region][0] += count == 1 and wins[run] == 1
            first[region][1] += 1
    return first, played, classes


def summed(table, regions):
    return [sum(table[region][0] for region in regions), sum(table[region][1] for region in regions)]


def percent(pair):
    return f"{100 * pair[0] / pair[1]:.0f} % ({pair[0]}/{pair[1]})" if pair[1] else "-"


def main(arguments):
    regions = region_of_adventures()
    homes = {}
    player = "careful"
    for argument in arguments:
        if (pathlib.Path(argument) / "GameSaves").is_dir():
            homes.setdefault(player, []).append(argument)
        else:
            player = argument
    results = {player: (len(folders), measure(folders, regions)) for player, folders in homes.items()}

    print("| region | " + " | ".join(f"{p}: won at first try | {p}: won of entered" for p in results) + " |")
    print("|---|" + "---|---|" * len(results))
    for region in REGIONS:
        cells = []
        for _, (first, played, _) in results.values():
            cells += [percent(first[region]), percent(played[region])]
        print(f"| {region} | " + " | ".join(cells) + " |")
    for group, members in GROUPS.items():
        cells = []
        for _, (first, played, _) in results.values():
            cells += [percent(summed(first, members)), percent(summed(played, members))]
        print(f"| {group} | " + " | ".join(cells) + " |")

    if "careful" in results and "random" in results:
        # The random player seldom gets far, so it is also held against the careful one on the regions it reached.
        careful, random = results["careful"][1][0], results["random"][1][0]
        reached = [region for region in REGIONS[1:] if random[region][1]]
        for label, members in (("past the Tutorial", REGIONS[1:]), ("in the regions it reached", reached)):
            mine, theirs = summed(random, members), summed(careful, members)
            if mine[1] and theirs[1] and theirs[0]:
                ratio = (mine[0] / mine[1]) / (theirs[0] / theirs[1])
                print(f"\nrandom against careful at the first try, {label}: {percent(mine)} against {percent(theirs)},"
                      f" {ratio:.2f} times as often")

    for player, (count, (_, _, classes)) in results.items():
        print(f"\n{player}, {count} campaigns: quests won of entered in the middle regions, by class")
        for heroClass, pair in sorted(classes.items(), key=lambda item: -item[1][0] / item[1][1]):
            print(f"  {heroClass}: {percent(pair)}")


if __name__ == "__main__":
    main(sys.argv[1:])
