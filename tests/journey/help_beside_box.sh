#!/usr/bin/env bash
# The help that is already open, asked for again from a message box, stands beside the box with its own frame, under
# a window manager that frames and places it: F1 in the main window opens the help, Options > Install USB Cable
# Drivers shows the cable check's box (no cable here, with OK and Help), and the box's Help button moves the help
# beside it. The help's frame then leaves the box's frame free, lies wholly on the screen and stays where it is when
# the box is answered with OK. F1 in that box opens the topic that its Help button opens, not the main window's. On
# a screen of 800 x 600 in English and of 1024 x 768 in Polish, each in a session of its own with an empty home.
#
# help_beside_box.sh BIN_FOLDER
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop.sh
source "$here/desktop.sh"
# shellcheck source=program.sh
source "$here/program.sh"
require_tools Xvfb openbox xdotool xprop xwininfo import identify compare

begin_run help-beside-box
program_file=$bin/ZOR-SOFT
program_environment=(HOME ZORSOFT_HOME)

# The main window's title holds the program's title and path in brackets, which keeps the help's title out of it.
main_window='ZOR-SOFT +\(.*'
help_window='ZOR-SOFT Help'

# What went wrong in a session; the run goes on to the end, so that one run tells every fault it meets.
problems=()
problem() {
    problems+=("$*")
    echo "Wrong: $*" >&2
}

# steady_frame TITLE: the frame of the window of that title, once it has stood still for a second: a window that the
# program or the window manager moves once more after it was shown counts only once its place holds.
steady_frame() {
    local title=$1 frame looks=0 last='' deadline=$((SECONDS + wait_limit))
    while ((looks < 10)); do
        ((SECONDS < deadline)) || fail "waited ${wait_limit} s for the window \"$title\" to stand still"
        local window
        window=$(window_named "$title")
        if [[ -n $window ]] && frame=$(window_frame "$window") && [[ $frame == "$last" ]]; then
            looks=$((looks + 1))
        else
            looks=0
            last=${frame:-}
        fi
        frame=''
        sleep 0.1
    done
    echo "$last"
}

frames_overlap() {
    local a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    ((a[0] < b[2] && b[0] < a[2] && a[1] < b[3] && b[1] < a[3]))
}

on_screen() {
    local f
    read -r -a f <<<"$1"
    ((f[0] >= 0 && f[1] >= 0 && f[2] <= screen_width && f[3] <= screen_height))
}

# The help window as it looks; its title bar is not part of it.
help_picture() {
    import -silent -window "$(window_named "$help_window")" "$1"
}

# How many pixels of the two pictures differ beyond a small shade, in the part that both have from their top left
# corner: the list of topics with the one shown marked, and the topic's heading.
pixels_differing() {
    local width height
    read -r width height < <(identify -format '%w %h\n' "$1" "$2" |
        awk 'NR == 1 || $1 < w { w = $1 } NR == 1 || $2 < h { h = $2 } END { print w, h }')
    # compare tells the count on its error output, and ends with 1 when the pictures differ.
    { compare -metric AE -fuzz 8% "$1[${width}x${height}+0+0]" "$2[${width}x${height}+0+0]" null: 2>&1 || true; } |
        awk '{ print int($1) }'
}

# The box's Help button, the one after OK.
press_box_help() {
    wait_window "$message_box" >/dev/null
    xdotool key Tab space
}

for session in '800x600 0 English' '1024x768 1800 Polish'; do
    read -r screen language language_name <<<"$session"
    screen_width=${screen%x*}
    screen_height=${screen#*x}
    where="at $screen in $language_name"
    start_display "$screen"
    HOME=$workdir/home-$screen
    ZORSOFT_HOME=$HOME
    mkdir -p "$HOME"
    printf '[APPLICATION SETTINGS]\r\nLanguage:= %s\r\nLanguageDlg:= 1\r\n' "$language" >"$HOME/Config.ini"
    start_program

    press "$main_window" F1
    wait_window "$help_window" >/dev/null
    steady_frame "$help_window" >/dev/null
    help_picture "$workdir/main-topic-$screen.png"

    press "$main_window" alt+o u
    wait_window "$message_box" >/dev/null
    press_box_help
    wait_until "the help to take the keyboard" activate_window "$help_window"
    box=$(steady_frame "$message_box")
    help=$(steady_frame "$help_window")
    help_picture "$workdir/box-topic-$screen.png"
    echo "$where: the box's frame is $box, the help's frame beside it $help (left top right bottom)"
    frames_overlap "$help" "$box" && problem "$where the help's frame $help covers the box's frame $box"
    on_screen "$help" || problem "$where the help's frame $help runs past the screen"
    (($(pixels_differing "$workdir/main-topic-$screen.png" "$workdir/box-topic-$screen.png") > 500)) ||
        problem "$where the box's Help button shows the main window's topic"

    answer_box Return
    answered=$(steady_frame "$help_window")
    [[ $answered == "$help" ]] || problem "$where the help's frame moves from $help to $answered as the box closes"

    # Once more with F1 in the box: the help shows the main window's topic first, and the box's own topic after F1.
    press "$main_window" F1
    wait_window "$help_window" >/dev/null
    steady_frame "$help_window" >/dev/null
    help_picture "$workdir/main-topic-again-$screen.png"
    press "$main_window" alt+o u
    press "$message_box" F1
    wait_until "the help to take the keyboard" activate_window "$help_window"
    steady_frame "$help_window" >/dev/null
    help_picture "$workdir/f1-topic-$screen.png"
    press_box_help
    wait_until "the help to take the keyboard" activate_window "$help_window"
    steady_frame "$help_window" >/dev/null
    help_picture "$workdir/button-topic-$screen.png"
    (($(pixels_differing "$workdir/main-topic-again-$screen.png" "$workdir/button-topic-$screen.png") > 500)) ||
        problem "$where the box's Help button, after F1 in the main window, shows the main window's topic"
    (($(pixels_differing "$workdir/f1-topic-$screen.png" "$workdir/button-topic-$screen.png") < 50)) ||
        problem "$where F1 in the box shows another topic than the box's Help button"
    answer_box Return

    press "$main_window" ctrl+q
    wait_until "the program to end" program_ended
    stop_started
done
((${#problems[@]} == 0)) || fail "${#problems[@]} of the help's places and topics are wrong"
echo "The help asked for from the cable check's box stands beside it, framed and on the screen, and holds its place" \
    "as the box closes; F1 in the box opens the box's topic; at 800 x 600 in English and 1024 x 768 in Polish."
