#!/usr/bin/env bash
# Sets the machine up, builds, and then runs the main job or every test.
#   bash setup.sh run    the workbench on an example program
#   bash setup.sh test   every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake g++ gcc gdb libgtest-dev libfinal-dev libgpm-dev tmux
          clang libclang-rt-dev bc time dpkg-dev man-db gcovr)
# Only the benchmarks use these (nano is the anchor of the terminal figures);
# the setup goes on without them when they cannot be installed.
BENCH_PACKAGES=(nano)
BUILD_DIR=build
SANITIZE_DIR=build-sanitize
JOBS=$(nproc 2>/dev/null || echo 2)

missing_packages() {   # missing_packages PACKAGE...
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$package"
    done
}

# apt_install PACKAGE...: installs them as root (through sudo when needed),
# updating the package lists once when the first try fails.
apt_install() {
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@" && return 0
    "${sudo[@]}" apt-get update -q && "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$@"
}

can_install() { [ "$(id -u)" -eq 0 ] || command -v sudo >/dev/null 2>&1; }

install_packages() {
    local missing
    missing=$(missing_packages "${PACKAGES[@]}")
    [ -z "$missing" ] && return 0
    if ! can_install; then
        echo "setup: these Debian packages are missing and I am neither root nor have sudo:" >&2
        echo "  $missing" >&2
        echo "setup: install them as root (apt-get install $missing) and run me again." >&2
        exit 1
    fi
    echo "setup: installing $missing"
    # shellcheck disable=SC2086
    apt_install $missing
}

install_bench_packages() {
    local missing
    missing=$(missing_packages "${BENCH_PACKAGES[@]}")
    [ -z "$missing" ] && return 0
    # shellcheck disable=SC2086
    if ! can_install || ! apt_install $missing; then
        echo "setup: benchmark packages not installed ($missing): the benchmarks show their anchors as absent" >&2
    fi
    return 0
}

build() {   # build FOLDER [cmake options...]
    local folder=$1
    shift
    cmake -S . -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$folder" -j "$JOBS"
}

# The workbench on an example program, from the examples folder so that its
# proiect.ini (the compiler command) is the one F9 finds.
run_main_job() {
    cd examples
    exec "../$BUILD_DIR/workbench/workbench" cmmdc.psc
}

# The whole suite, then again in a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (the fuzzer has its own sanitizers: run it once).
run_tests() {
    build "$SANITIZE_DIR" -DMIRTAL_SANITIZE=ON
    local status=0
    echo "== tests =="
    ctest --test-dir "$BUILD_DIR" --output-on-failure -j "$JOBS" || status=1
    echo "== tests with sanitizers =="
    ctest --test-dir "$SANITIZE_DIR" --output-on-failure -j "$JOBS" -E '^translator\.fuzz$' || status=1
    return $status
}

install_packages
install_bench_packages
build "$BUILD_DIR"
case "${1:-run}" in
    run) run_main_job ;;
    test) run_tests ;;
    *) echo "usage: bash setup.sh [run|test]" >&2; exit 2 ;;
esac
