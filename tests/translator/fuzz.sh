#!/usr/bin/env bash
# Fuzzes the translator for a bounded time with libFuzzer (clang), seeded with
# every golden case and every example. FUZZ_SECONDS (default 60) sets the time;
# for a long run on several cores:  FUZZ_SECONDS=3600 FUZZ_JOBS=8 bash tests/translator/fuzz.sh
# A crash, a hang or a sanitizer report fails the run and leaves the input in
# $FUZZ_DIR/findings; turn each finding into a golden case.
set -euo pipefail
source_dir=${MIRTAL_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}
build_dir=${MIRTAL_BINARY_DIR:-$source_dir/build}
FUZZ_DIR=${FUZZ_DIR:-$build_dir/fuzz}
FUZZ_SECONDS=${FUZZ_SECONDS:-60}
FUZZ_JOBS=${FUZZ_JOBS:-1}
mkdir -p "$FUZZ_DIR/corpus" "$FUZZ_DIR/seeds" "$FUZZ_DIR/findings"

sources=()
for file in "$source_dir"/translator/*.cpp; do
    [ "$(basename "$file")" = mirtal.cpp ] || sources+=("$file")
done
fuzzer=$FUZZ_DIR/fuzz_translator
# The names of <stdio.h> and <math.h>, generated as the build generates them.
[ -f "$FUZZ_DIR/header_names.inc" ] ||
    cmake -DCOMPILER=gcc -DOUTPUT="$FUZZ_DIR/header_names.inc" -P "$source_dir/translator/header_names.cmake"
if [ ! -x "$fuzzer" ] || [ "$0" -nt "$fuzzer" ] ||
    [ -n "$(find "$source_dir/translator" "$source_dir/tests/translator/fuzz" "$source_dir/tests/support" -newer "$fuzzer" -name '*.[ch]*' | head -1)" ]; then
    # The library's own checks too: an index past the end of a vector or string, or a read
    # past a vector's size within its capacity, stops the run like a sanitizer report.
    clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
        -D_GLIBCXX_ASSERTIONS -D_GLIBCXX_SANITIZE_VECTOR \
        -I "$source_dir/translator" -I "$source_dir/tests/support" -I "$FUZZ_DIR" "${sources[@]}" "$source_dir/tests/translator/fuzz/fuzz_translator.cpp" \
        -o "$fuzzer"
fi

find "$source_dir/tests/translator/cases" -name source.psc -exec sh -c \
    'for f; do cp "$f" "$0/$(basename "$(dirname "$f")").psc"; done' "$FUZZ_DIR/seeds" {} +
cp "$source_dir"/examples/*.psc "$FUZZ_DIR/seeds/" 2>/dev/null || true

# -timeout catches a hang; -rss_limit_mb a runaway allocation; -fork runs that many fuzzing processes.
parallel=()
[ "$FUZZ_JOBS" -le 1 ] || parallel=(-fork="$FUZZ_JOBS")
"$fuzzer" "${parallel[@]}" -max_total_time="$FUZZ_SECONDS" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$FUZZ_DIR/findings/" \
    "$FUZZ_DIR/corpus" "$FUZZ_DIR/seeds" 2>"$FUZZ_DIR/last-run.log" || {
    tail -n 60 "$FUZZ_DIR/last-run.log"
    exit 1
}
grep -E '^stat::number_of_executed_units|^stat::peak_rss_mb|^#[0-9]+: .*DONE|^INFO: fuzzed for' "$FUZZ_DIR/last-run.log" || true
