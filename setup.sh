#!/usr/bin/env bash
# Sets the machine up, builds, and then runs the main job or every test.
#   bash setup.sh run    the workbench on an example program
#   bash setup.sh test   every test
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake g++ gcc libgtest-dev libfinal-dev libgpm-dev tmux)
BUILD_DIR=build
JOBS=$(nproc 2>/dev/null || echo 2)

missing_packages() {
    local package
    for package in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || echo "$package"
    done
}

install_packages() {
    local missing
    missing=$(missing_packages)
    [ -z "$missing" ] && return 0
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo=(sudo)
        else
            echo "setup: these Debian packages are missing and I am neither root nor have sudo:" >&2
            echo "  $missing" >&2
            echo "setup: install them as root (apt-get install $missing) and run me again." >&2
            exit 1
        fi
    fi
    echo "setup: installing $missing"
    # shellcheck disable=SC2086
    if ! "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing; then
        "${sudo[@]}" apt-get update -q
        # shellcheck disable=SC2086
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
    fi
}

build() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$BUILD_DIR" -j "$JOBS"
}

run_main_job() {
    local example=examples/suma.psc
    "$BUILD_DIR/translator/mirtal" "$example" || true
    cat examples/suma.msg
    gcc -x c examples/suma.c -lm -w -o "$BUILD_DIR/suma"
    echo "7 5" | "$BUILD_DIR/suma"
    echo
}

run_tests() {
    cd "$BUILD_DIR"
    ctest --output-on-failure -j "$JOBS"
}

install_packages
build
case "${1:-run}" in
    run) run_main_job ;;
    test) run_tests ;;
    *) echo "usage: bash setup.sh [run|test]" >&2; exit 2 ;;
esac
