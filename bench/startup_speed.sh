#!/usr/bin/env bash
# Measures the start of ZOR-SOFT beside a bare, maximised Qt main window, in the same run and on the same display:
# the time from the start of the process until its main window is on the screen and idle, the memory it then holds,
# and the processor time it spends while idle. The splash's own four-second wait is left out (ZORSOFT_SPLASH_MS=0).
# A window manager maximises both windows, as on a desktop. Without one each would keep its restored size, and the
# memory figure would weigh the program's restored window against a bare window of 200 x 100 pixels: so a run whose
# window manager does not come up, or does not maximise a window, ends with no figures and says why.
#
#   bench/startup_speed.sh [runs] [program]   needs Xvfb, openbox, xdotool and xprop; the program is the build's
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
program=$(realpath -m "${2:-$top/build/bin/ZOR-SOFT}")
bare=$(dirname "$(dirname "$program")")/bench/bare-window
[[ -x $program ]] || { echo "Build ZOR-SOFT first: cmake --build --preset default" >&2; exit 1; }

# The bare window, built with the same compiler and Qt.
if [[ ! -x $bare ]]; then
    mkdir -p "$(dirname "$bare")"
    printf '%s\n' '#include <QApplication>' '#include <QMainWindow>' \
        'int main(int argc, char* argv[]) { QApplication app(argc, argv); QMainWindow window;' \
        'window.setWindowTitle("bare-window"); window.showMaximized(); return app.exec(); }' >"$bare.cpp"
    g++ -O2 -fPIC -std=c++20 "$bare.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets)
fi

# The first free display from :90, with its window manager; every process started here ends with the run.
# shellcheck source=../tests/journey/desktop.sh
source "$top/tests/journey/desktop.sh"
begin_run startup-speed
start_display 1920x1080
home=$workdir/home
mkdir -p "$home"
# A first start would show the language chooser; this one has chosen English already.
printf '%s\r\n' '[APPLICATION SETTINGS]' 'LanguageDlg:= 1' 'Language:= 0' >"$home/Config.ini"
export ZORSOFT_HOME=$home ZORSOFT_SPLASH_MS=0
# Both windows go to this display, whatever platform the caller's environment names.
unset QT_QPA_PLATFORM

ticks=$(getconf CLK_TCK)

window_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null) || return 1
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

# One start: sets measured to the milliseconds until the window shows, the resident kilobytes once the window manager
# has maximised it, and the processor ticks spent idle over three seconds.
measure() {
    local title=$1
    shift
    local start end pid window deadline=$((SECONDS + wait_limit))
    start=$(date +%s%N)
    start_process "$@" >/dev/null 2>&1
    pid=$!
    until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -1) && [[ -n $window ]]; do
        ((SECONDS < deadline)) || fail "waited ${wait_limit} s for the window \"$title\" of $1"
        sleep 0.002
    done
    end=$(date +%s%N)
    wait_until "the window manager to maximise the window \"$title\"" window_maximised "$window"
    sleep 1  # let it settle before the memory and idle readings
    local rss busy1 busy2
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    busy1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 3
    busy2=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    unset 'started_pids[-1]'
    measured=("$(((end - start) / 1000000))" "$rss" "$((busy2 - busy1))")
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

declare -A ms kb idle
for name in bare program; do ms[$name]=; kb[$name]=; idle[$name]=0; done
for _ in $(seq "$runs"); do
    for name in bare program; do
        if [[ $name == bare ]]; then measure '^bare-window$' "$bare"; else measure '^ZOR-SOFT' "$program"; fi
        ms[$name]+="${measured[0]} "
        kb[$name]+="${measured[1]} "
        idle[$name]=$((idle[$name] + measured[2]))
    done
done

report() {
    local name=$1 t m
    t=$(tr ' ' '\n' <<<"${ms[$name]}" | grep . | median)
    m=$(tr ' ' '\n' <<<"${kb[$name]}" | grep . | median)
    printf '%-12s %6d ms %8.1f MB   idle: %d ticks of %d per second in %d x 3 s\n' "$2" "$t" "$(bc -l <<<"$m / 1024")" \
        "${idle[$name]}" "$ticks" "$runs"
    eval "${name}_ms=$t ${name}_kb=$m"
}
echo "Median of $runs starts on a 1920 x 1080 display, each window maximised by the window manager:"
report bare "bare window"
report program "ZOR-SOFT"
# The figures beside their targets, in the layout of zorsoft-bench's table; the status is 1 when one misses.
time_ratio=$(bc -l <<<"$program_ms / $bare_ms")
memory_ratio=$(bc -l <<<"$program_kb / $bare_kb")
misses=0
figure() {
    local what=$1 value=$2 target=$3 mark=
    if (($(bc -l <<<"$value > $target"))); then mark=MISSED; misses=$((misses + 1)); fi
    printf '%-62s %9.2f %-3s %13s  %s\n' "$what" "$value" "" "<= $target" "$mark"
}
echo
printf '%-62s %12s %14s\n' Figure measured target
figure "start to a usable editor / a bare window's start" "$time_ratio" 2
figure "memory then held / the bare window's" "$memory_ratio" 1.5
figure "processor ticks while idle, in all starts" "${idle[program]}" 0
# A figure that misses is a result, not a failed run: the run's folder goes all the same.
stop_started
trap - EXIT
rm -rf "$workdir"
exit $((misses > 0))
