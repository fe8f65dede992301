# Shift+F1 on the operators in a real terminal: a word operator (egal), a
# built-in function (radical), a sign of two characters on its second
# character (<=) and the comment's *) on its ")", each opening its topic.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\n  x = 2\r\n  daca x egal 2 atunci x = 1\r\n  y = radical x\r\n  daca x <= y atunci x = 1\r\n  *) gata\r\nstop\r\n' > "$WORK_DIR/prog.psc"

# to_column LINE COLUMN: the cursor on that line (from 1) and column (from 0).
to_column() {
    key C-Home
    local i
    for ((i = 1; i < $1; i++)); do KEY_PAUSE=0.05 key Down; done
    key Home
    for ((i = 0; i < $2; i++)); do KEY_PAUSE=0.05 key Right; done
    wait_for_position "$1:$(($2 + 1))"
}

# The reduced variant has no topic for operators: the message, then the index.
if grep -q '^MIRTAL_REDUCED_HELP:BOOL=ON' "$MIRTAL_BINARY_DIR/CMakeCache.txt" 2>/dev/null; then
    start_workbench xterm-256color prog.psc
    to_column 3 9
    key S-F1
    wait_for "Nu exista help ptr acest cuvint"
    key Enter
    help_title "Cuprins"
    close_help
    key M-x
    wait_ended
    echo "help signs (reduced table): ok"
    exit 0
fi

for term in "${TERMS[@]}"; do
    start_workbench "$term" prog.psc

    to_column 3 9
    key S-F1
    help_title "==, egal"
    wait_for "Egalitatea: conditia a == b (sau a egal b) este adevarata cand cele"
    close_help

    to_column 4 8
    key S-F1
    help_title "radical"
    wait_for "Radacina patrata; in C devine sqrt"
    close_help

    to_column 5 10
    key S-F1
    help_title "<="
    wait_for "Mai mic sau egal"
    close_help

    to_column 6 3
    key S-F1
    help_title "*) comentariu"
    wait_for "Un comentariu incepe cu *) si tine pana la capatul liniei."
    close_help

    # The editor has the keys again and the cursor has not moved.
    type_text "Q"
    wait_for "  *Q) gata"

    key M-x
    wait_for "prog.psc"
    key n
    wait_ended
done
echo "help signs: ok"
