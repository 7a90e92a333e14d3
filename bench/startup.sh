#!/usr/bin/env bash
# Start-up time of the program on a warm second start: from the process start
# to the first paint of the "Ist" calculator window.
#
#   bench/startup.sh [program] [runs]
#
# Runs in a temporary home: the first start installs the working databases
# and fills the fonts table; then the program is started [runs] more times
# (default 10) and the time of each is printed with the minimum and the median.
# The program's two designed pauses of 500 ms are part of the figure; the
# target is at most 1150 ms. Uses the offscreen platform unless
# QT_QPA_PLATFORM is set (e.g. "xcb" under Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."

program=${1:-build/orvik-zenrech-350}
runs=${2:-10}
[ -x "$program" ] || { echo "no program at $program (build first)" >&2; exit 2; }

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

# one start: prints the milliseconds from the start to the first paint
measure() {
    local start shown
    start=$(date +%s%3N)
    shown=$("$program" 2>/dev/null | awk '/^ist-window-shown /{print $2}')
    [ -n "$shown" ] || { echo "the program did not report its Ist window" >&2; exit 1; }
    echo $((shown - start))
}

first=$(measure)
echo "first start (installs the databases, fills the fonts table): ${first} ms"

times=()
for ((i = 1; i <= runs; i++)); do
    t=$(measure)
    times+=("$t")
    echo "warm start $i: ${t} ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "warm start: min ${sorted[0]} ms, median ${sorted[$(( ${#sorted[@]} / 2 ))]} ms (target <= 1150 ms)"
