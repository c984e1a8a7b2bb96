#!/bin/sh
# Configures the project as ./play leaves a system, without GoogleTest and Google Benchmark: the game is still built,
# and the tests are left out. Asked for the tests, as ./check asks, the configuration stops instead.
set -eu

source=$1
cmake=$2
build=$(mktemp -d)
trap 'rm -rf "$build"' EXIT
set -- -G Ninja -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

"$cmake" -S "$source" -B "$build/game" "$@" >/dev/null
grep -q '^build ostrel:' "$build/game/build.ninja"
if grep -q '^build ostrel-playtest:' "$build/game/build.ninja"; then
    echo "the tests were configured without their libraries" >&2
    exit 1
fi

if "$cmake" -S "$source" -B "$build/tests" "$@" -DOSTREL_TESTS=ON >/dev/null 2>&1; then
    echo "the tests were asked for, and the configuration went on without their libraries" >&2
    exit 1
fi
echo configured
