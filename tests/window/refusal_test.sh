#!/bin/bash
# Without a display, a font or its assets, or with its saves in use, the game exits with one clear line:
# refusal_test.sh GAME
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch

refuses() {
    local word=$1 status=0
    shift
    timeout 20 "$@" 2>"$scratch/said" || status=$?
    [[ $status == 1 && $(wc -l <"$scratch/said") == 1 ]] && grep -q "$word" "$scratch/said" && return
    echo "expected one line about '$word' and status 1, got status $status and:"
    cat "$scratch/said"
    exit 1
}

refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$1"

echo "<fontconfig><dir>$scratch</dir><cachedir>$scratch</cachedir></fontconfig>" >"$scratch/fonts.conf"
refuses font env SDL_VIDEODRIVER=dummy FONTCONFIG_FILE="$scratch/fonts.conf" "$1"

cp "$1" "$scratch/game"
refuses assets env SDL_VIDEODRIVER=dummy "$scratch/game"

# As when a launcher is clicked twice: the second copy leaves the saves of the first alone.
refuses "in use" flock "$scratch/kavro/lock" env SDL_VIDEODRIVER=dummy "$1"
[[ $(ls -A "$scratch/kavro") == lock ]] || { echo "the second copy wrote into the saves"; exit 1; }
