#!/usr/bin/env bash
# Times mirtal on pathological shapes of input at two sizes, N and 10 N, and
# prints the ratio of the times: about 10 for linear time, far more for a
# quadratic scan.   usage: bash bench/linear_time.sh [build folder] [N]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
mirtal=$(cd "${1:-$root/build}" && pwd)/translator/mirtal
n=${2:-20000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# repeat TEXT COUNT: TEXT written COUNT times, without a line break.
repeat() { awk -v text="$1" -v count="$2" 'BEGIN { for (i = 0; i < count; i++) printf "%s", text }'; }

# shape NAME COUNT: a program whose size grows with COUNT.
shape() {
    local head='int a, v[10]\r\nfloat x\r\nstart\r\nciteste a, x, v[0]\r\n'
    case $1 in
    sum) printf "$head"'a = 1'; repeat ' + a' "$2"; printf '\r\nstop\r\n' ;;
    condition) printf "$head"'daca a > 0'; repeat ' si a < 5' "$2"; printf ' atunci a = 1\r\nstop\r\n' ;;
    condition-groups) printf "$head"'daca (a > 0)'; repeat ' sau (a < 5)' "$2"; printf ' atunci a = 1\r\nstop\r\n' ;;
    deep-groups) printf "$head"'a = '; repeat '(' "$2"; printf 'a'; repeat ')' "$2"; printf '\r\nstop\r\n' ;;
    deep-condition) printf "$head"'daca '; repeat '(' "$2"; printf 'a > 0'; repeat ')' "$2"; printf ' atunci a = 1\r\nstop\r\n' ;;
    unclosed) printf "$head"'a = '; repeat '(' "$2"; printf 'a\r\nstop\r\n' ;;
    items) printf "$head"'scrie a'; repeat ', v[a + 1]' "$2"; printf '\r\nstop\r\n' ;;
    pentru) printf "$head"'pentru a = 1'; repeat ' + a' "$2"; printf ' pana la 2 executa a = 1\r\nstop\r\n' ;;
    lines) printf "$head"; repeat 'a = a + 1\r\n' "$2"; printf 'stop\r\n' ;;
    blocks) printf "$head"; repeat 'daca a > 0 atunci\r\na = 1\r\n@\r\n' "$2"; printf 'stop\r\n' ;;
    repeta) printf "$head"; repeat 'repeta\r\na = a + 1\r\ncat timp a < 5\r\n' "$2"; printf 'stop\r\n' ;;
    cat-timp-alone) printf "$head"; repeat 'cat timp a < 5 a' "$2"; printf '\r\nstop\r\n' ;;
    empty) printf "$head"; repeat '\r\n' "$2"; printf 'stop\r\n' ;;
    at) repeat '@\r\n' "$2" ;;
    string) printf "$head"'scrie "'; repeat 'abcd' "$2"; printf '"\r\nstop\r\n' ;;
    comment) printf "$head"'*) '; repeat 'abcd' "$2"; printf '\r\nstop\r\n' ;;
    esac
}

seconds() {   # best of three
    local best= t start end
    for _ in 1 2 3; do
        start=$(date +%s.%N)
        "$mirtal" "$1" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
    done
    echo "$best"
}

printf '%-18s %10s %10s %10s %10s %7s\n' shape bytes_N seconds_N bytes_10N seconds_10N ratio
for name in sum condition condition-groups deep-groups deep-condition unclosed items pentru lines blocks repeta \
    cat-timp-alone empty at string comment; do
    shape "$name" "$n" >"$work/small.psc"
    shape "$name" $((n * 10)) >"$work/big.psc"
    small=$(seconds "$work/small.psc")
    big=$(seconds "$work/big.psc")
    printf '%-18s %10d %10.4f %10d %10.4f %7.1f\n' "$name" "$(stat -c %s "$work/small.psc")" "$small" \
        "$(stat -c %s "$work/big.psc")" "$big" "$(echo "$big / ($small + 0.0005)" | bc -l)"
done
