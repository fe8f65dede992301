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
cmake --build "$build" -j8 --target mirtal golden_test long_lines_test deep_input_test property_test cli_test \
    examples_test id_test messages_test >/dev/null
find "$build" -name '*.gcda' -delete
ctest --test-dir "$build" -R '^(translator\.|Golden|LongLines|DeepInput|RandomPrograms|Cli|Examples|Id|Messages)' \
    -E '^translator\.fuzz$' -j8 --output-on-failure | tail -n 3

# Exception edges (allocation failure) are left out: they are not the translator's own branches.
common=(--root "$root" --filter "$root/translator/" --object-directory "$build" --exclude-throw-branches)
echo "== lines"
gcovr "${common[@]}" --txt
echo "== branches"
gcovr "${common[@]}" --txt --branches
gcovr "${common[@]}" --print-summary --txt=/dev/null
