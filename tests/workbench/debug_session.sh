# The debugger in a real terminal: F7 starts a session on the first line, the
# output window takes the number a citeste waits for, F8 steps, a run-time error
# stops on its line with the Romanian message; Ctrl+F8 and Ctrl+F9 reach a
# breakpoint; the end of the program ends the session; a watch (Ctrl+F7) follows
# its value step by step and Ctrl+F4 evaluates in the pseudocode's words.
source "$(dirname "$0")/tmux_harness.bash"

source "$(dirname "$0")/debug_rows.bash"

W=$WORK_DIR
printf 'int v[5], i, n\r\nstart\r\n\tciteste n\r\n\tpentru i = 0 pana la n executa v[i] = i\r\n\tscrie "gata"\r\nstop\r\n' >"$W/idx.psc"
start_workbench xterm-256color idx.psc
wait_for "$W/idx.psc"

key F7
wait_for "Iesirea programului"
wait_for " 3:1 "
[[ -x "$W/idx.dbg" ]] || fail "F7 did not build the debug version"

# citeste waits: the output window takes the typing, the program goes on to line 4.
key F8
wait_typing_window
type_text "5"
key Enter
wait_for " 4:1 "
# The loop writes v[5]: the run-time error names line 4.
key F8
wait_for "Linia 4: Eroare la executie - indice in afara tabloului"
key Enter
wait_gone "Linia 4: Eroare la executie"
key C-F2
wait_for "Programul s-a terminat."
key Enter
wait_gone "Programul s-a terminat."

# A breakpoint set before the session (Ctrl+F8 on line 5), reached with Ctrl+F9;
# stepping past stop ends the program.
printf 'int v[5], i, n\r\nstart\r\n\tciteste n\r\n\tpentru i = 0 pana la n - 1 executa v[i] = i\r\n\tscrie "gata", v[n - 1]\r\nstop\r\n' >"$W/idx.psc"
key Escape
start_workbench xterm-256color idx.psc
wait_for "$W/idx.psc"
key Down Down Down Down
wait_for " 5:1 "
key C-F8
key Up Up Up Up
wait_for " 1:1 "
key F7
wait_for "Iesirea programului"
wait_for " 3:1 "
key C-F9
wait_typing_window
type_text "3"
key Enter
wait_for " 5:1 "
key F8
wait_for "gata2"
key F8
wait_for "Programul s-a terminat."
key Enter
wait_gone "Programul s-a terminat."

printf 'int i, s\r\nstart\r\n\ts = 0\r\n\tpentru i = 0 pana la 4 executa\r\n\t\ts = s + i\r\n\t@\r\n\tscrie s\r\nstop\r\n' >"$W/suma.psc"
start_workbench xterm-256color suma.psc
wait_for "$W/suma.psc"
key F7
wait_for "Iesirea programului"
wait_for " 3:1 "
key C-F7
wait_for "Expresia"
type_text "s"
key Enter
wait_for "Urmarire"
wait_for "s = 0"
for line in 4 5 4 5 4; do
    key F8
    wait_for " $line:1 "
done
wait_for "s = 1"
key C-F4
wait_for "Expresia"
type_text "i egal 2 sau s diferit 1"
key Enter
wait_for "i egal 2 sau s diferit 1 = 0"
key Enter
wait_gone "i egal 2 sau s diferit 1 = 0"
echo "debug_session: ok"
