#!/usr/bin/env bash
# Times mirtal on generated programs of 1, 10 and 100 MB beside `wc -w` and
# `cat` on the same file, and reports the ratios and mirtal's peak memory.
#   usage: bash bench/translator_bench.sh [build folder]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mirtal=$(cd "${1:-$root/build}" && pwd)/translator/mirtal
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

seconds() {   # best of three wall-clock runs of a command, in seconds
    local best= t
    for _ in 1 2 3; do
        local start end
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
    done
    echo "$best"
}

printf '%-6s %10s %10s %10s %9s %9s %12s\n' size mirtal_s wc_w_s cat_s vs_wc vs_cat peak_MiB
for size in 1 10 100; do
    file=$work/p$size.psc
    bash "$root/bench/gen_program.sh" "$size" >"$file"
    t_mirtal=$(seconds "$mirtal" "$file")
    t_wc=$(seconds wc -w "$file")
    t_cat=$(seconds cat "$file")
    peak_kib=$( { /usr/bin/time -f '%M' "$mirtal" "$file" >/dev/null; } 2>&1 | tail -n 1)
    grep -q Eroare "$work/p$size.msg" && echo "warning: the $size MB program gave an error: $(head -n 1 "$work/p$size.msg")"
    printf '%-6s %10.3f %10.3f %10.3f %9.2f %9.2f %12.1f\n' "${size}MB" "$t_mirtal" "$t_wc" "$t_cat" \
        "$(echo "$t_mirtal / $t_wc" | bc -l)" "$(echo "$t_mirtal / $t_cat" | bc -l)" "$(echo "$peak_kib / 1024" | bc -l)"
done
