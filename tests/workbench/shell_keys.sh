# Every key of the menus and the status line reaches its command, under both
# terminal descriptions and under TERM=linux (whose F1-F5 and shifted keys
# differ from what tmux sends), with the menus closed, with a menu pulled down and
# with only the bar selected (the menu or the bar then closes and the command runs);
# under TERM=screen and TERM=xterm with the menus closed.
source "$(dirname "$0")/tmux_harness.bash"

title_line() { line 2; }

# file_starts FILE TEXT: FILE's first bytes are TEXT.
file_starts() { [[ "$(head -c "${#2}" "$1")" == "$2" ]]; }

# press KEY: sends KEY, first pulling down a menu when $OPEN is set, or
# selecting the bar with F10 when $BAR is set.
press() {
    if [[ -n "$BAR" ]]; then
        key F10
        settle
    fi
    if [[ -n "$OPEN" ]]; then
        key M-v
        wait_for "Dimensiune/pozitie"
    fi
    key "$1"
    [[ -n "$OPEN" ]] && wait_gone "Dimensiune/pozitie"
    return 0
}

check_keys() {
    printf 'aaa\n' >"$WORK_DIR/a.psc"
    printf 'bbb\n' >"$WORK_DIR/b.psc"
    start_workbench "$1" a.psc b.psc
    wait_for "/b.psc ═"

    press F6 # Urmatoarea
    wait_for "/a.psc ═"
    press S-F6 # Anterioara
    wait_for "/b.psc ═"

    key M-v i # Impartit: two windows side by side
    wait_for "/a.psc ──"
    press F5 # Zoom: the front window covers the desktop
    wait_gone "/a.psc ──"
    press F5
    wait_for "/a.psc ──"

    press C-F5 # Dimensiune/pozitie: arrows move the window
    key Right Enter
    wait_for "░╔═"

    type_text "x"
    wait_for "║xbbb"
    press F2 # Salveaza
    wait_until "F2 did not save b.psc" file_starts "$WORK_DIR/b.psc" xbbb

    # Shift-Home selects the line; copy, paste after it, cut, clear.
    key Home S-End
    press C-IC # Copie
    key End
    press S-IC # Pune
    wait_for "║xbbbxbbb"
    key Home S-End
    press S-DC # Taie
    wait_gone "xbbb"
    press S-IC
    wait_for "║xbbbxbbb"
    key Home S-End
    press C-DC # Sterge
    wait_gone "xbbb"

    press F3 # Deschide
    wait_for "Deschide fisier"
    key Escape
    wait_gone "Deschide fisier"

    press M-F3 # Inchide (answers No to the save question)
    wait_for "a fost modificat"
    key n
    wait_gone "/b.psc"

    if [[ -z "$BAR" ]]; then
        press F10 # Menu: the bar takes the arrow keys
        key Down
        wait_for "Schimba directorul"
        key Escape
        wait_gone "Schimba directorul"
    fi

    press M-x # Exit
    wait_ended
}

# The Program and Help keys on a file that is neither pseudocode nor C.
check_program_keys() {
    printf 'int\n' >"$WORK_DIR/a.txt"
    start_workbench "$1" a.txt
    wait_for "/a.txt ═"
    press M-F9 # Translateaza in C
    ok_to "nu poate fi translatat"
    press F9 # Compileaza sursa C
    ok_to "nu poate fi compilat"
    press C-F9 # Executa programul
    ok_to "/a.txt │"
    ok_to "Utilizati fisiere '.PSC' sau '.C'"
    press F1 # Informatii
    close_help
    press S-F1 # Context, on the word int
    close_help
    key M-x
    wait_ended
}

for term in "${TERMS[@]}" linux; do
    OPEN="" check_keys "$term"
    OPEN=1 check_keys "$term"
    BAR=1 check_keys "$term"
    OPEN="" check_program_keys "$term"
    OPEN=1 check_program_keys "$term"
done
# Under TERM=screen (tmux's own default) and TERM=xterm the workbench starts
# from the 256-colour descriptions of the same terminals: the keys arrive there too.
for term in screen xterm; do
    OPEN="" check_keys "$term"
    OPEN="" check_program_keys "$term"
done
