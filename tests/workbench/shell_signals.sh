# Every signal that ends a program ends the workbench the way a hang-up does:
# copies of the modified windows beside their files, the terminal back in its
# normal state (normal screen, cooked mode, cursor shown, mouse off) and the
# end reported as that signal, never as an abort, also when the event loop is
# stuck. A stop from outside gives
# the terminal back until the workbench is continued; a file too big for the
# size limit is a write error, not the end.
source "$(dirname "$0")/tmux_harness.bash"

OLD=$'linia veche\r\n'

# is_stopped PID: the process PID is stopped now.
is_stopped() { [[ $(ps -o stat= -p "$1") == T* ]]; }

# terminal_given_back WHAT: the pane's terminal is in its normal state.
terminal_given_back() {
    expect_terminal_given_back "$1"
    type_text "stty -a | grep -q ' icanon' && stty -a | grep -q ' echo ' && echo COOKED-MODE"
    key Enter
    wait_for "COOKED-MODE"
}

# modified_workbench: prog.psc open and changed, as the start of each case.
modified_workbench() {
    printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
    rm -f "$WORK_DIR"/*.save
    THEN_SHELL=1 start_workbench "${1:-xterm-256color}" prog.psc
    wait_for "linia veche"
    type_text "NOU "
    wait_for "NOU linia veche"
}

# ends_by SIGNAL: sent from outside, the signal ends the workbench with its copy written.
ends_by() {
    local signal=$1 term=${2:-xterm-256color}
    modified_workbench "$term"
    kill -"$signal" "$(workbench_pid)"
    wait_for "workbench ended $((128 + $(kill -l "$signal")))"
    terminal_given_back "$signal"
    holds "$WORK_DIR/prog.psc" "$OLD" || fail "$signal: the file itself was changed"
    holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "$signal: no copy of the modified window"
}

for signal in INT QUIT USR1 USR2 ALRM PIPE XCPU PWR; do ends_by "$signal"; done
ends_by INT screen-256color

# A stop from outside: the normal screen and a cooked terminal while stopped;
# continued, the workbench takes the screen again, draws it whole and goes on.
modified_workbench screen-256color
pid=$(workbench_pid)
kill -TSTP "$pid"
wait_until "SIGTSTP did not stop the workbench" is_stopped "$pid"
[[ $(pane_flag alternate_on) == 0 ]] || fail "stopped: still on the alternate screen"
[[ $(pane_flag cursor_flag) == 1 ]] || fail "stopped: the cursor stays hidden"
[[ $(stty -a <"$(tmux -L "$SOCKET" display-message -p '#{pane_tty}')") == *" icanon "* ]] ||
    fail "stopped: the terminal is not in cooked mode"
kill -CONT "$pid"
wait_for "F10 Menu"
wait_for "NOU linia veche"
[[ $(pane_flag alternate_on) == 1 ]] || fail "continued: not on the alternate screen"
[[ $(stty -a <"$(tmux -L "$SOCKET" display-message -p '#{pane_tty}')") == *" -icanon "* ]] ||
    fail "continued: the terminal is not raw again"
type_text "mai "
wait_for "NOU mai linia veche"
key M-x
wait_for "a fost modificat"
key n
wait_for "workbench ended 0"

# A file too big for the size limit: the save fails with a message, the
# workbench stays and its window keeps the text.
printf 'scurt\r\n' >"$WORK_DIR/mare.txt"
printf '#!/bin/sh\nulimit -f 1\nexec %q "$@"\n' "$WORKBENCH" >"$WORK_DIR/limited"
chmod +x "$WORK_DIR/limited"
WORKBENCH=$WORK_DIR/limited start_workbench xterm-256color mare.txt
wait_for "scurt"
tmux -L "$SOCKET" send-keys -l "$(head -c 3000 /dev/zero | tr '\0' 'a')"
wait_for "aaaaaaaaaa"
key F2
wait_for "Eroare la scrierea fisierului"
key Enter
wait_gone "Eroare la scrierea fisierului"
screen | grep -q "workbench ended" && fail "the too big file ended the workbench"
holds "$WORK_DIR/mare.txt" $'scurt\r\n' || fail "the failed save changed the file"
key M-x
wait_for "a fost modificat"
key n
wait_for "workbench ended 0"

# The terminal goes away and the hang-up arrives: the copy is written and the
# workbench ends by SIGHUP, not by an abort (the wrapper keeps its status).
printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
rm -f "$WORK_DIR"/*.save "$WORK_DIR/status"
cat >"$WORK_DIR/wrapper" <<EOF
#!/bin/sh
trap '' HUP
$(printf '%q' "$WORKBENCH") "\$@" 2>"$WORK_DIR/errors"
echo \$? >"$WORK_DIR/status"
EOF
chmod +x "$WORK_DIR/wrapper"
WORKBENCH=$WORK_DIR/wrapper start_workbench xterm-256color prog.psc
wait_for "linia veche"
type_text "NOU "
wait_for "NOU linia veche"
tmux -L "$SOCKET" kill-server
wait_file "$WORK_DIR/status"
[[ $(cat "$WORK_DIR/status") == 129 ]] || fail "the hang-up ended with status $(cat "$WORK_DIR/status"): $(cat "$WORK_DIR/errors")"
# The shell's own report of the signal is all there is.
[[ "$(grep -v '^Hangup$' "$WORK_DIR/errors")" == "" ]] || fail "the hang-up wrote: $(cat "$WORK_DIR/errors")"
holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "hang-up: no copy of the modified window"

# The terminal goes away and no hang-up comes (the shell that would pass it on
# ignores it): the end of the terminal's input counts as the hang-up.
printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
rm -f "$WORK_DIR"/*.save "$WORK_DIR/status"
stop_server
SOCKET="wb-signals-eof-$$"
tmux -L "$SOCKET" -f /dev/null new-session -d -x 80 -y 25 -e TERM=screen-256color -e LC_ALL=C.UTF-8 \
    "cd $(printf '%q' "$WORK_DIR") && trap '' HUP; $(printf '%q' "$WORKBENCH") prog.psc; echo \$? >status"
wait_for "linia veche"
type_text "NOU "
wait_for "NOU linia veche"
pid=$(workbench_pid)
tmux -L "$SOCKET" kill-server
for _ in $(seq 1 $((TIMEOUT * 10))); do
    [[ -e "$WORK_DIR/status" ]] && break
    sleep 0.1
done
if [[ ! -e "$WORK_DIR/status" ]]; then
    kill -KILL "$pid"
    fail "the workbench did not end at the end of its input"
fi
[[ $(cat "$WORK_DIR/status") == 129 ]] || fail "the end of input ended with status $(cat "$WORK_DIR/status")"
holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "end of input: no copy of the modified window"
# The event loop stuck (writing a whole screen to a terminal that stopped
# reading): a signal still writes the copy, the handler itself once the loop
# does not come to it.
# No run of one character: a terminal that repeats characters (xterm's REP) would
# take the screen in a few bytes.
python3 -c "import sys; sys.stdout.write(('abcdefghij' * 39 + '\r\n') * 200)" >"$WORK_DIR/mare.psc"
rm -f "$WORK_DIR"/*.save
WINDOW_SIZE=400x200 start_workbench xterm-256color mare.psc
wait_for "abcdefghijabcdefghij"
type_text "y"
wait_for "yabcdefghijabcdefghij"
pid=$(workbench_pid)
server=$(tmux -L "$SOCKET" display-message -p '#{pid}')
# stuck_fail TEXT: lets the terminal read again before failing.
stuck_fail() {
    kill -CONT "$server"
    fail "$1"
}
kill -STOP "$server"
kill -TSTP "$pid"
for _ in $(seq 1 $((TIMEOUT * 10))); do
    [[ $(ps -o stat= -p "$pid") == T* ]] && break
    sleep 0.1
done
# Continued, the workbench draws its whole screen again and blocks writing it
# (seen in the system call it waits in, where the system lets a test read it).
kill -CONT "$pid"
if [[ -r "/proc/$pid/syscall" ]] && cut -d' ' -f1 "/proc/$pid/syscall" >/dev/null 2>&1; then
    for _ in $(seq 1 $((TIMEOUT * 10))); do
        [[ $(cut -d' ' -f1 "/proc/$pid/syscall") == 1 ]] && break
        sleep 0.1
    done
    [[ $(cut -d' ' -f1 "/proc/$pid/syscall") == 1 ]] || stuck_fail "the workbench did not block writing to the stopped terminal"
else
    sleep 2
fi
kill -TERM "$pid"
for _ in $(seq 1 $((TIMEOUT * 10))); do
    [[ -e "$WORK_DIR/mare.psc.save" ]] && break
    sleep 0.1
done
[[ -e "$WORK_DIR/mare.psc.save" ]] || stuck_fail "a stuck event loop wrote no copy"
kill -CONT "$server"
wait_for "workbench ended 143"
[[ "$(head -c 4 "$WORK_DIR/mare.psc.save")" == yabc ]] || fail "the stuck loop's copy is wrong"
cmp -s <(tail -c +2 "$WORK_DIR/mare.psc.save") "$WORK_DIR/mare.psc" || fail "the stuck loop's copy is not the text"
echo PASS
