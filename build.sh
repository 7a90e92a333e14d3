#!/usr/bin/env bash
# Set-up, build, run and test of Orvik Zenrech 350 leicht on Debian.
#   ./build.sh run    install what is missing, build, put the template
#                     databases and the stand-by letterhead into the documents
#                     folder, start the program
#   ./build.sh test   install what is missing, build, run every test
#   ./build.sh sanitize  install what is missing, build into build-sanitize/
#                     with AddressSanitizer and UndefinedBehaviorSanitizer,
#                     run every test there
#   ./build.sh build  install what is missing and build only
# JOBS=n limits the build to n parallel jobs.
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config qt6-base-dev
          libsqlite3-dev libgtest-dev libgmock-dev googletest libbenchmark-dev lld fonts-dejavu-core fonts-liberation2
          qt6-translations-l10n desktop-file-utils locales
          time)  # GNU time measures bench/startup.sh

install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build <folder> <cmake options…>: configures the folder once, then builds it.
build() {
    install_missing
    local dir=$1; shift
    local gen=()
    command -v ninja >/dev/null && gen=(-G Ninja)
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        cmake -S . -B "$dir" "${gen[@]}" "$@"
    fi
    cmake --build "$dir" -j "${JOBS:-$(nproc)}"
}

build_release() { build build -DCMAKE_BUILD_TYPE=RelWithDebInfo; }

# The sanitizer build: no NDEBUG, and -O1, at which the instrumented program
# runs fast enough and its stack traces stay exact.
build_sanitize() { build build-sanitize -DZENRECH_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug "-DCMAKE_CXX_FLAGS_DEBUG=-g -O1"; }

# run_tests <folder>: every test of the build folder, headless, with HOME and
# the XDG folders in a temporary folder.
run_tests() {
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    export HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
           XDG_CACHE_HOME="$home/.cache" XDG_STATE_HOME="$home/.local/state" QT_QPA_PLATFORM=offscreen
    mkdir -p "$home/.runtime" && chmod 700 "$home/.runtime" && export XDG_RUNTIME_DIR="$home/.runtime"
    (cd "$1" && ctest --output-on-failure -j "$(nproc)")
}

documents_folder() {
    local docs=""
    if command -v xdg-user-dir >/dev/null; then docs=$(xdg-user-dir DOCUMENTS 2>/dev/null || true); fi
    if [ -z "$docs" ] || [ "$docs" = "$HOME" ]; then docs="$HOME/Documents"; fi
    echo "$docs/Orvik Zenrech"
}

install_templates() {
    local target
    target=$(documents_folder)
    # What an installed program puts there itself at its first start (see
    # src/app/installation.cpp): the folders the letterhead chooser and the
    # configuration file dialogs start in, the template databases, and the
    # stand-by letterhead, beside the letterhead and signature pictures (for
    # a missing one) and in Briefkopf/ (where the letterhead chooser starts).
    mkdir -p "$target/Briefkopf" "$target/Dateien"
    for db in KundenkarteiInstall.sqlite LagerlisteInstall.sqlite; do
        [ -f "$target/$db" ] || cp "build/$db" "$target/$db"
    done
    for f in "Briefkopf Transparent.png" "Briefkopf/Briefkopf Transparent.png"; do
        [ -f "$target/$f" ] || cp "resources/pictures/Briefkopf Transparent.png" "$target/$f"
    done
}

case "${1:-}" in
    run)
        build_release
        install_templates
        exec ./build/orvik-zenrech-350
        ;;
    test)
        build_release
        run_tests build
        ;;
    sanitize)
        build_sanitize
        run_tests build-sanitize
        ;;
    build)
        build_release
        ;;
    *)
        echo "usage: $0 run|test|sanitize|build" >&2
        exit 2
        ;;
esac
