#!/usr/bin/env bash
# Line and branch coverage of translator/ by the translator's tests.
#   usage: bash bench/coverage.sh [build folder]   (default: build-coverage)
# Builds with -DMIRTAL_COVERAGE=ON, runs every translator test but the fuzzer,
# and prints gcovr's per-file table of lines and of branches, then the totals.
# Needs gcovr (Debian package gcovr).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(mkdir -p "${1:-$root/build-coverage}" && cd "${1:-$root/build-coverage}" && pwd)

cmake -S "$root" -B "$build" -DMIRTAL_COVERAGE=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
# Every translator test program, so that none runs with an older copy of the translator.
tests=()
for source in "$root"/tests/translator/*_test.cpp; do tests+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j8 --target mirtal "${tests[@]}" >/dev/null
find "$build" -name '*.gcda' -delete
ctest --test-dir "$build" -R '^(translator\.|Cases|LongLines|DeepInput|RandomPrograms|Cli|Examples|IDList|Messages)' \
    -E '^translator\.fuzz$' -j8 --output-on-failure | tail -n 3

# Exception edges (allocation failure) are left out: they are not the translator's own branches.
common=(--root "$root" --filter "$root/translator/" --object-directory "$build" --exclude-throw-branches)
echo "== lines"
gcovr "${common[@]}" --txt
echo "== branches"
gcovr "${common[@]}" --txt --branches
gcovr "${common[@]}" --print-summary --txt="$build/coverage-summary.txt"
