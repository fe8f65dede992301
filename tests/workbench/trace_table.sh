# Depanare > Tabel de urmarire: the dialog takes the input, urmarire runs beside
# the workbench, and its table opens in a window PROG.urm; Enter on a row brings
# up the pseudocode window on that row's line. Esc in the dialog traces nothing.
source "$(dirname "$0")/tmux_harness.bash"

for term in xterm-256color screen-256color; do
    name="cmmdc-$term"
    cp "$MIRTAL_SOURCE_DIR/examples/cmmdc.psc" "$WORK_DIR/$name.psc"
    rm -f "$WORK_DIR/$name.urm"
    start_workbench "$term" "$WORK_DIR/$name.psc"
    wait_for "$name.psc ═"

    # Esc in the dialog: no table.
    key M-d
    wait_for "Tabel de urmarire..."
    key t
    wait_for "Intrarea (ce citeste programul)"
    key Escape
    wait_gone "Intrarea (ce citeste programul)"
    [[ ! -e "$WORK_DIR/$name.urm" ]] || fail "a cancelled dialog traced the program"

    # The exam's "se citesc 12 18": the table in its window, ending with the result.
    key M-d
    wait_for "Tabel de urmarire..."
    key t
    wait_for "Nr. maxim de pasi"
    type_text "12 18"
    key Enter
    wait_for "$name.urm ═"
    wait_for "| cmmdc=6"
    wait_for "pas | linia | instructiunea"
    cmp -s <(MIRTAL_BINARY_DIR=$MIRTAL_BINARY_DIR "$MIRTAL_BINARY_DIR/trace/urmarire" "$WORK_DIR/$name.psc" \
        --intrare "12 18") "$WORK_DIR/$name.urm" || fail "the window's table is not urmarire's"

    # Enter on row 15 (source line 10, the scrie): the pseudocode window, line 10.
    key C-Home
    for _ in $(seq 1 16); do key Down; done
    wait_for_position 17:1
    key Enter
    wait_for "$name.psc ═"
    wait_for_position 10:1
done

# A loop that never ends: the box counts the rows as they come, and Esc stops it
# before any table is written.
printf 'int k\r\nstart\r\n\tk = 0\r\n\tcat timp k >= 0 executa k = k + 1\r\nstop\r\n' > "$WORK_DIR/bucla.psc"
start_workbench xterm-256color "$WORK_DIR/bucla.psc"
wait_for "bucla.psc ═"
key M-d
wait_for "Tabel de urmarire..."
key t
wait_for "Nr. maxim de pasi"
key M-p
type_text "100000"
key Enter
wait_for "Esc opreste urmarirea"
wait_until "the box never counted a row" screen_matches "Pasi urmariti: [1-9]"
key Escape
wait_gone "Esc opreste urmarirea"
[[ ! -e "$WORK_DIR/bucla.urm" ]] || fail "a stopped trace left a table"
# Only this workbench's own trace counts: another test run may be tracing a bucla.psc too.
workbench=$(workbench_pid) || fail "the workbench ended with the trace"
pgrep -P "$workbench" -f "urmarire bucla.psc" >/dev/null && fail "urmarire goes on after Esc"
echo "trace table: ok"
