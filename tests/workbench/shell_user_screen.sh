# Alt+F5 (or Esc then F5) shows the screen the programs wrote on: the output
# of the last program run by Execute or typed in the DOS shell stays there, and
# any key brings the workbench back exactly as it was.
source "$(dirname "$0")/tmux_harness.bash"

PAUSE_TEXT="Apasati o tasta pentru a continua..."

# user_screen_shows TEXT KEY...: the keys show the programs' screen with TEXT
# on it, in the terminal's normal state; a key returns to the same workbench screen.
user_screen_shows() {
    local text=$1
    shift
    settle
    local before
    before=$(screen)
    key "$@"
    wait_for "$text"
    [[ $(pane_flag alternate_on) == 0 ]] || fail "the programs' screen is not the normal screen"
    screen | grep -q "F10 Menu" && fail "the workbench is still on the screen"
    key x
    wait_for "F10 Menu"
    settle
    [[ "$(screen)" == "$before" ]] || fail "the workbench's screen differs after the programs' screen"
}

check_user_screen() {
    printf '#!/bin/sh\necho "PROGRAM-OUTPUT %s"\n' "$1" >"$WORK_DIR/prog"
    chmod +x "$WORK_DIR/prog"
    printf 'int main(void) { return 0; }\n' >"$WORK_DIR/prog.c"
    start_workbench "$1" prog.c
    wait_for "int main"

    # Execute without compiling runs the program; the pause keeps its output.
    key C-F9
    wait_for "Compilez fisierul"
    key Tab Enter
    wait_for "PROGRAM-OUTPUT"
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "F10 Menu"

    user_screen_shows "PROGRAM-OUTPUT $1" M-F5
    # The key that returns is not typed into the editor; Esc then F5 is Alt+F5.
    user_screen_shows "PROGRAM-OUTPUT $1" Escape F5

    # The DOS shell's output is the last one then.
    key M-f o
    wait_for "Comanda ptr revenire ... exit"
    type_text "echo SHELL-OUTPUT; exit"
    key Enter
    wait_for "F10 Menu"
    user_screen_shows "SHELL-OUTPUT" M-F5

    wait_for "║int main"
    key M-x
    wait_ended
}

for term in "${TERMS[@]}"; do check_user_screen "$term"; done
echo PASS
