#!/usr/bin/env bash
# Measures the start of ZOR-SOFT beside a bare, maximised Qt main window, in the same run and on the same display:
# the time from the start of the process until its main window is on the screen and idle, the memory it then holds,
# and the processor time it spends while idle. The splash's own four-second wait is left out (ZORSOFT_SPLASH_MS=0).
# A window manager maximises both windows, as on a desktop; without one each would keep its restored size.
#
#   bench/startup_speed.sh [runs]       needs Xvfb, openbox, xdotool and a build in build/
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-5}
program=$top/build/bin/ZOR-SOFT
bare=$top/build/bench/bare-window
[[ -x $program ]] || { echo "Build ZOR-SOFT first: cmake --build --preset default" >&2; exit 1; }

# The bare window, built with the same compiler and Qt.
if [[ ! -x $bare ]]; then
    mkdir -p "$(dirname "$bare")"
    printf '%s\n' '#include <QApplication>' '#include <QMainWindow>' \
        'int main(int argc, char* argv[]) { QApplication app(argc, argv); QMainWindow window;' \
        'window.setWindowTitle("bare-window"); window.showMaximized(); return app.exec(); }' >"$bare.cpp"
    g++ -O2 -fPIC -std=c++20 "$bare.cpp" -o "$bare" $(pkg-config --cflags --libs Qt6Widgets)
fi

# A display of our own: the number in ZORSOFT_BENCH_DISPLAY, or the first free one from 90.
display=${ZORSOFT_BENCH_DISPLAY:-90}
[[ -n ${ZORSOFT_BENCH_DISPLAY:-} ]] || while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
export DISPLAY=:$display
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.05; done
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null' EXIT
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.05; done

home=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$home"' EXIT
# A first start would show the language chooser; this one has chosen English already.
printf '%s\r\n' '[APPLICATION SETTINGS]' 'LanguageDlg:= 1' 'Language:= 0' >"$home/Config.ini"

ticks=$(getconf CLK_TCK)

# One start: prints milliseconds to the visible window, resident kilobytes, and idle ticks over three seconds.
measure() {
    local title=$1
    shift
    local start end pid
    start=$(date +%s%N)
    ZORSOFT_HOME=$home ZORSOFT_SPLASH_MS=0 "$@" >/dev/null 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name "$title" >/dev/null 2>&1; do sleep 0.002; done
    end=$(date +%s%N)
    sleep 1  # let it settle before the memory and idle readings
    local rss busy1 busy2
    rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
    busy1=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 3
    busy2=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    kill -9 "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss $((busy2 - busy1))"
}

median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }

declare -A ms kb idle
for name in bare program; do ms[$name]=; kb[$name]=; idle[$name]=0; done
for _ in $(seq "$runs"); do
    read -r t m i < <(measure '^bare-window$' "$bare")
    ms[bare]+="$t "; kb[bare]+="$m "; idle[bare]=$((idle[bare] + i))
    read -r t m i < <(measure '^ZOR-SOFT' "$program")
    ms[program]+="$t "; kb[program]+="$m "; idle[program]=$((idle[program] + i))
done

report() {
    local name=$1 t m
    t=$(tr ' ' '\n' <<<"${ms[$name]}" | grep . | median)
    m=$(tr ' ' '\n' <<<"${kb[$name]}" | grep . | median)
    printf '%-12s %6d ms %8.1f MB   idle: %d ticks of %d per second in %d x 3 s\n' "$2" "$t" "$(bc -l <<<"$m / 1024")" \
        "${idle[$name]}" "$ticks" "$runs"
    eval "${name}_ms=$t ${name}_kb=$m"
}
echo "Median of $runs starts on a 1920 x 1080 display:"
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
exit $((misses > 0))
