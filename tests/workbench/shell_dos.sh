# "Intrare DOS": the terminal goes back to its normal state for the command
# interpreter and the workbench's screen comes back exactly as it was, also when
# the child leaves colours set and the cursor hidden; keys work afterwards.
source "$(dirname "$0")/tmux_harness.bash"

shell_round_trip() {
    printf 'linia unu\n' >"$WORK_DIR/p.psc"
    start_workbench "$1" p.psc
    wait_for "linia unu"
    settle
    local before colours_before
    before=$(screen)
    colours_before=$(colour_screen)

    key M-f o
    wait_for "Comanda ptr revenire ... exit"
    # The hint stands alone on the cleared screen's first line; the prompt follows it.
    wait_while "no prompt below the hint" line_is 2 ""
    [[ "$(line 1)" == "Comanda ptr revenire ... exit" ]] || fail "the hint does not end its line"
    expect_terminal_given_back "in the shell"
    type_text "stty -a | grep -q ' icanon' && echo COOKED-MODE"
    key Enter
    wait_for "COOKED-MODE"
    type_text "printf '\\033[31;44m\\033[?25l'; exit"
    key Enter

    wait_for "F10 Menu"
    settle
    [[ "$(screen)" == "$before" ]] || fail "the screen differs after the shell"
    [[ "$(colour_screen)" == "$colours_before" ]] || fail "the colours differ after the shell"
    [[ $(pane_flag alternate_on) == 1 ]] || fail "not back on the alternate screen"

    type_text "Y"
    wait_for "Ylinia unu"
    key M-x
    wait_for "a fost modificat"
    key n
    wait_ended
}

for term in "${TERMS[@]}"; do shell_round_trip "$term"; done

# COMSPEC names the interpreter, also with a blank and a quote in its name.
interpreter="$WORK_DIR/it's a shell"
printf '#!/bin/sh\necho OTHER-INTERPRETER\nexec /bin/sh\n' >"$interpreter"
chmod +x "$interpreter"
TEST_COMSPEC=$interpreter start_workbench xterm-256color
key M-f o
wait_for "OTHER-INTERPRETER"
type_text "exit"
key Enter
wait_for "F10 Menu"
key M-x
wait_ended
