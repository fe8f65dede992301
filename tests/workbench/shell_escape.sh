# Esc followed by a key acts as Alt with that key, for the keys that desktops
# and terminals take (Alt-X, Alt+F3, Alt+F9, the menus' hot letters), also when
# the key comes long after the Esc; a lone Esc still closes menus and dialogs.
source "$(dirname "$0")/shell_common.bash"

# esc KEY...: Esc on its own, then the keys, each read alone.
esc() {
    # Let the focus come back from what just closed before the prefix starts.
    settle
    key Escape
    sleep 0.3
    key "$@"
}

check_escape() {
    printf 'aaa\n' >"$WORK_DIR/a.psc"
    printf 'bbb\n' >"$WORK_DIR/b.txt"
    start_workbench "$1" a.psc b.txt
    wait_for "/b.txt ═"

    # Esc closes a pulled-down menu and a dialog; the next key is typed as usual.
    key M-f
    wait_for "Schimba directorul"
    key Escape
    wait_gone "Schimba directorul"
    type_text "y"
    wait_for "║ybbb"
    key F3
    wait_for "Deschide fisier"
    key Escape
    wait_gone "Deschide fisier"
    type_text "z"
    wait_for "yzbbb"

    # Esc then a hot letter opens that menu, as Alt with the letter does.
    esc v
    wait_for "Dimensiune/pozitie"
    key Escape
    wait_gone "Dimensiune/pozitie"

    # Esc then F9: Alt+F9, Translate, refuses a file that is not pseudocode.
    esc F9
    wait_for "nu poate fi translatat"
    key Enter
    wait_gone "nu poate fi translatat"

    # A second Esc gives up the prefix: the next key is typed.
    esc Escape
    type_text "w"
    wait_for "yzwbbb"

    # Esc then F3: Alt+F3 closes the window (its save question answered No).
    esc F3
    wait_for "a fost modificat"
    key n
    wait_gone "/b.txt"
    wait_for "/a.psc ═"

    # Esc then x: Alt-X ends the workbench.
    esc x
    wait_ended
}

for term in "${TERMS[@]}"; do check_escape "$term"; done

# Esc and the key in one burst: the terminal's own way of sending Alt.
start_workbench xterm-256color
tmux -L "$SOCKET" send-keys Escape x
wait_ended
echo PASS
