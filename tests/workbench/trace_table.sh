# Depanare > Tabel de urmarire: the dialog takes the input, urmarire runs beside
# the workbench, and its table opens in a window PROG.urm; Enter on a row brings
# up the pseudocode window on that row's line. Esc in the dialog traces nothing.
source "$(dirname "$0")/editor_common.bash"

for term in xterm-256color screen-256color; do
    name="cmmdc-$term"
    cp "$MIRTAL_SOURCE_DIR/examples/cmmdc.psc" "$WORKDIR/$name.psc"
    rm -f "$WORKDIR/$name.urm"
    start_workbench "$term" "$WORKDIR/$name.psc"
    wait_for "$name.psc ═"

    # Esc in the dialog: no table.
    keys M-d
    wait_for "Tabel de urmarire..."
    keys t
    wait_for "Intrarea (ce citeste programul)"
    keys Escape
    wait_gone "Intrarea (ce citeste programul)"
    [[ ! -e "$WORKDIR/$name.urm" ]] || fail "a cancelled dialog traced the program"

    # The exam's "se citesc 12 18": the table in its window, ending with the result.
    keys M-d
    wait_for "Tabel de urmarire..."
    keys t
    wait_for "Nr. maxim de pasi"
    type_text "12 18"
    keys Enter
    wait_for "$name.urm ═"
    wait_for "| cmmdc=6"
    wait_for "pas | linia | instructiunea"
    cmp -s <(MIRTAL_BINARY_DIR=$MIRTAL_BINARY_DIR "$MIRTAL_BINARY_DIR/trace/urmarire" "$WORKDIR/$name.psc" \
        --intrare "12 18") "$WORKDIR/$name.urm" || fail "the window's table is not urmarire's"

    # Enter on row 15 (source line 10, the scrie): the pseudocode window, line 10.
    keys C-Home
    for _ in $(seq 1 16); do keys Down; done
    wait_for_position 17:1
    keys Enter
    wait_for "$name.psc ═"
    wait_for_position 10:1
done

# A loop that never ends: the box counts the rows as they come, and Esc stops it
# before any table is written.
printf 'int k\r\nstart\r\n\tk = 0\r\n\tcat timp k >= 0 executa k = k + 1\r\nstop\r\n' > "$WORKDIR/bucla.psc"
start_workbench xterm-256color "$WORKDIR/bucla.psc"
wait_for "bucla.psc ═"
keys M-d
wait_for "Tabel de urmarire..."
keys t
wait_for "Nr. maxim de pasi"
keys M-p
type_text "100000"
keys Enter
wait_for "Esc opreste urmarirea"
deadline=$((SECONDS + TIMEOUT))
until screen | grep -qE "Pasi urmariti: [1-9]"; do
    ((SECONDS < deadline)) || fail "the box never counted a row"
    sleep 0.05
done
keys Escape
wait_gone "Esc opreste urmarirea"
[[ ! -e "$WORKDIR/bucla.urm" ]] || fail "a stopped trace left a table"
pgrep -f "urmarire bucla.psc" >/dev/null && fail "urmarire goes on after Esc"
echo "trace table: ok"
