# Helpers of the install and package tests.

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cache_value() {   # cache_value NAME: a variable of the build's CMake cache
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

# The help folder the build compiled into the workbench (Makefile or Ninja build).
built_help_dir() {
    { grep -rhoE 'MIRTAL_HELP_DIR=\\?"[^"\\]*' "$build/workbench/CMakeFiles" "$build/build.ninja" 2>/dev/null || true; } \
        | head -n 1 | sed -E 's/.*=\\?"//'
}
