#!/usr/bin/env bash
# The first windows of a session, under a window manager that frames and places them, open where the program puts
# them, centred on the screen and wholly on it, frame included: Find (Ctrl+F) and then the Timers dialog (F4 on a timer
# contact), on screens of 800 x 600 and 1024 x 768, in English, Portuguese and Polish, each in a session of its own with
# an empty home, and the Update Firmware window in English. On the low screen the Timers dialog takes the screen's
# whole height. Its title bar dragged at once, before a click inside it, the dialog stays where the user put it, partly
# off the screen.
#
# A window manager frames a new window in its own time, and a program that fits a window to what it reports meanwhile
# leaves the window in the screen's corner in some sessions only: so each session opens each window afresh.
#
# first_dialog.sh BIN_FOLDER EXAMPLES_FOLDER
set -euo pipefail

bin=$(cd "$1" && pwd)
examples=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop.sh
source "$here/desktop.sh"
# shellcheck source=program.sh
source "$here/program.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import

begin_run first-dialog
program_file=$bin/ZOR-SOFT
program_environment=(HOME ZORSOFT_HOME)

find_title='Find|Localizar|Znajdź'
timers_title='Timers|Temporizadores|Przekaźniki czasowe'

# How far from the screen's centre a centred window may stand: Qt centres a window before the window manager has told
# it the frame's size, and guesses the frame taller than it is.
off_centre_across=24
off_centre_down=64

# Whether the frame of the window of that title is wholly on the screen and centred on it; one that is as high as the
# screen stands at its top.
centred_on_screen() {
    local window frame left top right bottom
    window=$(window_named "$1") && [[ -n $window ]] && frame=$(window_frame "$window") || return 1
    read -r left top right bottom <<<"$frame"
    ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)) || return 1
    local across=$(((left + right - screen_width) / 2)) down=$(((top + bottom - screen_height) / 2))
    ((${across#-} <= off_centre_across)) || return 1
    ((bottom - top == screen_height || ${down#-} <= off_centre_down))
}

# Whether the window's frame has its left edge there and is as high as given (any height when none is given).
frame_at() {
    local frame left top right bottom
    frame=$(window_frame "$1") || return 1
    read -r left top right bottom <<<"$frame"
    ((left == $2)) && [[ -z ${3:-} || $((bottom - top)) == "$3" ]]
}

# A window that the program moves once more after the window manager placed it counts only once the place holds.
steady_looks=0
steadily() {
    if "$@"; then steady_looks=$((steady_looks + 1)); else steady_looks=0; fi
    ((steady_looks >= 5)) && steady_looks=0
}

# The window's place, checked until it holds.
wait_steadily() {
    local description=$1
    shift
    steady_looks=0
    wait_limit=10 wait_until "$description" steadily "$@"
}

# drag_title_bar WINDOW PIXELS: the title bar dragged to the right with the mouse, in steps as a hand moves.
drag_title_bar() {
    local frame left top right bottom step
    frame=$(window_frame "$1")
    read -r left top right bottom <<<"$frame"
    xdotool mousemove $((left + 100)) $((top + 8)) mousedown 1
    for ((step = 1; step <= 10; step++)); do xdotool mousemove $((left + 100 + step * $2 / 10)) $((top + 8)); done
    xdotool mouseup 1
}

for screen in 800x600 1024x768; do
    screen_width=${screen%x*}
    screen_height=${screen#*x}
    start_display "$screen"
    for language in 0 900 1800; do
        HOME=$workdir/home-$screen-$language
        ZORSOFT_HOME=$HOME
        mkdir -p "$HOME"
        printf '[APPLICATION SETTINGS]\r\nLanguage:= %s\r\nLanguageDlg:= 1\r\n' "$language" >"$HOME/Config.ini"
        cp "$examples/staircase-light.k47" "$HOME/"
        start_program "$HOME/staircase-light.k47"

        press "$main_window" ctrl+f
        wait_window "$find_title" >/dev/null
        wait_steadily "Find centred on the $screen screen" centred_on_screen "$find_title"
        xdotool key Escape
        wait_window_gone "$find_title"

        # The first contact is selected at the start; line 4 begins with the contact of timer T1.
        press "$main_window" Down Down Down F4
        timers=$(wait_window "$timers_title")
        wait_steadily "the Timers dialog centred on the $screen screen" centred_on_screen "$timers_title"
        read -r left top right bottom <<<"$(window_frame "$timers")"
        if ((screen_height == 600)); then
            ((bottom - top == screen_height)) || fail "the Timers dialog is $((bottom - top)) px high of $screen_height"
        fi
        drag_title_bar "$timers" 350
        wait_steadily "the Timers dialog where it was dragged" frame_at "$timers" $((left + 350)) $((bottom - top))
        xdotool key Escape
        wait_window_gone "$timers_title"

        if ((language == 0)); then
            press "$main_window" alt+f u
            answer_box Return
            wait_window 'Update Firmware' >/dev/null
            wait_steadily "the Update Firmware window centred on the $screen screen" centred_on_screen 'Update Firmware'
            xdotool key Escape
            wait_window_gone 'Update Firmware'
        fi

        press "$main_window" ctrl+q
        wait_until "the program to end" program_ended
    done
    stop_started
done
echo "Find, Timers and Update Firmware open centred at 800 x 600 and 1024 x 768 in three languages, and a drag holds."
