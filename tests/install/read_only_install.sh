#!/usr/bin/env bash
# Installs ZOR-SOFT into a fresh prefix, checks that every installed file is in its place, makes the prefix
# read-only and starts the installed program as an ordinary user with an empty home. Through keys and mouse it then
# keeps its settings, records and undoes an edit, prints to PDF with the installed print font and runs the device
# simulator from the installed library: everything it writes has to go to the user's own folders.
#
# read_only_install.sh BUILD_FOLDER
set -euo pipefail

build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=../journey/desktop.sh
source "$here/../journey/desktop.sh"
# shellcheck source=../journey/program.sh
source "$here/../journey/program.sh"
require_tools cmake Xvfb openbox xdotool xprop import pdftotext

begin_run install
chmod 755 "$workdir"
prefix=$workdir/prefix
program_folder=$prefix/lib/zor-soft
program_file=$prefix/bin/ZOR-SOFT
HOME=$workdir/home
data_folder=$HOME/.local/share/ZOR-SOFT
program_environment=(HOME)
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_RUNTIME_DIR


install_into_prefix() {
    cmake --install "$build" --prefix "$prefix" >"$workdir/install.log"
}

check_installed_files() {
    local file
    [[ $(readlink "$program_file") == ../lib/zor-soft/ZOR-SOFT ]] || fail "bin/ZOR-SOFT is not a link to the program"
    for file in ZOR-SOFT install-runtime check-usb-cable; do
        [[ -x $program_folder/$file ]] || fail "lib/zor-soft/$file is missing or cannot be run"
    done
    for file in lib/zor-soft/libDevemu.so lib/zor-soft/pascii2.txt share/applications/zor-soft.desktop \
        share/icons/hicolor/scalable/apps/zor-soft.svg share/man/man1/ZOR-SOFT.1.gz \
        share/doc/zor-soft/copyright share/doc/zor-soft/examples/motor-star-delta.k47; do
        [[ -s $prefix/$file ]] || fail "$file is not installed"
    done
}

# The program runs as the user running this, or as nobody when that is root, who may write anywhere.
choose_user() {
    mkdir -p "$HOME"
    if ((EUID != 0)); then return; fi
    if ! id nobody >/dev/null 2>&1; then
        echo "Skipped: running as root, and there is no user nobody to run the program as."
        exit 77
    fi
    run_as=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups)
    chown nobody "$HOME"
    if ! "${run_as[@]}" test -x "$program_file"; then
        echo "Skipped: the user nobody cannot reach $workdir."
        exit 77
    fi
}

make_prefix_read_only() {
    chmod -R a-w "$prefix"
    if "${run_as[@]}" test -w "$program_folder"; then fail "the program folder stayed writable"; fi
}

keep_settings() {
    choose_language # waits for Config.ini in the user's data folder
}

edit_and_undo() {
    toolbox_category "$toolbox_inputs"
    place "${line1_contact1[@]}"
    wait_until "I1 on the ladder" more_pixels_than 100 "$main_window" "${ladder_line1[@]}" "$wire"
    wait_until "an undo snapshot" undo_snapshot_kept
    press "$main_window" ctrl+z
    wait_until "the edit undone" less_pixels_than 20 "$main_window" "${ladder_line1[@]}" "$wire"
}

undo_snapshot_kept() { compgen -G "$data_folder/Undo/*" >/dev/null; }
less_pixels_than() {
    local limit=$1
    shift
    (($(count_pixels "$@") < limit))
}

print_with_installed_font() {
    print_to_pdf "$HOME/printout.pdf" 'Page'
}

run_device_simulator() {
    open_device_simulator
    [[ -s $data_folder/LAD.LAD ]] || fail "the device image file is not in the user's data folder"
    close_device_simulator
}

# Quits, answering No when the program asks whether to save the undone edit.
quit_without_saving() {
    quit
    wait_until "the program to end or ask" ended_or_asks
    if ! program_ended; then
        answer_box alt+n
        wait_until "the program to end" program_ended
    fi
    grep -qs '^MainWidth=' "$HOME/.config/ZOR-SOFT/ZOR-SOFT.conf" || fail "the window's place was not kept"
}

ended_or_asks() { program_ended || window_shown "$message_box"; }

# An installed example opens from its read-only folder. Its Save is refused with a message and leaves the file as it
# was, and the device simulator runs it with its image in the user's data folder.
open_installed_example() {
    local example=$prefix/share/doc/zor-soft/examples/motor-star-delta.k47
    start_program "$example"
    wait_window 'ZOR-SOFT +\( motor-star-delta\.k47 \).*' >/dev/null
    press "$main_window" ctrl+s
    answer_box Return
    cmp -s "$example" "$here/../../examples/motor-star-delta.k47" || fail "the example was changed"
    open_device_simulator
    [[ -s $data_folder/motor-star-delta.LAD ]] || fail "the example's device image is not in the user's data folder"
    close_device_simulator
    quit
    wait_until "the program to end" program_ended
}

install_into_prefix
check_installed_files
choose_user
make_prefix_read_only
start_display
start_program
keep_settings
edit_and_undo
print_with_installed_font
run_device_simulator
quit_without_saving
open_installed_example
echo "The read-only installation passed."
