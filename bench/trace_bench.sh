#!/usr/bin/env bash
# Rows per second of the trace table: urmarire on a loop that runs well past
# 500 lines, capped at 500 rows, beside a plain run of the same program
# (translated, compiled with gcc and run). Each figure is the median of
# three runs. Goal: 500 rows in under 3 s.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BUILD:-build}
URMARIRE=$BUILD/trace/urmarire
MIRTAL=$BUILD/translator/mirtal
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'int i, s, n\nstart\n\tciteste n\n\ts = 0\n\tpentru i = 1 pana la n executa\n\t\ts = s + i\n\t@\n\tscrie "s=", s, "\\n"\nstop\n' \
    > "$work/bucla.psc"

seconds() {   # seconds COMMAND...: the wall time of one run
    local start end
    start=$(date +%s.%N)
    "$@" > /dev/null || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}

median() { sort -g | sed -n 2p; }

plain_run() {
    "$MIRTAL" "$work/bucla.psc" > /dev/null
    gcc -x c -w -o "$work/bucla" "$work/bucla.c" -lm
    echo 1000 | "$work/bucla"
}

rows=$("$URMARIRE" "$work/bucla.psc" --intrare 1000 --pasi 500 | grep -c '^ *[0-9]* |' || true)
trace_time=$(for _ in 1 2 3; do seconds "$URMARIRE" "$work/bucla.psc" --intrare 1000 --pasi 500; done | median)
plain_time=$(for _ in 1 2 3; do seconds plain_run; done | median)
printf 'urmarire: %d rows in %.2f s (%.0f rows/s; goal: 500 rows under 3 s)\n' \
    "$rows" "$trace_time" "$(echo "$rows / $trace_time" | bc -l)"
printf 'plain run (translate, gcc, run): %.2f s\n' "$plain_time"
