# The debugger's marks in the pseudocode window: Ctrl+F8 paints a breakpoint's
# line red at once, and once gdb has placed it the mark stands where gdb put it
# (a line without code moves down); the line where the program stopped is a cyan
# bar, the window scrolls it a third of the way down when it is out of view,
# and the bar goes when the session ends while the breakpoints stay.
source "$(dirname "$0")/tmux_harness.bash"
source "$(dirname "$0")/debug_rows.bash"

W=$WORK_DIR
{
    printf 'int i, s\r\nstart\r\n\ts = 0\r\n\tpentru i = 1 pana la 3 executa\r\n\t\ts = s + i\r\n\t@\r\n'
    for _ in $(seq 7 46); do printf '\ts = s + 1\r\n'; done
    printf '\tscrie s\r\nstop\r\n'
} >"$W/lungime.psc"
start_workbench xterm-256color lungime.psc
wait_for "$W/lungime.psc"

# Line 1 is on screen row 3. Line 6 (the loop's end, no code of its own) and line 26.
KEY_PAUSE=0.05 key Down Down Down Down Down
wait_for " 6:1 "
key C-F8
wait_row 8 breakpoint
wait_row 9 plain
for _ in $(seq 7 26); do KEY_PAUSE=0.02 key Down; done
wait_for " 26:1 "
key C-F8
wait_row "$(cursor_row)" breakpoint
key C-PageUp
wait_for " 1:1 "
wait_row 8 breakpoint

# The session stops on line 3 (row 5); gdb places the breakpoint of line 6 on line 7.
key F7
wait_for "Iesirea programului"
wait_for " 3:1 "
wait_row 5 bar
wait_row 9 breakpoint
wait_row 8 plain

# Ctrl+F9 reaches line 7: the bar over a breakpoint keeps the bar's background.
key C-F9
wait_for " 7:1 "
wait_row 9 bar
read_colours 9
[[ ${ROW_FG[10]} == 91 ]] || fail "the bar on a breakpoint's line is not drawn in light red (${ROW_FG[10]})"
wait_row 5 plain

# The next stop is out of view: the window scrolls the bar on line 26 a third
# of the way down, the lines around it in view (the view runs from row 3 to
# the row above the window's bottom edge).
key C-F9
wait_for " 26:1 "
row=$(cursor_row)
wait_row "$row" bar
[[ $(screen | sed -n "${row}p") == *"s = s + 1"* ]] || fail "row $row does not show line 26"
edge=$(screen | grep -n '^╚' | head -1 | cut -d: -f1)
((row - 3 == (edge - 3) / 3)) || fail "the bar on row $row is not a third of the way down rows 3 to $((edge - 1))"
# A stop in view moves the bar, not the text.
key F8
wait_for " 27:1 "
wait_row "$((row + 1))" bar
wait_row "$row" breakpoint
row=$((row + 1))

# A stop out of view near the end of the text shows the text's last line on the
# window's last row: line 47 of 49 stands two rows above it.
key C-End
wait_for " 49:1 "
key Up Up
wait_for " 47:1 "
key C-F8
wait_row "$(cursor_row)" breakpoint
key C-Home
wait_for " 1:1 "
key C-F9
wait_for " 47:1 "
row=$(cursor_row)
wait_row "$row" bar
((row == edge - 3)) || fail "the bar on line 47 is on row $row, not two rows above the window's last one ($((edge - 1)))"

# The end of the session takes the bar away; the breakpoints stay.
key C-F2
wait_for "Programul s-a terminat."
key Enter
wait_gone "Programul s-a terminat."
wait_row "$row" breakpoint
wait_row "$((row - 1))" plain
echo "debug_marks: ok"
