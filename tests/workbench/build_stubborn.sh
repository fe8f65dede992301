# A program that ignores Ctrl+C can still be stopped from the keyboard: the
# first Ctrl+C reaches it as usual, a second one, or Ctrl+\, kills it with
# every process it started; the workbench says why it stopped.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
cat >"$W/incapatanat.c" <<'C'
#include <signal.h>
#include <stdio.h>
#include <unistd.h>
int main(void) {
    signal(SIGINT, SIG_IGN);
    signal(SIGQUIT, SIG_IGN);
    pid_t child = fork();
    if (child == 0) for (;;) pause();
    FILE *f = fopen("copil.pid", "w");
    fprintf(f, "%d\n", (int)child);
    fclose(f);
    printf("ignor Ctrl+C\n");
    fflush(stdout);
    for (;;) pause();
}
C

# alive PID: the process runs (a zombie waiting for its reaper does not count).
alive() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# stop_with KEY...: the keys stop the program and its child; the cause is said.
stop_with() {
    local cause=$1
    shift
    key C-F9
    no_to "Compilez fisierul '$W/incapatanat.c' ?"
    wait_for "ignor Ctrl+C"
    wait_file "$W/copil.pid"
    local child
    child=$(cat "$W/copil.pid")
    local k
    for k in "$@"; do key "$k"; done
    wait_for "Programul s-a oprit: $cause"
    wait_for "$PAUSE_TEXT"
    alive "$child" && fail "the program's child still runs"
    rm -f "$W/copil.pid"
    key x
    wait_for "F10 Menu"
}

for term in "${TERMS[@]}"; do
    start_workbench "$term" incapatanat.c
    wait_for "$W/incapatanat.c ═"
    key F9
    after_pause
    expect_program "$W/incapatanat"

    # One Ctrl+C is ignored by the program, which keeps running.
    key C-F9
    no_to "Compilez fisierul '$W/incapatanat.c' ?"
    wait_for "ignor Ctrl+C"
    wait_file "$W/copil.pid"
    child=$(cat "$W/copil.pid")
    key C-c
    settle
    screen | grep -qF "$PAUSE_TEXT" && fail "one Ctrl+C stopped a program that ignores it"
    key C-c
    wait_for "Programul s-a oprit: oprit cu Ctrl+C"
    alive "$child" && fail "the program's child still runs"
    rm -f "$W/copil.pid"
    after_pause

    stop_with 'oprit cu Ctrl+\' 'C-\'
    wait_for "$W/incapatanat.c ═"
    key M-x
    wait_ended
done
echo "PASS"
