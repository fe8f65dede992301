#!/usr/bin/env bash
# The trace tables and the answers of urmarire, case by case: each folder of
# cases/ holds the program (source.psc, or the name of an example in
# `example`), its arguments one per line in `args`, optionally what it reads
# on standard input (`stdin`) and other files it names, and the expected
# standard output and exit status. A table also stands in PROG.urm.
# With UPDATE=1 the expected files are written from what the cases give, for review.
set -uo pipefail
URMARIRE=${URMARIRE:-$MIRTAL_BINARY_DIR/trace/urmarire}
CASES=$(cd "$(dirname "$0")" && pwd)/cases
failures=0

run_case() {
    local case=$1 work
    work=$(mktemp -d)
    if [[ -f "$case/example" ]]; then
        cp "$MIRTAL_SOURCE_DIR/examples/$(cat "$case/example")" "$work/prog.psc"
    fi
    find "$case" -maxdepth 1 -type f ! -name 'expected.*' ! -name args ! -name example ! -name stdin \
        -exec cp {} "$work/" \;
    [[ -f "$work/source.psc" ]] && mv "$work/source.psc" "$work/prog.psc"
    local args=()
    [[ -f "$case/args" ]] && mapfile -t args < "$case/args"
    local input=/dev/null
    [[ -f "$case/stdin" ]] && input=$case/stdin
    local status
    (cd "$work" && "$URMARIRE" prog.psc "${args[@]}" < "$input" > "$work/out")
    status=$?
    local name
    name=$(basename "$case")
    if [[ -n "${UPDATE:-}" ]]; then
        cp "$work/out" "$case/expected.out"
        echo "$status" > "$case/expected.status"
    fi
    if ! diff -u "$case/expected.out" "$work/out" > "$work/diff"; then
        echo "FAIL $name: standard output differs"
        cat "$work/diff"
        failures=$((failures + 1))
    elif [[ "$status" != "$(cat "$case/expected.status")" ]]; then
        echo "FAIL $name: exit status $status, expected $(cat "$case/expected.status")"
        failures=$((failures + 1))
    elif [[ -f "$work/prog.urm" ]] && ! cmp -s "$work/prog.urm" "$work/out"; then
        echo "FAIL $name: prog.urm is not the table shown"
        failures=$((failures + 1))
    else
        echo "ok   $name"
    fi
    rm -rf "$work"
}

for case in "$CASES"/*/; do
    run_case "${case%/}"
done
((failures == 0)) || { echo "$failures case(s) failed"; exit 1; }
