# From the translator's lexical faults to the source: Enter on "Eroare :
# operator necunoscut", "Eroare : Sir neterminat" or "Eroare : Constanta
# caracter invalida" in a .msg window brings up the pseudocode source with the
# faulty character selected; a source that no longer holds the fault says so;
# Enter on a line that leads nowhere inserts nothing and goes to the next line.
source "$(dirname "$0")/tmux_harness.bash"
# The key stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

MIRTAL=$MIRTAL_BINARY_DIR/translator/mirtal

# translate STEM TEXT: writes STEM.psc and leaves the translator's STEM.msg beside it.
translate() {
    printf "$2" >"$WORK_DIR/$1.psc"
    (cd "$WORK_DIR" && "$MIRTAL" "$1.psc" >/dev/null)
}

# expect_jump STEM MESSAGE POSITION ROW SELECTED: Enter on the message (the
# .msg window's first line) shows STEM.psc at POSITION with SELECTED selected on ROW.
expect_jump() {
    start_workbench "$TERM_NAME" "$WORK_DIR/$1.msg"
    wait_for "$1.msg ═"
    wait_for_line 3 "$2"
    key Enter
    wait_for "$1.psc ═"
    wait_for_position "$3"
    wait_for_selected "$4" "$5"
}

for TERM_NAME in xterm-256color screen-256color; do
    translate unknown 'int a\r\nstart\r\na = 1 ; \r\nstop\r\n'
    expect_jump unknown "Eroare : operator necunoscut" 3:7 5 ";"

    # Enter on the empty line after the message: nothing is inserted.
    key F6
    wait_for "unknown.msg ═"
    key Down
    wait_for_position 2:1
    key Enter Up
    wait_for_position 1:1
    screen | grep -qF "* 1:1" && fail "Enter changed the message file"

    # The fault mended in the open window: Enter says it is gone.
    key F6
    wait_for "unknown.psc ═"
    key Delete
    wait_for_line 5 "a = 1"
    key F6
    wait_for "unknown.msg ═"
    key Enter
    wait_for "Sursa nu mai contine aceasta greseala."
    key Enter
    wait_gone "Sursa nu mai contine aceasta greseala."
    wait_for "unknown.psc ═"

    # Enter on a line that leads nowhere goes to the next line's start, unchanged.
    translate string 'start\r\nscrie "abc\r\nstop\r\n'
    { printf 'O nota\r\n'; cat "$WORK_DIR/string.msg"; } >"$WORK_DIR/noted.msg"
    mv "$WORK_DIR/noted.msg" "$WORK_DIR/string.msg"
    start_workbench "$TERM_NAME" "$WORK_DIR/string.msg"
    wait_for "string.msg ═"
    wait_for_line 3 "O nota"
    key End
    wait_for_position 1:7
    key Enter
    wait_for_position 2:1
    wait_for_line 3 "O nota"
    wait_for_line 4 "Eroare : Sir neterminat"
    screen | grep -qF "* 2:1" && fail "Enter changed the message file"
    key Enter
    wait_for "string.psc ═"
    wait_for_position 2:7
    wait_for_selected 4 '"'

    translate char "char c\r\nstart\r\nc = 'ab'\r\nstop\r\n"
    expect_jump char "Eroare : Constanta caracter invalida" 3:5 5 "'"

    translate letter 'start\r\nscrie "\xc4\x83"\r\nx = \xc8\x99\r\nstop\r\n'
    expect_jump letter "Eroare : operator necunoscut" 3:5 5 "ș"
done
echo PASS
