#!/usr/bin/env bash
# The first dialog of a session, under a window manager that frames and places it, lies wholly on the screen, its
# frame included: the Timers dialog (F4 on a timer contact) on screens of 800 x 600 and 1024 x 768, in English,
# Portuguese and Polish, each in a session of its own with an empty home.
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


# The frame of the window with the keyboard, as "left top right bottom", right and bottom exclusive.
active_frame() {
    local window
    window=$(xdotool getactivewindow 2>/dev/null) || return 1
    window_frame "$window"
}

active_is_timers() {
    local window
    window=$(xdotool getactivewindow 2>/dev/null) || return 1
    [[ $(xdotool getwindowname "$window") =~ ^(Timers|Temporizadores|Przekaźniki\ czasowe)$ ]]
}

frame_on_screen() {
    local frame
    frame=$(active_frame) || return 1
    read -r left top right bottom <<<"$frame"
    ((left >= 0 && top >= 0 && right <= screen_width && bottom <= screen_height))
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
        # The first contact is selected at the start; line 4 begins with the contact of timer T1.
        press "$main_window" Down Down Down F4
        wait_until "the Timers dialog" active_is_timers
        # A window manager may frame and place the dialog some time after it is shown; the program fits it
        # again each time, so within a few seconds it stands wholly on the screen.
        wait_limit=10 wait_until "the dialog wholly on the $screen screen" frame_on_screen
        xdotool key Escape
        wait_until "the Timers dialog to close" eval '! active_is_timers'
        press "$main_window" ctrl+q
        wait_until "the program to end" program_ended
    done
    stop_started
done
echo "The first dialog stands on the screen at 800 x 600 and 1024 x 768, in the three languages."
