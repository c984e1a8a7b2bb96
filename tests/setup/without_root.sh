#!/bin/sh
# Runs the set-up as an ordinary user on a Debian system that lacks every package, once with no sudo and once with a
# sudo that refuses. Each time it must install nothing, and say in one line why and then the one command for root:
# with the game's packages for ./play, and with the tests' packages too for ./check; never with a package that
# nothing of the build or the checks uses.
set -eu

stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT
chmod 755 "$stubs"

# A copy, which the ordinary user can reach wherever the project is kept.
mkdir "$stubs/bin" "$stubs/refusing" "$stubs/tools"
setup=$stubs/tools/setup
cp "$1" "$setup"
for program in bash dirname find; do
    ln -s "$(command -v "$program")" "$stubs/bin/$program"
done
printf '#!/bin/sh\n' >"$stubs/bin/dpkg-query"
printf '#!/bin/sh\necho "$*" >>%s/installed\n' "$stubs" >"$stubs/bin/apt-get"
printf '#!/bin/sh\necho "Sorry, you may not run sudo here." >&2\nexit 1\n' >"$stubs/refusing/sudo"
# Only the stubs: a link's mode is that of the program it leads to, which only root may change.
chmod 755 "$setup" "$stubs/bin/dpkg-query" "$stubs/bin/apt-get" "$stubs/refusing/sudo"

# As root, the set-up is run as nobody.
as_user=
if [ "$(id -u)" = 0 ]; then
    as_user="$(command -v setpriv) --reuid=65534 --regid=65534 --clear-groups"
fi

check() { # the sudo's folder, the set-up's argument, the reason, a package named, the packages not named
    path="$stubs/bin"
    [ -z "$1" ] || path="$stubs/$1:$path"
    status=0
    HOME=$stubs PATH=$path $as_user "$setup" $2 >"$stubs/out" 2>&1 || status=$?
    why=$(tail -n 2 "$stubs/out" | head -n 1)
    command=$(tail -n 1 "$stubs/out")
    case "$status:$why:$command" in
    0:*) echo "${1:-no sudo} $2: the set-up went on" ;;
    *":Ostrel needs "*"$3"*":  apt-get update && apt-get install --no-install-recommends "*" $4 "*) ;;
    *) echo "${1:-no sudo} $2: it said"; cat "$stubs/out" ;;
    esac
    for package in $5; do
        case " $command " in
        *" $package "*) echo "${1:-no sudo} $2: it names $package" ;;
        esac
    done
    if [ -e "$stubs/installed" ]; then
        echo "${1:-no sudo} $2: apt-get was run"
        rm "$stubs/installed"
    fi
}

result=$(
    check "" "" "there is no sudo here" cmake "libgtest-dev npm ca-certificates"
    check "" --check "there is no sudo here" libgtest-dev "npm clang-tidy"
    check refusing "" "sudo did not let you" libsdl2-dev "xvfb npm"
    check refusing --check "sudo did not let you" xvfb "npm clang-tidy"
)
if [ -n "$result" ]; then
    echo "$result" >&2
    exit 1
fi
echo refused
