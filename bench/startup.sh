#!/usr/bin/env bash
# Start-up of the program against a bare Qt window, side by side.
#
#   bench/startup.sh [program] [pairs] [bare window]
#
# Defaults: build/orvik-zenrech-350, 9 pairs, build/bench/bare-window (a main
# window with a menu bar and 285 labels and combo boxes, bench/barewindow/).
#
# Both run in one temporary home on the offscreen platform (unless
# QT_QPA_PLATFORM is set, e.g. "xcb" under Xvfb). The program's first start
# installs the working databases and fills the fonts table and is not
# counted; so is a first start of the bare window. Then the two are started
# in turn, program and bare window, [pairs] times, so that whatever else
# loads the machine hits both alike. Each start is timed from the process
# start to the first paint of its window (the program's "Ist" window), then
# the program quits. For each start the script takes:
#   wall   milliseconds to the first paint; for the program also its own
#          work, the wall less the two designed pauses of the splash window
#          (500 ms each)
#   cpu    user + system time of the whole run, in milliseconds
#   peak   the largest resident memory of the run, in MiB
# and prints the medians, the ratio of the program's own work to the bare
# window's wall time, of the cpu times and of the peak memories.
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/orvik-zenrech-350}
pairs=${2:-9}
bare=${3:-build/bench/bare-window}
pauses_ms=1000
[ -x "$program" ] || { echo "no program at $program (build first)" >&2; exit 2; }
[ -x "$bare" ] || { echo "no bare window at $bare (build first)" >&2; exit 2; }
[ -x /usr/bin/time ] || { echo "GNU time (/usr/bin/time, Debian package time) is needed" >&2; exit 2; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
       XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state"
mkdir -p "$home/.runtime" && chmod 700 "$home/.runtime" && export XDG_RUNTIME_DIR="$home/.runtime"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
export ZENRECH_STARTUP_PROBE=1
unset XDG_DOCUMENTS_DIR

documents="$home/Documents/Orvik Zenrech"
mkdir -p "$documents"
cp "$(dirname "$program")/KundenkarteiInstall.sqlite" "$(dirname "$program")/LagerlisteInstall.sqlite" "$documents/"

# One start of $1: prints "wall cpu peak" (ms, ms, KiB).
measure() {
    local start shown usage
    usage="$home/usage"
    start=$(date +%s%3N)
    shown=$(/usr/bin/time -f '%U %S %M' -o "$usage" "$1" 2>/dev/null | awk '/window-shown /{print $2}')
    [ -n "$shown" ] || { echo "$1 did not report its window" >&2; exit 1; }
    awk -v wall=$((shown - start)) '{printf "%d %d %d\n", wall, ($1 + $2) * 1000 + 0.5, $3}' "$usage"
}

median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
mib() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }

echo "load before: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
read -r first _ _ < <(measure "$program")
echo "first start of the program (installs the databases, fills the fonts table): ${first} ms"
measure "$bare" >/dev/null

own=() pcpu=() ppeak=() bwall=() bcpu=() bpeak=()
printf '%-5s %28s   %20s\n' pair "program: wall own cpu peak" "bare: wall cpu peak"
for ((i = 1; i <= pairs; i++)); do
    read -r w c m < <(measure "$program")
    own+=($((w - pauses_ms))) pcpu+=("$c") ppeak+=("$m")
    read -r bw bc bm < <(measure "$bare")
    bwall+=("$bw") bcpu+=("$bc") bpeak+=("$bm")
    printf '%-5s %9d %4d %4d %5s MiB   %4d %4d %5s MiB\n' "$i" "$w" $((w - pauses_ms)) "$c" "$(mib "$m")" \
           "$bw" "$bc" "$(mib "$bm")"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"

mo=$(median "${own[@]}") mc=$(median "${pcpu[@]}") mm=$(median "${ppeak[@]}")
bo=$(median "${bwall[@]}") bc=$(median "${bcpu[@]}") bm=$(median "${bpeak[@]}")
echo "medians of $pairs pairs (the program's wall less its designed pauses of $pauses_ms ms):"
echo "  start-up work: program ${mo} ms, bare window ${bo} ms, ratio $(ratio "$mo" "$bo") (target <= 1.5)"
echo "  cpu:           program ${mc} ms, bare window ${bc} ms, ratio $(ratio "$mc" "$bc")"
echo "  peak memory:   program $(mib "$mm") MiB, bare window $(mib "$bm") MiB, ratio $(ratio "$mm" "$bm") (target <= 1.5)"
