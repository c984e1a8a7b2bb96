#!/bin/sh
# Works the program of main.cpp with the mouse of an X display, and prints what it said.
set -eu

said=$(mktemp)
"$1" >"$said" &
program=$!
trap 'kill "$program" 2>/dev/null || true; cat "$said"; rm "$said"' EXIT

await_lines() {
    for _ in $(seq 300); do
        [ "$(wc -l <"$said")" -ge "$1" ] && return
        sleep 0.1
    done
    exit 1
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

await_lines 1
window=$(xdotool search --name '^Window test$')

# Where the first button would be if y pointed the wrong way, then where it is.
click 1200 650
click 1200 70
await_lines 2

xdotool windowsize --sync "$window" 800 600
sleep 1
click 750 50
await_lines 3

click 50 550
await_lines 4
wait "$program"
