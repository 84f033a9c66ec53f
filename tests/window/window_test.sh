#!/bin/bash
# Taps a clip in a real window and sees it change. Run under an X server: window_test.sh PROBE
set -euo pipefail
scratch=$(mktemp -d)
"$1" "$scratch" >"$scratch/log" 2>"$scratch/errors" &
probe=$!
trap 'kill $probe 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "$1"; exit 1; }
eventually() {
    for _ in $(seq 200); do "$@" && return; sleep 0.1; done
    return 1
}
picture() { xwd -silent -id "$window" | tail -c 3000000 | cksum; }
differs_from() { [[ $(picture) != "$1" ]]; }
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

eventually grep -q drawn "$scratch/log" || fail "nothing was drawn"
window=$(xdotool search --name '^probe$')
eval "$(xdotool getwindowgeometry --shell "$window")"
((WIDTH * 3 == HEIGHT * 2 && HEIGHT <= 1200)) || fail "a ${WIDTH}x${HEIGHT} window is not 2:3 or does not fit"

sleep 0.3
before=$(picture)
click 20 20
sleep 0.3
differs_from "$before" && fail "a tap beside the button changed the picture"
click $((WIDTH / 2)) $((HEIGHT / 2))
eventually differs_from "$before" || fail "a tap on the button changed nothing"

# After a resize the button lies in the middle of the new window.
xdotool windowsize --sync "$window" 1100 800
sleep 1
before=$(picture)
click 550 400
eventually differs_from "$before" || fail "a tap in the resized window changed nothing"

kill -TERM $probe
wait $probe || fail "closing was not a clean exit"
[[ ! -s $scratch/errors ]] || fail "it was not silent: $(<"$scratch/errors")"
