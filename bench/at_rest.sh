#!/bin/bash
# Starts the real game in a 1280x720 X display with software drawing, and measures it at rest: processor use and
# memory on the title, then on the home that the first slot of a data folder holds.
#
#   xvfb-run -a -s '-screen 0 1280x720x24' bench/at_rest.sh build/release/ostrel DATA_FOLDER
#
# DATA_FOLDER is one that the playtest left, for instance with --until quests=10 --home DATA_FOLDER.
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

# Ten seconds of processor time after six to settle, in percent of a core (the kernel counts 100 ticks a second).
at_rest() {
    sleep 6
    local before after
    before=$(ticks)
    sleep 10
    after=$(ticks)
    echo "$1: $(echo "($after - $before) / 10" | bc -l | cut -c1-4) % of a core, $(memory VmRSS) resident, peak $(memory VmHWM)"
}

at_rest title
xdotool mousemove --window "$window" 290 445 click 1
at_rest home
kill "$program"
wait "$program"
