#!/bin/bash
# A new player in the real window starts a game and quits; after more play, a relaunch continues it where it
# was saved. Run under an X server: new_player_test.sh GAME AUTOPLAY
set -euo pipefail
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch XDG_RUNTIME_DIR=$scratch
saves=$scratch/kavro
game=
trap '[[ -z $game ]] || kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1"; exit 1; }
launch() {
    "$1" >"$scratch/out" 2>"$scratch/errors" &
    game=$!
    for _ in $(seq 200); do
        window=$(xdotool search --pid $game 2>/dev/null | sed -n 1p) && [[ -n $window ]] && return
        sleep 0.1
    done
    fail "no window opened"
}
quit() {
    kill -TERM $game
    local status=0
    wait $game || status=$?
    game=
    ((status == 0)) || fail "closing the window gave status $status"
    [[ ! -s $scratch/errors ]] || fail "it was not silent: $(<"$scratch/errors")"
}
# Presses the first button of the menu, which during the movie skips it, and where a notice of the collection
# would have its button.
press() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * $1 / 960)) click 1
}
press_until() {
    for _ in $(seq 120); do
        for y in 790 700; do
            "$@" && return
            press $y
            sleep 0.5
        done
    done
    return 1
}
holds_snapshot() { grep -q chapterNo "$saves/kavrosec$1_prim" 2>/dev/null; }
snapshots() { cksum "$saves"/kavrosec*_prim; }
section_of() { sed 's|.*/kavrosec\([0-9]*\)_prim$|\1|' <<<"$1"; }
# The stores written since the snapshots were taken, the first first.
changed_stores() {
    { diff <(echo "$before") <(snapshots) || true; } | sed -n 's|^> .* ||p' | xargs --no-run-if-empty ls -tr
}
continued() { [[ -n $(changed_stores) ]]; }

launch "$1"
press_until holds_snapshot 0 || fail "a new game was not started"
quit

# More play, which ends abruptly early in the story.
"$2" "$saves" >"$scratch/played" &
player=$!
for _ in $(seq 600); do (($(grep -c '^section' "$scratch/played") >= 4)) && break; sleep 0.1; done
kill -KILL $player
wait $player 2>/dev/null || true
(($(grep -c '^section' "$scratch/played") >= 4)) || fail "the play did not get far: $(<"$scratch/played")"
# The stores written last hold the saved step: the newer one, or the older if the history was not written yet.
mapfile -t saved < <(ls -t "$saves"/kavrosec*_prim | sed -n '1,2s|.*/kavrosec\([0-9]*\)_prim$|\1|p')

# Continuing first writes the snapshot of the saved step again, where a new game would write that of section 0.
before=$(snapshots)
launch "$1"
press_until continued || fail "the game was not continued"
# A press may already have played on from there.
resumed=$(section_of "$(changed_stores | sed -n 1p)")
[[ $resumed == "${saved[0]}" || $resumed == "${saved[1]}" ]] ||
    fail "continued from section $resumed, not from ${saved[0]} or ${saved[1]}"
quit
