# A student's whole road in the workbench: edit a pseudocode program, translate
# it (the messages listed, the pause, both files opened), compile the C file
# with the shipped proiect.ini, run the program with a number typed in the
# terminal; the wrong-kind boxes on the way.
source "$(dirname "$0")/build_common.bash"

cp "$MIRTAL_SOURCE_DIR/examples/factorial.psc" "$MIRTAL_SOURCE_DIR/examples/proiect.ini" "$WORK_DIR/"
W=$WORK_DIR
start_workbench xterm-256color factorial.psc
wait_for "$W/factorial.psc ═"

# An unused variable typed before translating: the save comes first, and the
# translator's warning about it is listed.
type_text "int neutil"
key Enter
key M-F9
wait_for "Avertisment: Variabila 'neutil' nu a fost utilizata"
grep -q "^int neutil" "$W/factorial.psc" || fail "the source was not saved before translating"
after_pause
yes_to "Deschid fisierul '$W/factorial.msg' ?"
yes_to "Deschid fisierul '$W/factorial.c' ?"
wait_for "$W/factorial.c ═"
wait_for "void main(void)"

key M-F9
wait_for "Fisierul '$W/factorial.c' nu poate fi translatat"
ok_to "Utilizati fisierul '$W/factorial.psc' ptr. aceasta"

rm -f "$W/factorial"
key F9
after_pause
expect_program "$W/factorial"

# Execute without compiling again: the program reads the number typed here.
key C-F9
no_to "Compilez fisierul '$W/factorial.c' ?"
type_text "7"
key Enter
wait_for "7! = 5040"
after_pause
wait_for "$W/factorial.c ═"

# The message file's window: Execute cannot run it.
key M-F3
wait_for "$W/factorial.msg ═"
wait_for "Avertisment: Variabila 'neutil' nu a fost utilizata"
key C-F9
ok_to_alone "$W/factorial.msg"
ok_to "Utilizati fisiere '.PSC' sau '.C' ptr. aceasta operatie"

# The source's window: Compile cannot take it; Execute without translating
# runs the program built before.
key M-F3
wait_for "$W/factorial.psc ═"
key F9
wait_for "Fisierul '$W/factorial.psc' nu poate fi compilat"
ok_to "Utilizati fisierul '$W/factorial.c' ptr. aceasta"
key C-F9
no_to "Translatez fisierul '$W/factorial.psc' ?"
type_text "3"
key Enter
wait_for "3! = 6"
after_pause
wait_for "$W/factorial.psc ═"
echo "PASS"
