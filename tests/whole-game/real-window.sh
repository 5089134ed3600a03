#!/bin/bash
# Installs the game, and plays it in a real window with a real pointer, on a virtual display.
# Usage: real-window.sh BUILD_FOLDER
set -euo pipefail
[ -n "${BUDGE_OWN_DISPLAY:-}" ] || BUDGE_OWN_DISPLAY=1 exec xvfb-run --auto-servernum \
    --server-args='-screen 0 800x1300x24 -noreset' "$0" "$@"

work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/usr" >/dev/null
program=$work/usr/bin/budge-up
assets=$work/usr/share/budge-up
solution=$("$1/tools/stages/solve-stage" "$assets/data/Stage_1.plist")
saves=$work/home/.local/share/budge-up
cd /
# The graphics drivers keep memory until exit.
export ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy
export HOME=$work/elsewhere XDG_DATA_HOME=$work/home/.local/share
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*"; cat "$work/stderr"; exit 1; }
sql() { [ -s "$saves/save.db" ] && sqlite3 -cmd '.timeout 5000' "$saves/save.db" "$1" 2>/dev/null; }
saved() { sql "SELECT value FROM store WHERE key = '$1'"; }
is_saved() { [ -n "$(saved "$1")" ]; }
forget() { [ ! -s "$saves/save.db" ] || sql "DELETE FROM store WHERE key = '$1'"; }

# In the game's coordinates.
point() { xdotool mousemove --window "$window" "$1" $((1136 - $2)); }
tap() { while [ $# -gt 0 ]; do point "$1" "$2"; xdotool click 1; shift 2; done; }

# Repeats a command until CONDITION holds, since a screen ignores taps while it comes and goes.
repeat_until() {
    local condition=$1
    shift
    for _ in $(seq 200); do
        ! eval "$condition" || return 0
        kill -0 "$game" || fail "the game has ended"
        "$@"
        sleep 0.25
    done
    fail "waited in vain for: $condition"
}

# What the game saves tells us where it has got to.
until_saved_anew() { forget "$1"; repeat_until "is_saved $1" "${@:2}"; }
until_title() { until_saved_anew stageNumber "$@"; }
until_select() { until_saved_anew selectBackGround "$@"; }

launch() {
    forget stageNumber
    "$@" "$program" 2>"$work/stderr" &
    game=$!
    repeat_until 'is_saved stageNumber' true
    window=$(xdotool search --name '^Budge Up$')
}

start_first_stage() {
    until_select tap 287 720
    until_saved_anew stageNumber tap 320 638
}

clear_first_stage() {
    forget stageTimeScore_1
    launch
    start_first_stage
    sed -nE 's/.*\(([1-7]),([1-7]) to ([1-7]),([1-7])\)$/\1 \2 \3 \4/p' <<<"$solution" |
        while read -r column row to_column to_row; do
            point $((column * 90 - 40)) $((row * 90 + 275))
            xdotool mousedown 1
            point $((to_column * 90 - 40)) $((to_row * 90 + 275))
            xdotool mouseup 1
        done
    repeat_until 'is_saved stageTimeScore_1' true
}

quit() {
    kill "$game"
    wait "$game" || fail "the game ended with status $?"
    [ ! -s "$work/stderr" ] || fail "the game complained"
}

# The command must end with a failure and one line that holds TEXT, and leave the save as it was.
expect_refusal() {
    local text=$1 before status=0
    shift
    before=$(sql 'SELECT * FROM store ORDER BY key')
    timeout 60 "$@" 2>"$work/refusal" || status=$?
    [ "$status" = 1 ] || fail "status $status instead of a line about $text"
    [ "$(wc -l <"$work/refusal")" = 1 ] && grep -qF "$text" "$work/refusal" ||
        fail "not one line about $text: $(cat "$work/refusal")"
    [ "$(sql 'SELECT * FROM store ORDER BY key')" = "$before" ] || fail "the save changed"
}

minimum=$(sed -nE 's/^Minimum: ([0-9]+).*/\1/p' <<<"$solution")
clear_first_stage
# Through the celebration and the new parrot's window.
until_select tap 320 100
quit
[ "$(saved stageClearedBool_1)" = 1 ] || fail "the clear was not saved"
[ "$(saved stageMoveScore_1)" = "$minimum" ] || fail "the record is not $minimum moves"
[ "$(cat "$saves/ranking.txt")" = $((49 * 99 + minimum)) ] || fail "the total was not posted"

# After a restart the same moves are no new record, so nothing is posted.
rm "$saves/ranking.txt"
clear_first_stage
quit
[ ! -e "$saves/ranking.txt" ] || fail "the record was not read back"

# A tour of every screen, on a save that is found through HOME alone. The browser outlives the game.
sql "REPLACE INTO store SELECT 'stageClearedBool_' || value, 'int', 1 FROM generate_series(1, 50)"
printf '#!/bin/sh\necho "$@" >>%s/opened\nwhile [ -d %s ]; do sleep 1; done\n' "$work" "$work" \
    >"$work/usr/bin/xdg-open"
chmod +x "$work/usr/bin/xdg-open"
launch env -i HOME="$work/home" PATH="$work/usr/bin:$PATH" DISPLAY="$DISPLAY" \
    XAUTHORITY="$XAUTHORITY" SDL_AUDIODRIVER=dummy ASAN_OPTIONS="$ASAN_OPTIONS"
# Without a display, it would complain of that if it went for a window first.
expect_refusal "already running" env -u DISPLAY "$program"

dialog() { xdotool search --onlyvisible --name '^Ranking$' 2>/dev/null; }
dismiss() { xdotool windowfocus "$(dialog)" key Return 2>/dev/null || true; }
repeat_until 'dialog >/dev/null' tap 116 497
repeat_until '! dialog >/dev/null' dismiss

# The credits' second link lies where the title has their button.
repeat_until '[ -s "$work/opened" ]' tap 524 470
grep -qE '^https://[^ ]+$' "$work/opened" || fail "opened $(cat "$work/opened")"
until_title tap 320 1100
until_title tap 320 497 500 168 320 168 # help, its next page, home
until_title tap 287 604 74 1038         # the collection, home
until_select tap 320 398                # the special stages
until_title tap 74 998
until_select tap 287 720
until_select tap 566 998                # the list, and back
until_title tap 74 998
start_first_stage
tap 566 998                             # pause
until_saved_anew selectedGrid tap 220 468 250 426
quit

# The browser is still open: had it kept our lock, the line would be "already running".
expect_refusal "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$program"
truncate --size 1000 "$assets/pictures/gameStartBtn.png"
expect_refusal "gameStartBtn.png" "$program"
rm "$assets/pictures/Default-568h@2x.png"
expect_refusal "Default-568h@2x.png" "$program"
