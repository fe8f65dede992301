# Execute on a pseudocode window goes through translate and compile as the
# answers lead it, on a file named with a blank and a ';' in a folder with a
# blank: the name reaches every program whole and never runs a command.
source "$(dirname "$0")/build_common.bash"

FOLDER="$WORK_DIR/d e"
mkdir "$FOLDER"
cp "$MIRTAL_SOURCE_DIR/examples/triunghi.psc" "$FOLDER/x y;touch hacked.psc"
cp "$MIRTAL_SOURCE_DIR/examples/proiect.ini" "$WORK_DIR/"
STEM="$FOLDER/x y;touch hacked"
start_workbench screen-256color "d e/x y;touch hacked.psc"
wait_for "$STEM.psc ═"

# The C file opened: the chain compiles it and runs the program.
key C-F9
yes_to "Translatez fisierul '$STEM.psc' ?"
after_pause
no_to "Deschid fisierul '$STEM.msg' ?"
yes_to "Deschid fisierul '$STEM.c' ?"
yes_to "Compilez fisierul '$STEM.c' ?"
# The compiler's pause, then at once the program's handover: the key for the
# pause goes once the program is there, so that the number typed is the program's.
wait_program "$STEM"
wait_for "$PAUSE_TEXT"
key x
type_text "4"
key Enter
wait_for "****"
after_pause
wait_for "$STEM.c ═"

# Only the message file opened: the chain stops at its window.
key M-F3
wait_for "$STEM.psc ═"
key C-F9
yes_to "Translatez fisierul '$STEM.psc' ?"
after_pause
yes_to "Deschid fisierul '$STEM.msg' ?"
no_to "Deschid fisierul '$STEM.c' ?"
ok_to_alone "$STEM.msg"
ok_to "Utilizati fisiere '.PSC' sau '.C' ptr. aceasta operatie"
wait_for "$STEM.msg ═"

# Nothing opened: the chain asks again about the source; No runs the program.
key M-F3
wait_for "$STEM.psc ═"
key C-F9
yes_to "Translatez fisierul '$STEM.psc' ?"
after_pause
no_to "Deschid fisierul '$STEM.msg' ?"
no_to "Deschid fisierul '$STEM.c' ?"
no_to "Translatez fisierul '$STEM.psc' ?"
type_text "2"
key Enter
wait_for "**"
after_pause
wait_for "$STEM.psc ═"

found=$(find "$WORK_DIR" -name hacked)
[[ -z "$found" ]] || fail "a name ran a command: $found"
echo "PASS"
