# F1 and Shift+F1 in a real terminal: the topic for the window's kind, the
# information box without a window, the topic of the word under the cursor,
# the message for an unknown word, following a cross-reference and coming back.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\n  x = 5\r\n  repeta\r\n  pana cand x egal 0\r\nstop\r\n' > "$WORK_DIR/prog.psc"
printf 'void main(void)\r\n{\r\n}\r\n' > "$WORK_DIR/prog.c"

# The reduced variant knows only the type words, functie and procedura.
if grep -q '^MIRTAL_REDUCED_HELP:BOOL=ON' "$MIRTAL_BINARY_DIR/CMakeCache.txt" 2>/dev/null; then
    printf 'int a\r\nstart\r\nstop\r\n' > "$WORK_DIR/small.psc"
    start_workbench xterm-256color small.psc
    key S-F1
    help_title "int"
    close_help
    key Down
    key S-F1
    wait_for "Nu exista help ptr acest cuvint"
    key Enter
    help_title "Cuprins"
    close_help
    key M-x
    wait_ended
    echo "help keys (reduced table): ok"
    exit 0
fi

for term in "${TERMS[@]}"; do
    # F1 on a pseudocode window, then on a C window.
    start_workbench "$term" prog.psc
    key F1
    help_title "Fereastra cu pseudocod (.PSC)"
    wait_for "Tab-legatura  Enter-deschide  Backspace-inapoi  Esc-inchide"
    close_help
    wait_for "prog.psc"

    # Shift+F1 on the first letter of start.
    key S-F1
    help_title "start"
    wait_for "Incepe programul principal"
    close_help

    # Shift+F1 inside repeta, then on the word cand of pana cand.
    key Down Down Home Right Right Right Right
    key S-F1
    help_title "repeta"
    close_help
    key Down Home Right Right Right Right Right Right Right Right
    key S-F1
    help_title "pana cand"
    close_help

    # An unknown word: the message, then the index.
    key Up Up Home Right Right
    key S-F1
    wait_for "Nu exista help ptr acest cuvint"
    key Enter
    help_title "Cuprins"

    # Following a cross-reference and coming back, with Backspace and with Alt+F1.
    key Tab
    # Cross-references in yellow, the selected one on blue.
    if [[ $term == xterm-256color ]]; then
        colour_screen | grep -qF $'\e[93m\e[44mFereastra cu sursa C (.C)' || fail "the selected cross-reference is not highlighted"
        colour_screen | grep -qF $'\e[93mFereastra cu mesaje (.MSG)' || fail "a cross-reference is not highlighted"
    fi
    key Enter
    help_title "Fereastra cu sursa C (.C)"
    key BSpace
    help_title "Cuprins"
    key Tab
    key Tab
    key Enter
    help_title "Tastele editorului si ale help-ului"
    key M-F1
    help_title "Cuprins"
    close_help

    # Shift+F1 drops the selection and leaves the cursor: typing then inserts.
    key C-Home
    key S-Right S-Right S-Right
    key S-F1
    help_title "start"
    close_help
    type_text "X"
    wait_for "staXrt"

    key M-x
    wait_for "prog.psc"
    key n
    wait_ended

    # F1 on a C window; afterwards the editor has the keys again.
    start_workbench "$term" prog.c
    key F1
    help_title "Fereastra cu sursa C (.C)"
    close_help
    type_text "Y"
    wait_for "Yvoid main(void)"
    key M-x
    wait_for "prog.c"
    key n
    wait_ended
done

# F1 on an untitled window, then with no window at all.
start_workbench xterm-256color
key M-f
key n
wait_for "Untitled"
key F1
help_title "Cuprins"
close_help
key M-F3
wait_gone "Untitled"
key F1
wait_for "«   PROIECT DE DIPLOMA  Φ  1998   »"
wait_for "Mediu de lucru pentru algoritmi in pseudocod"
wait_for "Versiunea 1.0"
key Enter
wait_gone "PROIECT DE DIPLOMA"
key M-x
wait_ended
echo "help keys: ok"
