# The mouse in the editor window (SGR mouse reports typed into the pane): a
# click places the cursor, a drag and a Shift+click select, the wheel and the
# scroll bar scroll.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

# mouse BUTTON COLUMN ROW PRESS|RELEASE: one SGR report (1-based screen cells).
mouse() {
    local end=M
    [[ $4 == release ]] && end=m
    type_text $'\e'"[<$1;$2;$3$end"
    sleep 0.05
}

click() {
    mouse 0 "$1" "$2" press
    mouse 0 "$1" "$2" release
}

for term in xterm-256color screen-256color; do
    file="$WORK_DIR/mouse-$term.txt"
    for ((i = 1; i <= 100; ++i)); do printf 'rand %d\n' "$i"; done >"$file"
    start_workbench "$term" "$file"
    wait_for "mouse-$term.txt"
    wait_for_line 3 "rand 1"

    # Rows 3.. show lines 1..; column 2 is the first text column.
    click 5 5
    wait_for_position 3:4

    # A drag from line 2, column 1 to line 4, column 3 selects; Ctrl+Ins copies it.
    mouse 0 2 4 press
    mouse 32 3 5 press
    mouse 32 4 6 press
    mouse 0 4 6 release
    wait_for_position 4:3
    key C-IC C-Home S-IC
    wait_for_line 3 "rand 2"
    wait_for_line 4 "rand 3"
    wait_for_line 5 "rarand 1"

    # The wheel scrolls the view and leaves the cursor where it is.
    mouse 65 20 10 press
    mouse 65 20 10 press
    wait_for_line 3 "rand 5"
    wait_for_position 3:3

    # The scroll bar's down arrow scrolls one line.
    click 80 23
    wait_for_line 3 "rand 6"

    # Shift+click extends the selection from the cursor; Ctrl+Del clears it.
    click 2 3
    wait_for_position 8:1
    mouse 4 4 4 press
    mouse 4 4 4 release
    wait_for_position 9:3
    key C-DC
    wait_for_line 3 "nd 7"
done
echo PASS
