# Names on the command line open as files, also those that begin with "-";
# only the screen library's exact options reach it; --help prints the
# workbench's own usage in Romanian and starts nothing.
source "$(dirname "$0")/tmux_harness.bash"

usage=$("$WORKBENCH" --help </dev/null) || fail "--help did not end with status 0"
[[ "$usage" == "Folosire: workbench [OPTIUNI] [FISIER...]"* ]] || fail "--help printed: $usage"
[[ "$usage" == *"--no-mouse"* && "$usage" != *"Generic options"* ]] || fail "--help is not the workbench's: $usage"

for term in "${TERMS[@]}"; do
    printf 'ca optiune\r\n' >"$WORK_DIR/-h"
    printf 'jurnal\r\n' >"$WORK_DIR/prog.psc"
    # -h opens the file; --log-file is no option here, so prog.psc stays as it is.
    start_workbench "$term" -h --no-mouse --log-file prog.psc
    wait_for "/prog.psc ═"
    wait_for "║jurnal"
    [[ $(pane_flag mouse_any_flag) == 0 ]] || fail "--no-mouse did not reach the screen library"
    key F6
    wait_for "/-h ═"
    wait_for "║ca optiune"
    key F6
    wait_for "/--log-file ═"
    key M-x
    wait_for "workbench ended 0"
    [[ "$(cat "$WORK_DIR/prog.psc")" == $'jurnal\r' ]] || fail "prog.psc was written over"
    [[ -e "$WORK_DIR/--log-file" ]] && fail "an empty window's name was written"
    # -- : every later word a file, --help too.
    start_workbench "$term" -- --help
    wait_for "/--help ═"
    key M-x
    wait_for "workbench ended 0"
done
echo PASS
