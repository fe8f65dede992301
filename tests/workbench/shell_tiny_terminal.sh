# A terminal too small for the menu bar, the desktop and the status line
# (one line high, down to 1x1) leaves the workbench idle, not spinning; it
# still ends with its copies on a signal, and draws itself whole again when
# the terminal grows back. The same holds when it starts that small.
source "$(dirname "$0")/tmux_harness.bash"

OLD=$'linia veche\r\n'

# cpu_ticks PID: the processor time the process used so far, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# idle PID WHAT: over two seconds the process uses less than a quarter of a
# processor (a loop that never ends uses all of one).
idle() {
    local hz before after
    hz=$(getconf CLK_TCK)
    before=$(cpu_ticks "$1")
    sleep 2
    after=$(cpu_ticks "$1")
    ((after - before < hz / 2)) || fail "$2: the workbench spins ($((after - before)) ticks in 2 s)"
}


check_tiny() {
    printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
    rm -f "$WORK_DIR"/*.save
    THEN_SHELL=1 start_workbench "$1" prog.psc
    wait_for "linia veche"
    type_text "NOU "
    wait_for "NOU linia veche"
    local pid size
    pid=$(workbench_pid)
    for size in "80 1" "1 1" "2 1" "30 2" "80 1"; do
        resize $size
        idle "$pid" "$1 at $size"
        resize 80 25
        wait_for "F10 Menu"
        wait_for "NOU linia veche"
        wait_for "/prog.psc ═"
    done
    # One line high, a signal still writes the copy and gives the terminal back.
    resize 80 1
    idle "$pid" "$1 at 80 1"
    kill -TERM "$pid"
    resize 80 25
    wait_for "workbench ended 143"
    holds "$WORK_DIR/prog.psc.save" "NOU $OLD" || fail "$1: no copy written one line high"
    [[ $(pane_flag alternate_on) == 0 ]] || fail "$1: still on the alternate screen"
}

for term in "${TERMS[@]}"; do check_tiny "$term"; done

# Started one line high: idle, and the whole workbench appears once the terminal grows.
printf '%s' "$OLD" >"$WORK_DIR/prog.psc"
rm -f "$WORK_DIR"/*.save
WINDOW_SIZE=80x1 start_workbench xterm-256color prog.psc
pid=$(workbench_pid)
idle "$pid" "started one line high"
resize 80 25
wait_for "Fisiere  Edit"
wait_for "linia veche"
key M-x
wait_for "workbench ended 0"
echo PASS
