#!/bin/bash
# Writes the expected files of a golden case from what mirtal does now:
#   bash tests/translator/new_case.sh tests/translator/cases/STAGE/NNN-name
# runs mirtal on the folder's source.psc (or source.alg) in a temporary folder and writes expected.c (date line
# normalised to "  * <date>"), expected.msg, and expected.status / expected.stdout when the exit
# status is not 0 / something was printed. Review them before committing: they become the truth.
# The mirtal used is $MIRTAL, else $MIRTAL_BINARY_DIR/translator/mirtal, else build/translator/mirtal.
# Without arguments (as the test suite runs it) it checks itself on a throw-away case.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
mirtal=$(realpath "${MIRTAL:-${MIRTAL_BINARY_DIR:-$here/../../build}/translator/mirtal}")

write_expected() {
    local case_dir=$1 work status source=source.psc
    [ -f "$case_dir/source.psc" ] || source=source.alg
    work=$(mktemp -d)
    cp "$case_dir/$source" "$work/$source"
    status=0
    (cd "$work" && "$mirtal" "$source" > stdout.txt) || status=$?
    if [ -f "$work/source.c" ]; then
        sed '3s/^  \* .*/  * <date>/' "$work/source.c" > "$case_dir/expected.c"
    fi
    cp "$work/source.msg" "$case_dir/expected.msg" 2>/dev/null || : > "$case_dir/expected.msg"
    rm -f "$case_dir/expected.status" "$case_dir/expected.stdout"
    [ "$status" -eq 0 ] || echo "$status" > "$case_dir/expected.status"
    [ ! -s "$work/stdout.txt" ] || cp "$work/stdout.txt" "$case_dir/expected.stdout"
    rm -rf "$work"
}

self_check() {
    check_dir=$(mktemp -d)
    trap 'rm -rf "$check_dir"' EXIT
    local case_dir=$check_dir
    printf 'start\r\n@\r\n' > "$case_dir/source.psc"
    write_expected "$case_dir"
    sed -n 3p "$case_dir/expected.c" | grep -qx '  \* <date>'
    grep -qx 'Linia 2: Eroare - acest @ nu inchide nici un bloc de instructiuni' "$case_dir/expected.msg"
    [ "$(cat "$case_dir/expected.status")" = 3 ]
    [ ! -e "$case_dir/expected.stdout" ]
    echo "new_case.sh: self-check passed"
}

if [ $# -eq 0 ]; then
    self_check
else
    for case_dir in "$@"; do
        [ -f "$case_dir/source.psc" ] || [ -f "$case_dir/source.alg" ] ||
            { echo "no source.psc or source.alg in $case_dir" >&2; exit 1; }
        write_expected "$case_dir"
        echo "wrote the expected files of $case_dir"
    done
fi
