#!/bin/bash
# Starts the real game in a 1280x720 X display with software drawing, and measures it at rest: processor use and
# memory on the title, on the home that the first slot of a data folder holds, and in a waiting turn of a quest
# that it sets out on from there; then the peak after six more hands of that quest.
#
#   xvfb-run -a -s '-screen 0 1280x720x24' bench/at_rest.sh build/release/ostrel DATA_FOLDER
#
# DATA_FOLDER is one that the playtest left with a quest given up halfway, so that the game continues on the
# home with the map's first quest open:
#
#   build/release/ostrel-playtest --seed 4 --until quests=10 --home DATA_FOLDER
#   build/release/ostrel-playtest --seed 5 --until steps=3000 --home DATA_FOLDER
set -eu

game=$1
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME LIBGL_ALWAYS_SOFTWARE=1
trap 'kill "$program" 2>/dev/null || true; rm -r "$XDG_DATA_HOME"' EXIT
mkdir -p "$XDG_DATA_HOME/Ostrel"
cp -r "$2/." "$XDG_DATA_HOME/Ostrel/"

start=$(date +%s.%N)
"$game" >/dev/null 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ostrel$')
echo "window shown after $(echo "$(date +%s.%N) - $start" | bc | cut -c1-5) s"

ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
memory() { grep -E "^$1:" "/proc/$program/status" | awk '{printf "%.0f MiB", $2 / 1024}'; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Whether the slot holds a quest that has begun.
in_quest() { grep -q '"dunegeonSession":{"initiated":true' "$XDG_DATA_HOME"/Ostrel/GameSaves/Game_0; }

# Processor time over some seconds (ten unless told) after some to settle (six unless told), in percent of a core
# (the kernel counts 100 ticks a second).
at_rest() {
    local seconds=${2:-10} before after
    sleep "${3:-6}"
    before=$(ticks)
    sleep "$seconds"
    after=$(ticks)
    echo "$1: $(echo "($after - $before) / $seconds" | bc -l | cut -c1-4) % of a core, $(memory VmRSS) resident, peak $(memory VmHWM)"
}

continue_game=290,445
go_questing=1053,660
first_quest=384,286
set_out=375,437
end_turn=1145,661

at_rest title
click ${continue_game/,/ }
at_rest home
if in_quest; then
    echo "the home still holds a quest: continue from a data folder made as above" >&2
    exit 1
fi

click ${go_questing/,/ }
sleep 3
click ${first_quest/,/ }
sleep 3
click ${set_out/,/ }
# The quest deals its first hand for some seconds. Then the hero speaks up after every 20 idle seconds, so this
# takes in two of those.
at_rest "a waiting turn" 40 15
if ! in_quest; then
    echo "no quest began: the home is not the one made as above" >&2
    exit 1
fi

# More hands bring in the pictures of more cards.
for _ in $(seq 6); do
    click ${end_turn/,/ }
    sleep 6
done
echo "six hands later: $(memory VmRSS) resident, peak $(memory VmHWM)"

kill "$program"
wait "$program"
