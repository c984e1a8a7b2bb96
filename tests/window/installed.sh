#!/bin/sh
# Installs a build into a new prefix, starts the game there from another folder under an X display, and closes it.
# Prints what the prefix holds for a desktop, and that the game came up and went down cleanly.
set -eu

prefix=$(mktemp -d)
XDG_DATA_HOME=$(mktemp -d)
export XDG_DATA_HOME
program=
trap 'kill "$program" 2>/dev/null || true; rm -r "$prefix" "$XDG_DATA_HOME"' EXIT

"${CMAKE:-cmake}" --install "$1" --prefix "$prefix" >/dev/null
cd "$prefix/share/applications"
grep -E '^(Exec|Icon)=' ostrel.desktop
cd "$prefix/share/icons/hicolor"
ls -- */apps/ostrel.png

cd /
"$prefix/bin/ostrel" >&2 &
program=$!
timeout 60 xdotool search --sync --onlyvisible --name '^Ostrel$' >/dev/null
sleep 2
kill -0 "$program"
echo started
kill "$program"
wait "$program"
program=
echo closed
