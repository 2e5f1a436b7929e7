#!/usr/bin/env bash
# The start-up figures of bench/startup_speed.sh weigh ZOR-SOFT's start against a bare Qt window's, both maximised
# by a window manager as on a desktop. Where the window manager does not come up, the bench gives no figures and says
# why, rather than a memory figure that weighs the program's restored window against a bare window of 200 x 100
# pixels; with one, a start of each gives the three figures.
#
# startup_figures.sh BIN_FOLDER
set -euo pipefail

bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bench=$here/../../bench/startup_speed.sh
# shellcheck source=desktop.sh
source "$here/desktop.sh"
require_tools Xvfb openbox xdotool xprop bc g++ pkg-config

begin_run startup-figures
# A window manager that cannot start, as on a display that it cannot use.
mkdir -p "$workdir/failing-wm"
printf '#!/bin/sh\nexit 1\n' >"$workdir/failing-wm/openbox"
chmod +x "$workdir/failing-wm/openbox"

# bench RESULT_NAME [PATH_FIRST]: one start of each window; the output and the status go to the run's folder.
bench() {
    local status=0
    PATH=${2:+$2:}$PATH TMPDIR=$workdir ZORSOFT_WAIT_SECONDS=10 "$bench" 1 "$bin/ZOR-SOFT" >"$workdir/$1.out" 2>&1 || status=$?
    echo "$status" >"$workdir/$1.status"
}

bench without-wm "$workdir/failing-wm"
grep -q 'for the window manager' "$workdir/without-wm.out" ||
    fail "without a window manager the bench did not say so: $(cat "$workdir/without-wm.out")"
! grep -q '^Figure' "$workdir/without-wm.out" ||
    fail "without a window manager the bench gave figures: $(cat "$workdir/without-wm.out")"
(($(cat "$workdir/without-wm.status") != 0)) || fail "without a window manager the bench ended as a success"

bench with-wm
grep -q 'each window maximised by the window manager' "$workdir/with-wm.out" ||
    fail "with a window manager the bench measured nothing: $(cat "$workdir/with-wm.out")"
for figure in "a bare window's start" "the bare window's" "in all starts"; do
    grep -q "^[a-z].*$figure  *[0-9.]*  *<= " "$workdir/with-wm.out" ||
        fail "the figure \"$figure\" is missing: $(cat "$workdir/with-wm.out")"
done
echo "The start-up figures are given only for windows that a window manager maximised."
