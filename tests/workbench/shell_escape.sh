# Esc followed by a key acts as Alt with that key, for the keys that desktops
# and terminals take (Alt-X, Alt+F3, Alt+F9, the menus' hot letters), also when
# the key comes a while after the Esc; a lone Esc still closes menus and
# dialogs. The prefix is safe: the status line says while it waits, it waits
# 1.5 seconds at most, and a key without an Alt meaning, or any key after the
# wait, does what it does without the Esc.
source "$(dirname "$0")/tmux_harness.bash"

ARMED="Esc- ... apasati o litera sau o tasta F"

# esc KEY...: Esc on its own, then the keys, each read alone.
esc() {
    key Escape
    wait_line 25 "$ARMED"
    key "$@"
}

# not_armed WHAT: once the screen settles, the status line is the usual one.
not_armed() {
    settle
    [[ "$(line 25)" == "$STATUS" ]] || fail "$1 started the prefix"
}

STATUS=" F2 Salveaza  F3 Deschide  Alt-F3 Inchide  F5 Zoom  F6 Urmatoarea  F10 Menu"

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
    not_armed "the Esc that closed the menu"
    type_text "y"
    wait_for "║ybbb"
    key F3
    wait_for "Deschide fisier"
    key Escape
    wait_gone "Deschide fisier"
    not_armed "the Esc that closed the dialog"
    type_text "z"
    wait_for "yzbbb"

    # Esc then a hot letter opens that menu, as Alt with the letter does, also a second later.
    key Escape
    wait_line 25 "$ARMED"
    sleep 1
    key v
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
    wait_line 25 "$STATUS"
    type_text "w"
    wait_for "yzwbbb"

    # A key without an Alt meaning is typed as it is.
    esc q
    wait_for "yzwqbbb"
    wait_line 25 "$STATUS"

    # The prefix waits a while, not for ever: 1.5 s at most, then x is typed.
    key Escape
    wait_line 25 "$ARMED"
    sleep 2
    [[ "$(line 25)" == "$STATUS" ]] || fail "the prefix still waits after 2 s"
    type_text "x"
    wait_for "yzwqxbbb"
    screen | grep -q "a fost modificat" && fail "x after the wait asked the quit question"

    # Esc right after a box closes starts the prefix all the same.
    esc F9
    wait_for "nu poate fi translatat"
    key Enter
    wait_gone "nu poate fi translatat"
    esc v
    wait_for "Dimensiune/pozitie"
    key Escape
    wait_gone "Dimensiune/pozitie"

    # Esc then F3: Alt+F3 closes the window (its save question answered No).
    esc F3
    wait_for "a fost modificat"
    wait_line 25 "$STATUS"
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
