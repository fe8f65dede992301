# Auto-indent in a pseudocode window: Enter on a line that closes a block puts
# it back where the block's opening line stands, once; other windows keep the
# indentation they were given.
source "$(dirname "$0")/tmux_harness.bash"
KEY_PAUSE=0.05

# type_lines LINE...: types each line and Enter; "\t" at a line's start is a Tab key.
type_lines() {
    local text
    for text in "$@"; do
        while [[ $text == '\t'* ]]; do
            key Tab
            text=${text:2}
        done
        [[ -n $text ]] && type_text "$text"
        key Enter
    done
}

start_workbench xterm-256color prog.psc
wait_for "prog.psc"
wait_for_position 1:1
type_lines "start" '\tk = 0' "repeta" '\tk = k + 1' "daca k > 2 atunci" '\tscrie k' "@" "pana cand k > 5" "stop"
# The closing lines took the indentation of their opening lines.
expect_box 3 2 <<'LINES'
start
        k = 0
        repeta
                k = k + 1
                daca k > 2 atunci
                        scrie k
                @
        pana cand k > 5
stop
LINES
key F2
wait_for_bytes "$WORK_DIR/prog.psc" 'start\r\n\tk = 0\r\n\trepeta\r\n\t\tk = k + 1\r\n\t\tdaca k > 2 atunci\r\n\t\t\tscrie k\r\n\t\t@\r\n\tpana cand k > 5\r\nstop\r\n'

# Enter after a closing line already in place moves it no further.
key Up Up End Enter
type_text "scrie 0"
key F2
wait_for_bytes "$WORK_DIR/prog.psc" 'start\r\n\tk = 0\r\n\trepeta\r\n\t\tk = k + 1\r\n\t\tdaca k > 2 atunci\r\n\t\t\tscrie k\r\n\t\t@\r\n\tpana cand k > 5\r\n\tscrie 0\r\nstop\r\n'

# Ctrl+Z takes back the Enter with the move it made.
key C-End
type_lines "daca k atunci" '\tx' "@"
key C-z
key F2
wait_for_bytes "$WORK_DIR/prog.psc" 'start\r\n\tk = 0\r\n\trepeta\r\n\t\tk = k + 1\r\n\t\tdaca k > 2 atunci\r\n\t\t\tscrie k\r\n\t\t@\r\n\tpana cand k > 5\r\n\tscrie 0\r\nstop\r\ndaca k atunci\r\n\tx\r\n\t@'

# A text window is no pseudocode: its lines stay where they were typed.
key M-f n
wait_for "Untitled"
type_lines "daca a atunci" '\tx = 1' "@"
expect_box 3 2 <<'LINES'
daca a atunci
        x = 1
        @
LINES
echo PASS
