#!/bin/sh
# Starts a new game with the mouse of an X display, hires the first hero, quits, and continues.
# Prints the hero that the slot holds after each of the two runs.
set -eu

XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
program=
trap 'kill "$program" 2>/dev/null || true; rm -r "$XDG_DATA_HOME"' EXIT

start() {
    "$1" >&2 &
    program=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ostrel$')
}

quit() {
    kill "$program"
    wait "$program"
}

slot() {
    cat "$XDG_DATA_HOME"/Ostrel/GameSaves/Game_0 2>/dev/null || true
}

has_slot() { [ -n "$(slot)" ]; }
has_hero() { slot | grep -q heroName; }
saved_again() { [ "$(slot)" != "$before" ]; }

# Clicks each of the places in turn, again and again, until the condition holds.
click_until() {
    condition=$1
    shift
    for _ in $(seq 100); do
        for place in "$@"; do
            "$condition" && return
            xdotool mousemove --window "$window" "${place%,*}" "${place#*,}" click 1
            sleep 0.3
        done
    done
    echo "never: $condition" >&2
    exit 1
}

new_game_and_first_slot=290,445
journal_close=1175,120
poster_welcome=905,605
customise_done=1005,600
continue_game=290,445

start "$1"
click_until has_slot $new_game_and_first_slot
click_until has_hero $journal_close $poster_welcome $customise_done
sleep 2
quit
slot | grep -o '"heroName":"[^"]*"'

before=$(slot)
start "$1"
click_until saved_again $continue_game
quit
slot | grep -o '"heroName":"[^"]*"'
