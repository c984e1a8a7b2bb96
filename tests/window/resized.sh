#!/bin/sh
# Starts a program in the top left corner of an Xvfb display whose screen Xvfb keeps in a file, and gives its
# window each of the sizes named, one after the other. After each, it copies that screen to a file of the
# shots folder and prints the file's name with the window's place and size:
#   resized.sh FRAME_BUFFER_FOLDER SHOTS_FOLDER 'WIDTHxHEIGHT ...' PROGRAM [ARGUMENTS]
# A size with a + after it is followed at once by the next, with no time between for a picture. Before each
# size and after it, the pointer goes over the window, and unless NO_CLICK is set it clicks its middle, and
# after the second picture at a size the top right corner. The first picture at a size is taken PAUSE seconds
# after it was given. At the end the program is told to end, and the lines that it said come, each after "said".
set -eu

screen=$1/Xvfb_screen0
shots=$2
sizes=$3
shift 3

"$@" >"$shots/said" &
program=$!
# Its last words come after it is told to end: wait for them, a while.
finish() {
    kill "$program" 2>/dev/null || true
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        kill -0 "$program" 2>/dev/null || break
        sleep 0.5
    done
    kill -9 "$program" 2>/dev/null || true
    sed "s/^/said /" "$shots/said"
}
trap finish EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^(Window test|Ostrel)$' | head -n 1)
xdotool windowmove --sync "$window" 0 0
# Time to come to rest, and for the game to load its first screen.
sleep 3

# The display draws no pointer, but the game answers one that rests over it: away from the window but for a moment.
away() {
    xdotool mousemove 2599 1199
}

shoot() {
    cp "$screen" "$shots/$1.xwd"
    echo "$1 $(xdotool getwindowgeometry --shell "$window" | grep -E '^(X|Y|WIDTH|HEIGHT)=' | tr '\n' ' ')"
}

# The fixture's square answers the click.
pass_over() {
    xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
    [ -n "${NO_CLICK:-}" ] || xdotool click 1
    sleep 0.1
    xdotool mousemove --window "$window" $((width - 20)) $((height - 20))
    sleep 0.1
    away
}

width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
height=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^HEIGHT=//p')
# Before each size, something was drawn and then nothing for a while.
pass_over
sleep 1
number=0
for size in $sizes; do
    number=$((number + 1))
    width=${size%x*}
    height=${size#*x}
    height=${height%+}
    xdotool windowsize --sync "$window" "$width" "$height"
    case $size in *+) continue ;; esac

    sleep "${PAUSE:-0.5}"
    shoot "$number-${width}x$height"

    # It stays right while the pointer moves and after.
    pass_over
    sleep 1
    shoot "$number-${width}x$height-later"
    if [ -z "${NO_CLICK:-}" ]; then
        xdotool mousemove --window "$window" $((width - 20)) 20 click 1
        away
    fi
done
