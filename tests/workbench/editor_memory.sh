# Memory running out while pasting: under a limit on the workbench's memory,
# pasting a large clipboard again and again ends in the box "Insuficienta
# memorie ptr. aceasta operatie"; the text stays as it was before that paste,
# and the workbench goes on to a normal end.
source "$(dirname "$0")/tmux_harness.bash"

if ldd "$WORKBENCH" | grep -q 'libasan\|libtsan'; then
    echo "SKIP: a sanitizer's allocator needs more address space than any memory limit leaves"
    exit 0
fi

# The workbench started under a limit of 200 MB of address space.
limited="$WORK_DIR/limited-workbench"
printf '#!/bin/sh\nulimit -v 200000\nexec %q "$@"\n' "$WORKBENCH" >"$limited"
chmod +x "$limited"
WORKBENCH=$limited

# 500000 lines of 16 bytes: 8 MB, pasted at the end until memory runs out.
seq -f 'linia %09g' 1 500000 >"$WORK_DIR/mare.txt"
start_workbench xterm-256color mare.txt
wait_for "linia 000000001"
key C-Home S-C-End C-IC C-End
wait_for " 500001:1 "
OUT_OF_MEMORY="Insuficienta memorie ptr. aceasta operatie"

# cursor_position: the window's indicator of the cursor, as " LINE:1 ".
cursor_position() { screen | grep -o ' [0-9]*:1 ' | tail -1; }

# pasted_or_refused BEFORE: either the cursor has moved on from the position
# BEFORE by the clipboard's lines, or the box shows.
pasted_or_refused() {
    screen_shows "$OUT_OF_MEMORY" && return 0
    local now
    now=$(cursor_position)
    [[ -n "$now" && "$now" != "$1" ]]
}

for paste in $(seq 1 40); do
    before=$(cursor_position)
    key S-IC
    wait_until "paste $paste did nothing" pasted_or_refused "$before"
    screen_shows "$OUT_OF_MEMORY" && break
done
screen | grep -qF "$OUT_OF_MEMORY" || fail "40 pastes of 8 MB fitted in 200 MB"
key Enter
wait_gone "$OUT_OF_MEMORY"
# The failed paste changed nothing: the cursor stands where it stood.
wait_for "$before"
# And the workbench goes on: the cursor moves, and Exit asks about the changes
# and ends normally (no abort).
key C-Home
wait_for " 1:1 "
key M-x
wait_for "a fost modificat. Salvati?"
key Right Enter
wait_ended
screen | grep -q "Aborted" && fail "the workbench aborted"
echo PASS
