# The editor's file questions in a real terminal: closing a modified window
# with each answer, an untitled window leading to the save dialog, a read
# error whose message is cut to 79 characters, a pipe and a device refused.
source "$(dirname "$0")/tmux_harness.bash"

printf 'start\r\nstop\r\n' >"$WORK_DIR/original"
printf 'xstart\r\nstop\r\n' >"$WORK_DIR/changed"
cp "$WORK_DIR/original" "$WORK_DIR/PROG.PSC"
question="$WORK_DIR/PROG.PSC a fost modificat. Salvati?"

modify_and_close() {
    start_workbench xterm-256color PROG.PSC
    wait_for "1:1 "
    type_text "x"
    wait_for "* 1:2 "
    key M-F3
    wait_for "$question"
}

# Cancel: the window stays, with its change, and the file is untouched.
modify_and_close
wait_for "Informatie"
screen | grep -q "Da    ▄.*Nu    ▄.*Renunta ▄" || fail "the buttons are not Da, Nu, Renunta"
key Right Right Enter
wait_gone "$question"
wait_for "* 1:2 "
cmp -s "$WORK_DIR/PROG.PSC" "$WORK_DIR/original" || fail "Cancel changed the file"
# Esc answers Cancel too.
key M-F3
wait_for "$question"
key Escape
wait_gone "$question"
wait_for "* 1:2 "

# No: the window closes and the file keeps its old text.
key M-F3
wait_for "$question"
key Right Enter
wait_gone "$question"
wait_gone "PROG.PSC"
cmp -s "$WORK_DIR/PROG.PSC" "$WORK_DIR/original" || fail "No changed the file"

# Da, by its hot letter: the file is saved, then the window closes.
modify_and_close
key d
wait_gone "$question"
wait_gone "PROG.PSC"
cmp -s "$WORK_DIR/PROG.PSC" "$WORK_DIR/changed" || fail "Yes did not save the change"

# An untitled window asks about 'Untitled'; Yes leads to the save dialog.
start_workbench xterm-256color
key M-f n
wait_for "1:1 "
type_text "nou"
key M-F3
wait_for "Salvati acest fisier 'Untitled'?"
key Enter
wait_for "Salveaza fisierul in"
expect_box 2 15 <<'BOX'
               Salveaza fisierul in
┌──────────────────────────────────────────────────┐
│                                                  │
│  Nume                                            │
│                                  ▐↓▌     Gata   ▄│
│                                       ▀▀▀▀▀▀▀▀▀▀▀│
│  Fisiere                                         │
│  ┌─────────────────────────────────┐   Renunta  ▄│
│  │ ../                             │  ▀▀▀▀▀▀▀▀▀▀▀│
│  │ PROG.PSC                        │             │
BOX
type_text "NOU.PSC"
key Enter
wait_gone "Salveaza fisierul in"
wait_gone "Untitled"
[[ "$(cat "$WORK_DIR/NOU.PSC")" == "nou" ]] || fail "the untitled text was not saved as NOU.PSC"

# The name typed is kept in the save dialog's history.
key M-f n
wait_for "1:1 "
type_text "alt"
key M-F3
wait_for "Salvati acest fisier 'Untitled'?"
key Enter
wait_for "Salveaza fisierul in"
key Down
expect_box 7 18 <<'BOX'
┌─────────────────────────────────┐
│ NOU.PSC                         │
└─────────────────────────────────┘
BOX
key Enter
expect_box 8 18 <<<"Fisiere"
expect_box 6 19 <<<"NOU.PSC "
# Cancelling the save dialog keeps the window open.
key Escape
wait_gone "Salveaza fisierul in"
wait_for "* 1:4 "

# The window left modified above is written to untitled-1.save as its
# workbench ends; that copy is not the matter here.
stop_server
rm -f "$WORK_DIR"/untitled-*.save

# A read error names the file; a message longer than 79 characters is cut.
long_name="a-folder-whose-name-is-long-enough-to-push-the-read-error-past-its-limit"
mkdir "$WORK_DIR/$long_name"
message="Eroare la citirea fisierului $WORK_DIR/$long_name."
start_workbench xterm-256color "$long_name"
wait_for "Eroare la citirea fisierului"
# The box breaks the 79 characters at the blank before the name: the second
# line holds the first 50 characters of the name and nothing more.
((${#message} > 79)) || fail "the test name is too short"
screen | grep -qF "│ ${message:0:28} " || fail "the first line is not '${message:0:28}'"
screen | grep -qF "│ ${message:29:50} │" || fail "the second line is not '${message:29:50}'"
key Enter
wait_gone "Eroare la citirea"

# A named pipe and an endless device are refused with a message, at once:
# no waiting in open() for a writer, no reading /dev/zero until memory runs out.
mkfifo "$WORK_DIR/teava"
start_workbench xterm-256color teava /dev/zero
wait_for "Nu este un fisier obisnuit: $WORK_DIR/teava."
key Enter
wait_for "Nu este un fisier obisnuit: /dev/zero."
key Enter
wait_gone "Nu este un fisier obisnuit"
key M-x
wait_ended
echo PASS
