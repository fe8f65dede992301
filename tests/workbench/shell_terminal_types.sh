# Inside tmux the terminal types that name no colour count, TERM=screen (tmux's
# own default) and TERM=xterm, draw as their 256-colour forms do, and the
# programs the workbench starts see the terminal type and the colour
# announcement (COLORTERM) that the workbench was given.
source "$(dirname "$0")/tmux_harness.bash"
# What the user's environment says about colours stays out of the test.
unset COLORTERM

# colours_under TERM: the text and the colours of every screen row, with a
# pseudocode file open.
colours_under() {
    start_workbench "$1" culori.psc
    wait_for "/culori.psc ═"
    settle
    local row
    for ((row = 1; row <= 25; ++row)); do
        read_colours "$row"
        printf '%s\n%s\n%s\n' "$ROW_TEXT" "${ROW_FG[*]}" "${ROW_BG[*]}"
    done
    key M-x
    wait_ended
}

printf '%s\r\n' '*) comentariu' 'int n' 'start' 'daca n egal 1 atunci scrie "unu"' 'stop' >"$WORK_DIR/culori.psc"
for pair in screen:screen-256color xterm:xterm-256color; do
    plain=${pair%%:*} full=${pair#*:}
    [[ "$(colours_under "$plain")" == "$(colours_under "$full")" ]] ||
        fail "the colours under TERM=$plain differ from those under TERM=$full"
done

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
