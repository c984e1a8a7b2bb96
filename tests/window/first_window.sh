#!/bin/sh
# Starts the game under an X display, prints where its window opened and how large it is, and closes it.
# What the game writes to the terminal goes to the standard error stream.
set -eu

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
program=
trap 'kill "$program" 2>/dev/null || true; rm -r "$XDG_DATA_HOME"' EXIT

"$1" >&2 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ostrel$')
sleep 1
xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)='
kill "$program"
wait "$program"
program=
