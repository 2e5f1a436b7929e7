# The steps of ZOR-SOFT that the scripts trying the whole program share, and the places of its controls. Sourced
# after desktop.sh. The caller sets `data_folder`, where the program writes its files, and may set `run_as`, a
# command that starts the program as another user.

main_window='ZOR-SOFT .*'
message_box='ZOR-SOFT'
run_as=()

# The places of the controls used, in their windows' coordinates, for the 1024 x 768 screen. The toolbox's places are
# found from its list's dark red title bar, since its width follows its texts.
toolbox_inputs=98 # the heights of its category buttons
toolbox_outputs=134
toolbox_timers=242
line1_contact1=(78 101)
line1_coil=(654 101)
line2_contact1=(78 149)
line2_coil=(654 149)
ladder_line1=(30 80 672 50)  # x y width height
ladder_lines=(30 80 672 100) # lines 1 and 2
device_display=(24 362 140 74)
print_output_file=(189 118)

# Colours as awk conditions on r, g and b.
wire='b > 180 && r < 80 && g < 80'
lcd_dot='r < 60 && g < 80 && b < 60'

# start_program ARGUMENT...: the program as a user starts it, by its name, on the display of the run, with the
# variables named in `program_environment` and no others of the program's own.
start_program() {
    local settings=(DISPLAY="$DISPLAY" ZORSOFT_SPLASH_MS=0) name
    for name in "${program_environment[@]}"; do settings+=("$name=${!name}"); done
    (
        unset QT_QPA_PLATFORM ZORSOFT_HOME
        export "${settings[@]}"
        if ((${#run_as[@]})); then exec "${run_as[@]}" "$program_file" "$@"; fi
        exec -a ZOR-SOFT "$program_file" "$@"
    ) >>"$workdir/program.log" 2>&1 &
    program_pid=$!
    started_pids+=("$program_pid")
}

program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

choose_language() {
    press 'Language / Idioma' Home Return # English, the first choice
    wait_window "$main_window" >/dev/null
    wait_until "the language kept in Config.ini" grep -qs '^LanguageDlg:= 1' "$data_folder/Config.ini"
}

# Where the toolbox's list begins: sets list_left, list_top and list_bottom to the title bar's left edge, top and
# bottom, where a line of the window holds more than 100 of its pixels.
find_toolbox_list() {
    local window place
    window=$(window_named "$main_window")
    [[ -n $window ]] || return 1
    place=$(import -silent -window "$window" png:- 2>/dev/null |
        convert - -fuzz 12% -fill '#123456' -opaque '#800000' -fuzz 0 -fill black +opaque '#123456' \
            -transparent black sparse-color:- | tr ' ' '\n' |
        awk -F, 'NF >= 2 { n[$2]++; if (!($2 in m) || $1 < m[$2]) m[$2] = $1 }
                 END { for (y in n) if (n[y] > 100) {
                           if (top == "" || y + 0 < top) top = y + 0
                           if (y + 0 > bottom) bottom = y + 0
                           if (left == "" || m[y] < left) left = m[y] }
                       print left, top, bottom }')
    read -r list_left list_top list_bottom <<<"$place"
    [[ -n $list_left && -n $list_bottom ]]
}

# The list stands under the module pictures for inputs and outputs, and at the top for the other categories.
list_under_pictures() { find_toolbox_list && ((list_top > 120)); }
list_at_top() { find_toolbox_list && ((list_top <= 120)); }

# toolbox_category BUTTON_HEIGHT: the category button of the toolbox at that height.
toolbox_category() {
    wait_until "the toolbox" find_toolbox_list
    click "$main_window" $((list_left - 27)) "$1"
    if (($1 == toolbox_inputs || $1 == toolbox_outputs)); then
        wait_until "the toolbox's list under its pictures" list_under_pictures
    else
        wait_until "the toolbox's list" list_at_top
    fi
}

# place CELL_X CELL_Y: the first row of the toolbox's list chosen, then the ladder cell that gets its element.
place() {
    wait_until "the toolbox" find_toolbox_list
    click "$main_window" $((list_left + 40)) $(((list_top + list_bottom) / 2 + 18))
    click "$main_window" "$1" "$2"
}

# answer_box KEY: answers the message box that is shown, and waits until it has gone.
answer_box() {
    local box
    box=$(wait_window "$message_box")
    xdotool key "$1"
    wait_until "the message box to close" box_closed "$box"
}

box_closed() { ! xdotool search --onlyvisible --name "^${message_box}\$" 2>/dev/null | grep -qx "$1"; }

pdf_holds() { pdftotext "$1" - 2>/dev/null | grep -q "$2"; }

# print_to_pdf PDF TEXT: File > Print > Program In Short, to a PDF file that then holds TEXT.
print_to_pdf() {
    press "$main_window" alt+f p Return
    wait_window Print >/dev/null
    press Print alt+n End # the file printer, the last of the list: never a printer of the machine
    click Print "${print_output_file[@]}"
    press Print ctrl+a
    type_text Print "$1"
    press Print Return
    wait_window_gone Print
    wait_until "the printout" pdf_holds "$1" "$2"
}

# Options > Device Simulator, until the emulated relay shows its menu.
open_device_simulator() {
    press "$main_window" alt+o s
    wait_window 'Device Simulator' >/dev/null
    wait_until "the device's display" more_pixels_than 200 'Device Simulator' "${device_display[@]}" "$lcd_dot"
}

close_device_simulator() {
    press 'Device Simulator' alt+F4
    wait_window_gone 'Device Simulator'
}

quit() {
    press "$main_window" ctrl+q
}
