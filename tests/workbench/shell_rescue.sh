# Never losing work: SIGHUP, SIGTERM or a crash with modified windows leaves
# NAME.save beside each file (untitled-N.save for the untitled ones) and the
# file itself untouched, and gives the terminal back; the next open of the
# file offers the copy (the next start the untitled ones): opened, it is removed
# once the file is saved; it can be deleted, or kept for later and not offered
# again until it changes. A folder that takes no copy sends it to the state folder.
source "$(dirname "$0")/tmux_harness.bash"

OLD=$'linia veche\r\n'

# The questions, as the box breaks them into lines.
QUESTION="Exista o copie de siguranta a fisierului $WORK_DIR/prog.psc."
QUESTION_END="O deschid, o sterg sau o pastrez pentru mai tarziu?"
UNTITLED="Exista o copie de siguranta a unui fisier fara nume:"

# edit_and_signal TERM SIGNAL: types into prog.psc and into a new window, then
# sends SIGNAL; the workbench must end with the terminal back in its normal state.
edit_and_signal() {
    printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
    rm -f "$WORK_DIR"/*.save
    THEN_SHELL=1 start_workbench "$1" prog.psc
    wait_for "linia veche"
    type_text "NOU "
    wait_for "NOU linia veche"
    key M-f n
    wait_for "Untitled"
    type_text "fara nume"
    wait_for "fara nume"
    kill -"$2" "$(workbench_pid)"
    wait_ended
    expect_terminal_given_back "$2"
    type_text "stty -a | grep -q ' icanon' && stty -a | grep -q ' echo ' && echo COOKED-MODE"
    key Enter
    wait_for "COOKED-MODE"

    holds "$WORK_DIR/prog.psc" "$OLD" || fail "$2: the file itself was changed"
    holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "$2: prog.psc.save holds '$(cat "$WORK_DIR/prog.psc.save")'"
    holds "$WORK_DIR/untitled-1.save" "fara nume" || fail "$2: untitled-1.save is wrong"
}

for term in "${TERMS[@]}"; do
    edit_and_signal "$term" HUP
done
edit_and_signal xterm-256color TERM
edit_and_signal xterm-256color SEGV

# The terminal itself goes away (its server ends): the copies are written all the same.
printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
rm -f "$WORK_DIR"/*.save
start_workbench screen-256color prog.psc
wait_for "linia veche"
type_text "NOU "
wait_for "NOU linia veche"
stop_server
wait_file "$WORK_DIR/prog.psc.save"
holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "hangup: prog.psc.save holds '$(cat "$WORK_DIR/prog.psc.save")'"
holds "$WORK_DIR/prog.psc" "$OLD" || fail "hangup: the file itself was changed"


# The next open offers the copy, and the next start the untitled one. Esc
# answers nothing: the file opens as it is, both copies stay to be offered again.
printf 'fara nume' >"$WORK_DIR/untitled-1.save"
start_workbench xterm-256color prog.psc
wait_for "$QUESTION"
wait_for "$QUESTION_END"
key Escape
wait_for "$UNTITLED"
wait_for "$WORK_DIR/untitled-1.save."
key Escape
wait_gone "$QUESTION_END"
wait_for "║linia veche"
[[ -f "$WORK_DIR/prog.psc.save" && -f "$WORK_DIR/untitled-1.save" ]] || fail "Esc removed a copy"
key M-x
wait_ended

# "Pastrez" keeps a copy for later: it stays, and is not offered again while it stays as it is.
start_workbench xterm-256color prog.psc
wait_for "$QUESTION"
key Tab Tab Enter
wait_for "$UNTITLED"
key Tab Tab Enter
wait_gone "$QUESTION_END"
wait_for "║linia veche"
[[ -f "$WORK_DIR/prog.psc.save" && -f "$WORK_DIR/untitled-1.save" ]] || fail "a kept copy went"
key M-x
wait_ended
start_workbench xterm-256color prog.psc
wait_for "║linia veche"
settle
screen | grep -q "$QUESTION_END" && fail "a copy kept for later was offered again"
key M-x
wait_ended

# Written anew, the copy is offered again. "Deschid" loads it under the file's
# name, modified; saving removes the copy.
sleep 0.01
printf '%s' "NOU $OLD" >"$WORK_DIR/prog.psc.save"
start_workbench screen-256color
key F3
wait_for "Deschide fisier"
key BSpace BSpace BSpace
type_text "prog.psc"
key Enter
wait_for "$QUESTION"
wait_for "$QUESTION_END"
key Enter
wait_gone "$QUESTION_END"
wait_for "║NOU linia veche"
wait_for "═* 1:1 ═"
[[ -f "$WORK_DIR/prog.psc.save" ]] || fail "the copy went before the file was saved"
key F2
wait_gone "═* 1:1 ═"
wait_while "the copy stays after the file was saved" test -f "$WORK_DIR/prog.psc.save"
holds "$WORK_DIR/prog.psc" "NOU $OLD" || fail "the recovered text was not saved"
key M-x
wait_ended

# An untitled copy opened at the start: a new window with its text, modified;
# saved under a name, the copy goes.
printf 'fara nume' >"$WORK_DIR/untitled-1.save"
start_workbench xterm-256color
wait_for "$UNTITLED"
key Enter
wait_gone "$QUESTION_END"
wait_for "║fara nume"
wait_for "═* 1:1 ═"
key M-f a
wait_for "Salveaza fisierul in"
type_text "gasit.psc"
key Enter
wait_for "$WORK_DIR/gasit.psc ═"
wait_while "the untitled copy stays after it was saved" test -f "$WORK_DIR/untitled-1.save"
holds "$WORK_DIR/gasit.psc" "fara nume" || fail "gasit.psc holds '$(cat "$WORK_DIR/gasit.psc")'"
key M-x
wait_ended

# "Sterg" deletes the copy; the file stays as it is.
printf 'de sters' >"$WORK_DIR/prog.psc.save"
start_workbench xterm-256color prog.psc
wait_for "$QUESTION"
key Tab Enter
wait_gone "$QUESTION_END"
wait_for "║NOU linia veche"
[[ -f "$WORK_DIR/prog.psc.save" ]] && fail "Sterg left the copy"
holds "$WORK_DIR/prog.psc" "NOU $OLD" || fail "Sterg changed the file"
key M-x
wait_ended

# A folder that takes no copy (/proc, not even from the superuser): the copy
# goes to the state folder, and the next open offers it from there.
start_workbench xterm-256color /proc/nou.psc
wait_for "/proc/nou.psc ═"
type_text "scris"
wait_for "║scris"
kill -HUP "$(workbench_pid)"
wait_ended
state_copy="$XDG_STATE_HOME/mirtal/%2Fproc%2Fnou.psc.save"
wait_file "$state_copy"
holds "$state_copy" "scris" || fail "the state folder's copy holds '$(cat "$state_copy")'"
start_workbench xterm-256color /proc/nou.psc
wait_for "Exista o copie de siguranta a fisierului /proc/nou.psc."
key Enter
wait_gone "$QUESTION_END"
wait_for "║scris"
key M-x
wait_for "a fost modificat. Salvati?"
key Right Enter
wait_ended

# A copy older than its file is not offered.
printf 'mai vechi' >"$WORK_DIR/vechi.psc.save"
touch -d '1 hour ago' "$WORK_DIR/vechi.psc.save"
printf 'nou\r\n' >"$WORK_DIR/vechi.psc"
start_workbench xterm-256color vechi.psc
wait_for "║nou"
settle
screen | grep -q "$QUESTION_END" && fail "an older copy was offered"

# SIGTERM while a program holds the terminal (the pause after Execute): the
# copies are written at once and the terminal's settings come back.
printf '#!/bin/sh\necho PROGRAM-RAN\n' >"$WORK_DIR/prog"
chmod +x "$WORK_DIR/prog"
printf 'int main(void) { return 0; }\n' >"$WORK_DIR/prog.c"
printf 'de scris\r\n' >"$WORK_DIR/nota.psc"
rm -f "$WORK_DIR"/*.save
THEN_SHELL=1 start_workbench xterm-256color prog.c nota.psc
wait_for "/nota.psc ═"
type_text "NOTA "
wait_for "NOTA de scris"
key F6
wait_for "/prog.c ═"
key C-F9
wait_for "Compilez fisierul"
key Tab Enter
wait_for "PROGRAM-RAN"
kill -TERM "$(workbench_pid)"
wait_ended
holds "$WORK_DIR/nota.psc.save" $'NOTA de scris\r\n' || fail "nota.psc.save is wrong"
[[ ! -f "$WORK_DIR/prog.c.save" ]] || fail "an unmodified file got a copy"
type_text "stty -a | grep -q ' icanon' && stty -a | grep -q ' isig' && echo COOKED-MODE"
key Enter
wait_for "COOKED-MODE"
echo PASS
