# From the translator's messages to the source: Enter or a double click on a
# "Linia N" line of a .msg window brings up the window of the pseudocode
# source with line N selected (the open one, else a new one); Enter on any
# other line inserts nothing: it goes to the next line's start.
source "$(dirname "$0")/tmux_harness.bash"
# The keys stay in one editor between waits: they may come quickly.
KEY_PAUSE=0.03

MIRTAL=$MIRTAL_BINARY_DIR/translator/mirtal
PAUSE_TEXT="Apasati o tasta pentru a continua..."

# write_program FILE: a program whose line 5 is faulty.
write_program() {
    printf '*) a faulty program\r\nint a\r\nstart\r\na = 1\r\nscrie a +\r\nstop\r\n' >"$1"
}

# double_click COLUMN ROW: two SGR click reports in one burst.
double_click() {
    local click=$'\e'"[<0;$1;$2M"$'\e'"[<0;$1;$2m"
    type_text "$click$click"
}

for term in xterm-256color screen-256color; do
    source="$WORK_DIR/prog-$term.psc"
    messages="$WORK_DIR/prog-$term.msg"
    write_program "$source"
    start_workbench "$term" "$source"
    wait_for "prog-$term.psc ═"
    key C-End
    wait_for_position 7:1

    # Translate, list the messages, open the message file but not the C file.
    key M-F9
    wait_for "$PAUSE_TEXT"
    key x
    wait_for "Deschid fisierul '$messages' ?"
    key Enter
    wait_for "Deschid fisierul '$WORK_DIR/prog-$term.c' ?"
    key Tab Enter
    wait_for "prog-$term.msg ═"
    wait_for_line 3 "Linia 5: Eroare - expresie netiparibila"

    # Enter on the message: the source's window, line 5 selected.
    key Enter
    wait_for "prog-$term.psc ═"
    wait_for_position 5:1
    wait_for_selected 7 "scrie a +"

    # The window already open is the one used: it keeps what was typed in it.
    key C-Home
    type_text "x"
    wait_for_line 3 "x*) a faulty program"
    key C-End F6
    wait_for "prog-$term.msg ═"
    key Enter
    wait_for "prog-$term.psc ═"
    wait_for_line 3 "x*) a faulty program"
    wait_for_position 5:1
    wait_for_selected 7 "scrie a +"

    # Enter on another line of the message file inserts nothing.
    key C-End F6
    wait_for "prog-$term.msg ═"
    key Down End
    wait_for_position 2:1
    key Enter Up
    wait_for_position 1:1
    wait_for "prog-$term.msg ═"
    screen | grep -qF "* 1:1" && fail "Enter changed the message file"

    # A double click on the message leads there too.
    double_click 10 3
    wait_for "prog-$term.psc ═"
    wait_for_position 5:1
    wait_for_selected 7 "scrie a +"

    # With no window on the source, it opens; the ending's case follows the
    # source file (the translator writes its messages beside it as .msg).
    upper="$WORK_DIR/UP-$term.PSC"
    write_program "$upper"
    (cd "$WORK_DIR" && "$MIRTAL" "$upper" >/dev/null)
    start_workbench "$term" "$WORK_DIR/UP-$term.msg"
    wait_for "UP-$term.msg ═"
    wait_for_line 3 "Linia 5: Eroare - expresie netiparibila"
    key Enter
    wait_for "UP-$term.PSC ═"
    wait_for_position 5:1
    wait_for_selected 7 "scrie a +"
done
echo PASS
