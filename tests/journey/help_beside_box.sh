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

# How many pixels of the two pictures of the help differ beyond a small shade, in the left quarter of the part that
# both have from their top left corner, short of its foot: the list of topics, where the topic shown is marked. The
# page beside it may wrap otherwise and its scroll bar follows the help's height.
pixels_differing() {
    local width height
    read -r width height < <(identify -format '%w %h\n' "$1" "$2" |
        awk 'NR == 1 || $1 < w { w = $1 } NR == 1 || $2 < h { h = $2 } END { print int(w / 4), h - 40 }')
    # compare tells the count on its error output, and ends with 1 when the pictures differ.
    { compare -metric AE -fuzz 8% "$1[${width}x${height}+0+0]" "$2[${width}x${height}+0+0]" null: 2>&1 || true; } |
        awk '{ print int($1) }'
}

frame_differs() {
    local window frame
    window=$(window_named "$1") && [[ -n $window ]] && frame=$(window_frame "$window") && [[ $frame != "$2" ]]
}

# topic_other_than SHOWN PICTURE: whether the help, pictured anew as PICTURE, shows another topic than in SHOWN.
topic_other_than() {
    help_picture "$workdir/$2.png" && (($(pixels_differing "$workdir/$1.png" "$workdir/$2.png") > 500))
}

# wait_for_topic_other_than SHOWN PICTURE: waits as long as a wait may take for the help to show another topic, and
# tells whether it did, so that a run on a program that leaves the topic as it was goes on to its other checks.
wait_for_topic_other_than() {
    local deadline=$((SECONDS + wait_limit))
    until topic_other_than "$1" "$2"; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
    # A topic that is being drawn is pictured again once the help has stood still.
    steady_frame "$help_window" >/dev/null
    help_picture "$workdir/$2.png"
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
    opened=$(steady_frame "$help_window")
    help_picture "$workdir/main-topic.png"

    # Opened over the main window, the help covers the middle of the screen, where the box comes: so the Help button
    # moves it, and once it has moved the button has been handled.
    # The user reads the box before asking for help: it has its frame by then.
    press "$main_window" alt+o u
    wait_window "$message_box" >/dev/null
    steady_frame "$message_box" >/dev/null
    press_box_help
    wait_until "the help to move from where F1 opened it" frame_differs "$help_window" "$opened"
    box=$(steady_frame "$message_box")
    help=$(steady_frame "$help_window")
    echo "$where: the box's frame is $box, the help's frame beside it $help (left top right bottom)"
    frames_overlap "$help" "$box" && problem "$where the help's frame $help covers the box's frame $box"
    on_screen "$help" || problem "$where the help's frame $help runs past the screen"
    wait_for_topic_other_than main-topic box-topic ||
        problem "$where the box's Help button leaves the main window's topic shown"

    answer_box Return
    answered=$(steady_frame "$help_window")
    [[ $answered == "$help" ]] || problem "$where the help's frame moves from $help to $answered as the box closes"

    # Once more with F1 in the box, after F1 in the main window has shown the main window's topic: F1 in the box
    # shows the topic that the box's Help button showed.
    press "$main_window" F1
    wait_for_topic_other_than box-topic main-topic-again || fail "F1 in the main window leaves the box's topic shown"
    press "$main_window" alt+o u
    steady_frame "$message_box" >/dev/null
    press "$message_box" F1
    if wait_for_topic_other_than main-topic-again f1-topic; then
        (($(pixels_differing "$workdir/box-topic.png" "$workdir/f1-topic.png") < 50)) ||
            problem "$where F1 in the box shows another topic than the box's Help button"
    else
        problem "$where F1 in the box leaves the main window's topic shown"
    fi
    answer_box Return

    press "$main_window" ctrl+q
    wait_until "the program to end" program_ended
    stop_started
done
((${#problems[@]} == 0)) || fail "${#problems[@]} of the help's places and topics are wrong"
echo "The help asked for from the cable check's box stands beside it, framed and on the screen, and holds its place" \
    "as the box closes; F1 in the box opens the box's topic; at 800 x 600 in English and 1024 x 768 in Polish."
