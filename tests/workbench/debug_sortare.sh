# A student's walk through examples/sortare.psc with the debugger: a breakpoint
# on the call (Ctrl+F8), F7 to start, the input typed in the output window,
# watches on v[0..5] and i, F7 into the routine where its local t shows "?"
# until it is assigned, F8 through it, the program's own output at the end; then
# a broken version whose loop reads past the array stops with the Romanian
# message on the right line.
source "$(dirname "$0")/tmux_harness.bash"

source "$(dirname "$0")/debug_rows.bash"

# add_watch EXPRESSION: Ctrl+F7 and the expression typed in its dialog.
add_watch() {
    key C-F7
    wait_for "Expresia"
    type_text "$1"
    key Enter
    wait_gone "Expresia"
}

W=$WORK_DIR
cp "$MIRTAL_SOURCE_DIR/examples/sortare.psc" "$W/sortare.psc"
start_workbench xterm-256color sortare.psc
wait_for "$W/sortare.psc"

# The breakpoint on line 18, sorteaza(v, n).
for _ in $(seq 2 18); do KEY_PAUSE=0.03 key Down; done
wait_for " 18:1 "
key C-F8
key C-PageUp
wait_for " 1:1 "

# F7 starts the session on the main program's first line, citeste n.
key F7
wait_for "Iesirea programului"
wait_for " 16:1 "
add_watch "v[0..5]"
add_watch "i"
wait_for "v[0..5] = {0, 0, 0, 0, 0, 0}"
wait_for "i = 0"

# citeste n waits for the student: the output window takes the typing.
key F8
wait_typing_window
type_text "6"
key Enter
wait_for " 17:1 "
# The numbers go in while the loop reads them; Ctrl+F9 runs on to the breakpoint.
key C-F9
wait_typing_window
type_text "5 -2 9 0 3 3"
key Enter
wait_for " 18:1 "
wait_for "v[0..5] = {5, -2, 9, 0, 3, 3}"
wait_for "i = 6"

# F7 goes into sorteaza, past its declarations, to its first statement.
key F7
wait_for " 5:1 "
add_watch "t"
wait_for "t = ?"
for line in 6 7 8; do
    key F8
    wait_for " $line:1 "
done
key F8
wait_for " 9:1 "
wait_for "t = 5"
key F8
wait_for " 10:1 "
key F8
wait_for " 6:1 "
wait_for "v[0..5] = {-2, 5, 9, 0, 3, 3}"

# Ctrl+F2 ends the session; a second run goes to the end with Ctrl+F9.
key C-F2
wait_for "Programul s-a terminat."
key Enter
wait_gone "Programul s-a terminat."
key F7
wait_for " 16:1 "
key C-F9
wait_typing_window
type_text "6 5 -2 9 0 3 3"
key Enter
wait_for " 18:1 "
key C-F9
wait_for "Programul s-a terminat."
wait_for "-2 0 3 3 5 9"
key Enter
wait_gone "Programul s-a terminat."

# The broken version: v holds 6 numbers and the inner loop reads a[m], one past them.
sed -e 's/^int v\[100\]/int v[6]/' -e 's/pentru q = p + 1 pana la m - 1 executa/pentru q = p + 1 pana la m executa/' \
    "$MIRTAL_SOURCE_DIR/examples/sortare.psc" >"$W/strica.psc"
key Escape
start_workbench xterm-256color strica.psc
wait_for "$W/strica.psc"
key F7
wait_for " 16:1 "
key C-F9
wait_typing_window
type_text "6 5 -2 9 0 3 3"
key Enter
wait_for "Linia 7: Eroare la executie - indice in afara tabloului"
key Enter
wait_gone "Linia 7: Eroare la executie"
wait_for " 7:1 "
echo "debug_sortare: ok"
