#!/usr/bin/env bash
# The opening comment of an example states its input and output: an
# "*) Intrare: ..." line, then an "*) Iesire:" line followed by the output lines,
# each written as "*)   TEXT". Where an example states them so, they must be
# what tests/examples/NAME.in feeds it and what NAME.out expects (blanks at the
# end of an output line are not shown in the comment).
set -euo pipefail

source_dir=${MIRTAL_SOURCE_DIR:?}
fail=0
checked=0

stated_output() {   # the lines after "*) Iesire:", without their "*)   "
    tr -d '\r' <"$1" | awk '/^\*\) Iesire:$/ { on = 1; next } on && /^\*\)   / { print substr($0, 6); next } { on = 0 }'
}

stated_input() {
    tr -d '\r' <"$1" | sed -n 's/^\*) Intrare: //p'
}

for source in "$source_dir"/examples/*.psc; do
    tr -d '\r' <"$source" | grep -qx '\*) Iesire:' || continue
    name=$(basename "$source" .psc)
    expected="$source_dir/tests/examples/$name"
    if [ ! -f "$expected.out" ]; then
        echo "FAIL: $name states its output but has no tests/examples/$name.out" >&2
        fail=1
        continue
    fi
    checked=$((checked + 1))
    if ! diff <(stated_output "$source") <(sed 's/[[:blank:]]*$//' "$expected.out") >/dev/null; then
        echo "FAIL: the output stated in $name.psc differs from $name.out:" >&2
        diff <(stated_output "$source") <(sed 's/[[:blank:]]*$//' "$expected.out") >&2 || true
        fail=1
    fi
    stated=$(stated_input "$source" | xargs)
    given=$(xargs <"$expected.in" 2>/dev/null || true)
    if [ "$stated" != "$given" ]; then
        echo "FAIL: $name.psc states the input '$stated', $name.in holds '$given'" >&2
        fail=1
    fi
done
[ "$checked" -gt 0 ] || { echo "FAIL: no example states its output" >&2; exit 1; }
[ "$fail" -eq 0 ] && echo "examples_comments: $checked examples agree with their comments"
exit "$fail"
