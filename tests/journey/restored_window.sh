#!/usr/bin/env bash
# The main window starts maximised; restored by the window manager for the first time, it takes the program's
# default place and keeps it: on a 1280 x 1024 screen the whole ladder beside the toolbox, with the error list under
# it and well short of the screen's height, and on an 800 x 600 screen the whole free area, frame included.
#
# restored_window.sh BIN_FOLDER
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop.sh
source "$here/desktop.sh"
# shellcheck source=program.sh
source "$here/program.sh"
require_tools Xvfb openbox xdotool xprop xwininfo wmctrl import

begin_run restored-window
program_file=$bin/ZOR-SOFT
program_environment=(HOME ZORSOFT_HOME)


window_maximised() {
    xprop -id "$1" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MAXIMIZED_VERT
}

# Whether the window stands restored in its default place, seen so in several looks in a row: a place that the
# program changes once more after the window manager restored the window counts only once it holds.
steady_looks=0
restored_in_default_place() {
    local frame left top right bottom
    if window_maximised "$1" || ! frame=$(window_frame "$1"); then
        steady_looks=0
        return 1
    fi
    read -r left top right bottom <<<"$frame"
    local width=$((right - left)) height=$((bottom - top)) fits=1
    ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height)) || fits=0
    if ((screen_width > 1024)); then
        # The ladder with its line numbers is over 900 px wide and the toolbox over 200 px; both with the bars and a
        # few rows of errors are far lower than 900 px.
        ((width >= 1100 && height <= 900)) || fits=0
    else
        ((width >= screen_width - 2 && height >= screen_height - 2)) || fits=0
    fi
    if ((fits)); then steady_looks=$((steady_looks + 1)); else steady_looks=0; fi
    ((steady_looks >= 5))
}

for screen in 800x600 1280x1024; do
    screen_width=${screen%x*}
    screen_height=${screen#*x}
    start_display "$screen"
    HOME=$workdir/home-$screen
    ZORSOFT_HOME=$HOME
    mkdir -p "$HOME"
    printf '[APPLICATION SETTINGS]\r\nLanguage:= 0\r\nLanguageDlg:= 1\r\n' >"$HOME/Config.ini"
    start_program
    window=$(wait_window "$main_window")
    wait_until "the main window maximised" window_maximised "$window"
    wmctrl -i -r "$window" -b remove,maximized_vert,maximized_horz
    wait_limit=10 wait_until "the main window in its default place on the $screen screen" \
        restored_in_default_place "$window"
    press "$main_window" ctrl+q
    wait_until "the program to end" program_ended
    stop_started
done
echo "Restored, the main window takes its default place on screens of 800 x 600 and 1280 x 1024."
