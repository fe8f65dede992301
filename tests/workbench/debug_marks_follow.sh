# Breakpoints follow the text as the student edits it: lines inserted or deleted
# above move the mark with its line, the next session's gdb stops on the line
# where the mark now stands, and deleting the line takes its breakpoint away.
source "$(dirname "$0")/tmux_harness.bash"
source "$(dirname "$0")/debug_rows.bash"

W=$WORK_DIR
printf 'int i, s\r\nstart\r\n\ts = 0\r\n\ts = s + 1\r\n\ts = s + 2\r\n\tscrie s\r\nstop\r\n' >"$W/urma.psc"
start_workbench xterm-256color urma.psc
wait_for "$W/urma.psc"

# Line N stands on screen row N + 2: the breakpoint goes on line 5 ("s = s + 2").
KEY_PAUSE=0.05 key Down Down Down Down
wait_for " 5:1 "
key C-F8
wait_row 7 breakpoint

# Two lines typed above line 3 push it to line 7; one deleted brings it to line 6.
key Up Up
wait_for " 3:1 "
key Enter Enter Up Up
wait_for " 3:1 "
type_text "i = 5"
key Down
wait_for " 4:1 "
type_text "i = 6"
wait_row 9 breakpoint
wait_row 7 plain
key C-y
wait_for_row 7 "s = s \\+ 1"
wait_row 8 breakpoint
wait_row 9 plain

# The next session builds the edited text and its breakpoint stands on line 6.
key F7
wait_for "Iesirea programului"
wait_for " 3:1 "
wait_row 5 bar
wait_row 8 breakpoint
key C-F9
wait_for " 6:1 "
wait_row 8 bar
key C-F2
wait_for "Programul s-a terminat."
key Enter
wait_gone "Programul s-a terminat."
wait_row 8 breakpoint

# Deleting the breakpoint's line takes it away: the line that moves up is plain.
key C-y
wait_for_row 8 "scrie s"
wait_row 8 plain
key F7
wait_for " 3:1 "
key C-F9
wait_for "Programul s-a terminat."
echo "debug_marks_follow: ok"
