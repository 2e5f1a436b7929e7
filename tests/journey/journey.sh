#!/usr/bin/env bash
# A new user's first program, end to end, through keys and mouse only: choose the language, draw a rung with a
# timer (I1 drives T1, T1 drives Q1), set the timer to 1 s on-delay, save, simulate and see Q1 come on, send the
# program to the stand-in relay and read it back, run it in the device simulator, print it to PDF, quit, and start
# again on the saved file.
#
# journey.sh BIN_FOLDER: the folder holding ZOR-SOFT and zorsoft-test-relay. The program starts on a display of its
# own with an empty home, so the run leaves nothing behind.
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=desktop.sh
source "$here/desktop.sh"
# shellcheck source=program.sh
source "$here/program.sh"
require_tools Xvfb openbox xdotool xprop import convert pdftotext

begin_run journey
HOME=$workdir/home
ZORSOFT_HOME=$HOME
mkdir -p "$HOME"
data_folder=$HOME
program_file=$bin/ZOR-SOFT
program_environment=(HOME ZORSOFT_HOME ZORSOFT_COM1)
program=$HOME/first-program.k47

timer_preset=(56 464)
timer_ok=(470 606)
io_input1=(14 15)
io_lamps=(300 0 620 30) # the lamps Q1 to Q4, right of the inputs
device_input1=(62 151)
device_key_down=(203 428)
device_key_ok=(223 453)
device_lamps=(30 570 220 60)
transfer_exit=(360 156 70 18)

lit_lamp='r > 200 && g < 80 && b < 80'
lit_device_lamp='r > 200 && g > 120 && g < 200 && b < 100'
dark_text='r < 80 && g < 80 && b < 80'


start_relay() {
    start_process "$bin/zorsoft-test-relay" >"$workdir/relay.txt"
    wait_until "the stand-in relay" grep -q '^ZORSOFT_COM1=' "$workdir/relay.txt"
    ZORSOFT_COM1=$(sed -n 's/^ZORSOFT_COM1=//p' "$workdir/relay.txt")
}

draw_rungs() {
    toolbox_category "$toolbox_inputs"
    place "${line1_contact1[@]}"
    toolbox_category "$toolbox_timers"
    place "${line1_coil[@]}"
    place "${line2_contact1[@]}"
    toolbox_category "$toolbox_outputs"
    place "${line2_coil[@]}"
    # Two wired lines cross the ladder from the contacts to the coils.
    wait_until "the two rungs on the ladder" more_pixels_than 1000 "$main_window" "${ladder_lines[@]}" "$wire"
}

set_timer() {
    click "$main_window" "${line1_coil[@]}"
    press "$main_window" F4
    wait_window Timers >/dev/null
    click Timers "${timer_preset[@]}"
    press Timers ctrl+a
    type_text Timers '001.0'
    click Timers "${timer_ok[@]}"
    wait_window_gone Timers
}

# save_as PATH KEY...: the save dialog opened by the keys, answered with PATH.
save_as() {
    local path=$1
    shift
    press "$main_window" "$@"
    wait_window 'Save As' >/dev/null
    type_text 'Save As' "$path"
    press 'Save As' Return
    wait_window_gone 'Save As'
    wait_window "ZOR-SOFT .*\\( $(basename "$path" | sed 's/\./\\./g') \\).*" >/dev/null
    wait_until "the saved program" test -s "$path"
}

simulate() {
    press "$main_window" F5
    wait_window 'Simulate IO' >/dev/null
    (($(count_pixels 'Simulate IO' "${io_lamps[@]}" "$lit_lamp") == 0)) || fail "an output is on before any input"
    click 'Simulate IO' "${io_input1[@]}"
    wait_until "Q1 to come on" more_pixels_than 40 'Simulate IO' "${io_lamps[@]}" "$lit_lamp"
    press "$main_window" shift+F5
    wait_window_gone 'Simulate IO'
}

# The transfer dialog disables its buttons while it talks to the relay; its keys work again once Exit is black.
transfer_press() {
    wait_until "the transfer dialog to be ready" more_pixels_than 25 Transfer "${transfer_exit[@]}" "$dark_text"
    press Transfer "$1"
}

transfer_and_read_back() {
    press "$main_window" alt+t Return
    transfer_press alt+p
    answer_box Return # leave Run mode
    answer_box Return # downloaded; back to Run mode
    transfer_press alt+d
    answer_box Return # leave Run mode
    answer_box Return # read successfully
    transfer_press alt+e
    wait_window_gone Transfer
    wait_window "ZOR-SOFT .*\\( Untitled\\.k47 \\).*" >/dev/null

    save_as "$HOME/read-back.k47" alt+f a
    # The ladder's 250 lines follow a header of four lines.
    cmp -s <(sed -n 5,254p "$program") <(sed -n 5,254p "$HOME/read-back.k47") ||
        fail "the relay gave back another ladder than the one sent"
}

capture_display() {
    import -silent -window "$(window_named 'Device Simulator')" \
        -crop "${device_display[2]}x${device_display[3]}+${device_display[0]}+${device_display[1]}" +repage "$1"
}

# More than the blinking cursor changed: the changed part is wider or taller than one character.
display_moved_from() {
    local now=$workdir/display-now.png width height
    capture_display "$now"
    read -r width height < <(convert "$1" "$now" -compose difference -composite -threshold 10% -trim \
        -format '%w %h\n' info: 2>/dev/null)
    ((width > 16 || height > 16))
}

# device_key X Y: presses a key of the pictured relay and holds it until the display answers, as the relay reads
# its keys once a step.
device_key() {
    local window before=$workdir/display-before.png
    window=$(wait_window 'Device Simulator')
    capture_display "$before"
    xdotool mousemove --window "$window" "$1" "$2" mousedown 1
    wait_until "the device display to answer its key" display_moved_from "$before"
    xdotool mouseup 1
}

run_device_simulator() {
    open_device_simulator
    click 'Device Simulator' "${device_input1[@]}"
    device_key "${device_key_down[@]}" # RUN
    device_key "${device_key_ok[@]}"   # CONTINUE or RESET
    device_key "${device_key_ok[@]}"   # CONTINUE: the relay runs the program
    wait_until "the device's Q1 to come on" \
        more_pixels_than 100 'Device Simulator' "${device_lamps[@]}" "$lit_device_lamp"
    close_device_simulator
}

quit_program() {
    quit
    wait_until "the program to end" program_ended
}

start_again_on_saved_file() {
    start_program "$program"
    wait_window "ZOR-SOFT .*\\( first-program\\.k47 \\).*" >/dev/null
    wait_until "the saved rungs on the ladder" more_pixels_than 1000 "$main_window" "${ladder_lines[@]}" "$wire"
    quit_program
}

start_display
start_relay
start_program
choose_language
draw_rungs
set_timer
save_as "$program" ctrl+s
simulate
transfer_and_read_back
run_device_simulator
print_to_pdf "$HOME/printout.pdf" 'read-back'
quit_program
start_again_on_saved_file
echo "The journey passed."
