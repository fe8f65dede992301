#!/usr/bin/env bash
# Times mirtal on generated programs of 1, 10 and 100 MB beside `LC_ALL=C wc -w` and `cat`
# on the same file, in alternating runs, and prints each figure beside its anchor from the
# same run with the goal it is held to:
#   time:   mirtal at most 1.3 times `wc -w` at 10 and 100 MB, and growing linearly;
#   memory: mirtal's peak resident memory at most 16 MiB plus 0.48 bytes a byte of source
#           (under 64 MiB at 100 MB).
#   usage: bash bench/translator_bench.sh [build folder] [runs]   (default: build, 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mirtal=$(cd "${1:-$root/build}" && pwd)/translator/mirtal
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LC_ALL=C

now() { date +%s%N; }

# median of the numbers on standard input
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# elapsed COMMAND...: the wall-clock seconds of one run, its output thrown away
elapsed() {
    local start end
    start=$(now)
    "$@" >/dev/null 2>&1 || true
    end=$(now)
    echo "scale=6; ($end - $start) / 1000000000" | bc
}

verdict() { [ "$1" = 1 ] && echo met || echo MISSED; }

printf '%-6s %9s %9s %9s %8s %8s %10s %9s %8s\n' size mirtal_s wc_w_s cat_s vs_wc time peak_MiB limit_MiB memory
declare -A seconds
for size in 1 10 100; do
    file=$work/p$size.psc
    bash "$root/bench/gen_program.sh" "$size" >"$file"
    cat "$file" >/dev/null  # the first run reads from the page cache like the others
    : >"$work/mirtal" && : >"$work/wc" && : >"$work/cat"
    for _ in $(seq "$runs"); do
        elapsed "$mirtal" "$file" >>"$work/mirtal"
        elapsed wc -w "$file" >>"$work/wc"
        elapsed cat "$file" >>"$work/cat"
    done
    t_mirtal=$(median <"$work/mirtal")
    t_wc=$(median <"$work/wc")
    t_cat=$(median <"$work/cat")
    seconds[$size]=$t_mirtal
    ratio=$(echo "scale=3; $t_mirtal / $t_wc" | bc)
    peak_kib=$( { /usr/bin/time -f '%M' "$mirtal" "$file" >/dev/null; } 2>&1 | tail -n 1)
    grep -q Eroare "$work/p$size.msg" && echo "warning: the $size MB program gave an error: $(head -n 1 "$work/p$size.msg")"
    peak=$(echo "scale=1; $peak_kib / 1024" | bc)
    limit=$(echo "scale=1; 16 + $(stat -c %s "$file") * 0.48 / 1048576" | bc)
    time_goal=-
    [ "$size" = 1 ] || time_goal=$(verdict "$(echo "$ratio <= 1.3" | bc)")
    printf '%-6s %9.3f %9.3f %9.3f %8.2f %8s %10.1f %9.1f %8s\n' "${size}MB" "$t_mirtal" "$t_wc" "$t_cat" "$ratio" \
        "$time_goal" "$peak" "$limit" "$(verdict "$(echo "$peak <= $limit" | bc)")"
done
# A name that is a C word (y1 is a function of math.h) makes mirtal read the whole text once
# more for the names its C spelling must avoid: that pass must let go of the text too.
sed '2s/^int n/int y1, n/' "$work/p100.psc" >"$work/c_word.psc"
peak_kib=$( { /usr/bin/time -f '%M' "$mirtal" "$work/c_word.psc" >/dev/null; } 2>&1 | tail -n 1)
peak=$(echo "scale=1; $peak_kib / 1024" | bc)
limit=$(echo "scale=1; 16 + $(stat -c %s "$work/c_word.psc") * 0.48 / 1048576" | bc)
printf '100MB with a name spelled anew in C: peak %.1f MiB, limit %.1f MiB - %s\n' "$peak" "$limit" \
    "$(verdict "$(echo "$peak <= $limit" | bc)")"
growth=$(echo "scale=1; ${seconds[100]} / ${seconds[10]}" | bc)
echo "growth from 10 to 100 MB: $growth times (linear: about 10) - $(verdict "$(echo "$growth <= 12" | bc)")"
