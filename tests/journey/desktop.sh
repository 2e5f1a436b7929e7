# Drives the real program on an X display of its own, as a user does: windows found by their titles, keys, mouse
# clicks and what the screen shows. Sourced by the scripts that try the whole program; they set `workdir` first.
#
# Nothing here waits for a fixed time: every wait polls a condition until it holds, with a generous upper bound.

wait_limit=${ZORSOFT_WAIT_SECONDS:-60}

# A command that fails outside a condition ends the run; this says which.
set -E
trap 'echo "FAILED: line $LINENO of ${BASH_SOURCE[0]##*/}: $BASH_COMMAND" >&2' ERR
started_pids=()

fail() {
    echo "FAILED: $*" >&2
    if [[ -n ${DISPLAY:-} ]]; then
        import -display "$DISPLAY" -window root "$workdir/failure.png" 2>/dev/null &&
            echo "The screen at the failure: $workdir/failure.png" >&2
    fi
    exit 1
}

# wait_until DESCRIPTION COMMAND...: runs COMMAND until it succeeds.
wait_until() {
    local description=$1
    shift
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        ((SECONDS < deadline)) || fail "waited ${wait_limit} s for $description"
        sleep 0.1
    done
}

# Starts a process in the background and remembers it, so that stop_started ends it and nothing else.
start_process() {
    "$@" &
    started_pids+=($!)
}

# begin_run NAME: gives the run a folder of its own, $workdir. When the run ends, its processes are stopped and the
# folder is removed, or kept for a look when the run failed.
begin_run() {
    workdir=$(mktemp -d "${TMPDIR:-/tmp}/zorsoft-$1.XXXXXX")
    trap end_run EXIT
}

end_run() {
    local status=$?
    stop_started
    chmod -R u+w "$workdir" 2>/dev/null || true
    if ((status == 0 || status == 77)); then rm -rf "$workdir"; else echo "The run's files stay in $workdir" >&2; fi
}

# Ends the processes started here, the last started first. The program answers a termination request as a close
# request, which may wait for an answer, so a process that is still there after a while is killed.
stop_started() {
    local index pid
    for ((index = ${#started_pids[@]} - 1; index >= 0; index--)); do
        pid=${started_pids[index]}
        kill "$pid" 2>/dev/null || continue
        local deadline=$((SECONDS + 5))
        while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        kill -9 "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    started_pids=()
}

# require_tools TOOL...: ends the run as skipped when a tool that it needs is missing.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "Skipped: $tool is not installed."
            exit 77
        fi
    done
}

# start_display [WIDTHxHEIGHT]: starts Xvfb on the first free display from :90 to :99, with a screen of that size
# (1024x768 unless given) and a window manager, and exports DISPLAY.
start_display() {
    local number ready=$workdir/display size=${1:-1024x768}
    for number in {90..99}; do
        [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
        : >"$ready"
        Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp -displayfd 3 3>"$ready" 2>/dev/null &
        local server=$!
        local deadline=$((SECONDS + wait_limit))
        while [[ ! -s $ready ]] && kill -0 "$server" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
        if [[ -s $ready ]]; then
            started_pids+=("$server")
            export DISPLAY=:$number
            HOME=$workdir openbox --sm-disable >/dev/null 2>&1 &
            started_pids+=($!)
            wait_until "the window manager" window_manager_runs
            return
        fi
        kill "$server" 2>/dev/null || true
        wait "$server" 2>/dev/null || true
    done
    fail "no free X display from :90 to :99"
}

window_manager_runs() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}

# The visible window whose whole title matches the regular expression, or nothing.
window_named() {
    xdotool search --onlyvisible --name "^($1)\$" 2>/dev/null | head -1
}

window_shown() { [[ -n $(window_named "$1") ]]; }
window_not_shown() { [[ -z $(window_named "$1") ]]; }

# wait_window TITLE: waits until a window of that title is shown and has the keyboard, and prints its id.
wait_window() {
    wait_until "the window \"$1\"" window_shown "$1"
    wait_until "the window \"$1\" to take the keyboard" activate_window "$1"
    window_named "$1"
}

# A window that has just appeared may still be mapping; then it is tried again.
activate_window() {
    local window
    window=$(window_named "$1")
    [[ -n $window ]] || return 1
    xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window" 2>/dev/null
}

wait_window_gone() {
    wait_until "the window \"$1\" to close" window_not_shown "$1"
}

# window_frame WINDOW: the frame that the window manager drew around the window, as "left top right bottom", right
# and bottom exclusive.
window_frame() {
    local place extents
    place=$(xwininfo -id "$1" 2>/dev/null |
        awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
             /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [[ -n $extents ]] || return 1
    read -r x y w h <<<"$place"
    read -r left right top bottom <<<"$extents"
    echo $((x - left)) $((y - top)) $((x + w + right)) $((y + h + bottom))
}

# press TITLE KEY...: keys typed into the window of that title.
press() {
    local window
    window=$(wait_window "$1")
    shift
    xdotool key --delay 60 "$@"
}

# type_text TITLE TEXT: text typed into the control that has the focus in that window.
type_text() {
    wait_window "$1" >/dev/null
    xdotool type --delay 20 "$2"
}

# click TITLE X Y [REPEAT]: a left click at a place inside the window of that title.
click() {
    local window
    window=$(wait_window "$1")
    xdotool mousemove --window "$window" "$2" "$3" click --repeat "${4:-1}" --delay 120 1
}

# count_pixels TITLE X Y WIDTH HEIGHT RULE: how many pixels of that part of the window satisfy RULE, an awk
# condition on r, g and b (0-255).
count_pixels() {
    local window
    window=$(window_named "$1")
    if [[ -z $window ]]; then
        echo 0
        return
    fi
    import -silent -window "$window" -crop "$4x$5+$2+$3" +repage -depth 8 txt:- 2>/dev/null |
        awk -F'[(),]' "/^[0-9]/ { r = \$3; g = \$4; b = \$5; if ($6) n++ } END { print n + 0 }"
}

# more_pixels_than LIMIT TITLE X Y WIDTH HEIGHT RULE
more_pixels_than() {
    local limit=$1
    shift
    (($(count_pixels "$@") > limit))
}
