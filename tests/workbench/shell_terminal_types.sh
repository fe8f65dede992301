# The programs the workbench starts see the terminal type and the colour
# announcement (COLORTERM) that the workbench was given.
source "$(dirname "$0")/tmux_harness.bash"
# What the user's environment says about colours stays out of the test.
unset COLORTERM

# program_sees TERM TEXT: a program run from the workbench (Execute, without
# compiling) prints TEXT about its environment.
program_sees() {
    start_workbench "$1" mediu.c
    wait_for "int main"
    key C-F9
    wait_for "Compilez fisierul"
    key Tab Enter
    wait_for "Apasati o tasta pentru a continua..."
    screen | grep -qF -- "$2" || fail "under TERM=$1 the program did not print '$2'"
    key x
    wait_for "F10 Menu"
    key M-x
    wait_ended
}

printf '#!/bin/sh\necho "TERM=[$TERM] COLORTERM=[${COLORTERM-none}]"\n' >"$WORK_DIR/mediu"
chmod +x "$WORK_DIR/mediu"
printf 'int main(void) { return 0; }\n' >"$WORK_DIR/mediu.c"
for term in screen xterm screen-256color; do
    program_sees "$term" "TERM=[$term] COLORTERM=[none]"
done
COLORTERM=24bit program_sees screen "TERM=[screen] COLORTERM=[24bit]"
echo PASS
