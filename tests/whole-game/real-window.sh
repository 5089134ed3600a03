#!/bin/bash
# Installs the game, and plays it in a real window with a real pointer. Needs an X display of at
# least 640 x 1200. Usage: real-window.sh BUILD_FOLDER SOLVER
set -euo pipefail

work=$(mktemp -d)
trap 'kill -KILL ${game:-} 2>/dev/null || true; rm -rf "$work"' EXIT
cmake --install "$1" --prefix "$work/usr" >/dev/null
solver=$2
program=$work/usr/bin/budge-up
assets=$work/usr/share/budge-up
saves=$work/home/budge-up
cd /
# The graphics drivers keep memory until exit.
export XDG_DATA_HOME=$work/home SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() { echo "FAILED: $*"; cat "$work/stderr"; exit 1; }
sql() { [ -s "$saves/save.db" ] && sqlite3 -cmd '.timeout 5000' "$saves/save.db" "$1" 2>/dev/null; }
saved() { sql "SELECT value FROM store WHERE key = '$1'"; }
forget() { [ ! -s "$saves/save.db" ] || sql "DELETE FROM store WHERE key = '$1'"; }

# In the game's coordinates.
point() { xdotool mousemove --window "$window" "$1" $((1136 - $2)); }
tap() { point "$@"; xdotool click 1; }

# Repeats a command until the game has saved KEY anew, which tells us where it has got to.
until_saved() {
    local key=$1
    shift
    for _ in $(seq 200); do
        [ -z "$(saved "$key")" ] || return 0
        "$@"
        sleep 0.25
    done
    fail "$key was never saved"
}

clear_first_stage() {
    forget stageNumber; forget selectBackGround; forget stageTimeScore_1
    "$program" 2>"$work/stderr" &
    game=$!
    until_saved stageNumber true
    window=$(xdotool search --name '^Budge Up$')
    until_saved selectBackGround tap 287 720
    forget stageNumber
    until_saved stageNumber tap 320 638

    sleep 1
    "$solver" "$assets/data/Stage_1.plist" |
        sed -nE 's/.*\(([1-7]),([1-7]) to ([1-7]),([1-7])\)$/\1 \2 \3 \4/p' |
        while read -r column row to_column to_row; do
            point $((column * 90 - 40)) $((row * 90 + 275))
            xdotool mousedown 1
            point $((to_column * 90 - 40)) $((to_row * 90 + 275))
            xdotool mouseup 1
        done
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
    timeout 60 "$@" 2>"$work/stderr" || status=$?
    [ "$status" = 1 ] || fail "status $status instead of a line about $text"
    [ "$(wc -l <"$work/stderr")" = 1 ] && grep -qF "$text" "$work/stderr" || fail "no line about $text"
    [ "$(sql 'SELECT * FROM store ORDER BY key')" = "$before" ] || fail "the save changed"
}

minimum=$("$solver" "$assets/data/Stage_1.plist" | sed -nE 's/^Minimum: ([0-9]+).*/\1/p')
clear_first_stage
until_saved stageClearedBool_1 true
quit
[ "$(saved stageMoveScore_1)" = "$minimum" ] || fail "the record is not $minimum moves"
[ "$(cat "$saves/ranking.txt")" = $((49 * 99 + minimum)) ] || fail "the total was not posted"

# After a restart the same moves are no new record, so nothing is posted.
rm "$saves/ranking.txt"
clear_first_stage
until_saved stageTimeScore_1 true
quit
[ ! -e "$saves/ranking.txt" ] || fail "the record was not read back"

expect_refusal "no display" env -u DISPLAY -u XDG_RUNTIME_DIR "$program"
truncate --size 1000 "$assets/pictures/gameStartBtn.png"
expect_refusal "gameStartBtn.png" "$program"
rm "$assets/pictures/Default-568h@2x.png"
expect_refusal "Default-568h@2x.png" "$program"
