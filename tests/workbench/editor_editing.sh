# Typing, moving, selecting with Shift, copy, cut, paste, undo and saving with F2
# in the workbench's editor window, on a pseudocode file (saved with CR LF), under
# both terminal descriptions tmux may announce.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

for term in xterm-256color screen-256color; do
    file="$WORK_DIR/prog-$term.psc"
    printf 'start\r\nscrie x\r\nstop\r\n' >"$file"
    start_workbench "$term" "$file"
    wait_for "prog-$term.psc"
    wait_for_line 3 "start"

    # Typing at the end of a line.
    key Down End
    wait_for_position 2:8
    type_text " + 1"
    wait_for_line 4 "scrie x + 1"
    wait_for_position 2:12

    # Shift+Right selects, Ctrl+Ins copies, Shift+Ins pastes.
    key Home S-Right S-Right S-Right S-Right S-Right C-IC Down Home S-IC
    wait_for_line 5 "scriestop"
    wait_for_position 3:6

    # Undo (Edit menu, first item) takes the paste back.
    key M-e a
    wait_for_line 5 "stop"
    wait_for_position 3:1

    # Enter keeps the indentation of the line above.
    key End Enter
    type_text "  y"
    key Enter
    type_text "z"
    wait_for_line 7 "  z"
    wait_for_position 5:4

    # Shift+Home selects back to the line start, Shift+Del cuts, Backspace joins the lines.
    key S-Home S-DC
    wait_for_position 5:1
    key BSpace
    wait_for_position 4:4
    key C-Home S-IC
    wait_for_line 3 "  zstart"
    wait_for_position 1:4
    wait_for "*"

    key F2
    wait_for_bytes "$file" '  zstart\r\nscrie x + 1\r\nstop\r\n  y\r\n'
    wait_for_bytes "$file.bak" 'start\r\nscrie x\r\nstop\r\n'
done
echo PASS
