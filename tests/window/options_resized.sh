#!/bin/sh
# Starts the game in the top left corner of an Xvfb display whose screen Xvfb keeps in a file, opens the
# options from the title, rests the pointer on the second tab and shrinks the window under it. It copies the
# screen to the shots folder before and after, and prints each file's name with the window's place and size:
#   options_resized.sh FRAME_BUFFER_FOLDER SHOTS_FOLDER PROGRAM
set -eu

screen=$1/Xvfb_screen0
shots=$2
shift 2

"$@" >/dev/null &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Ostrel$' | head -n 1)
xdotool windowmove --sync "$window" 0 0
xdotool windowsize --sync "$window" 1280 720
# Time for the title to come in.
sleep 8

shoot() {
    cp "$screen" "$shots/$1.xwd"
    echo "$1 $(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')"
}

# The gear in the top right corner, then the second tab of the options' left column.
xdotool mousemove --window "$window" 1233 46 click 1
sleep 3
xdotool mousemove --window "$window" 245 285
sleep 1
shoot before

# The tab under the pointer is now the third.
xdotool windowsize --sync "$window" 1024 576
sleep 2
shoot after
