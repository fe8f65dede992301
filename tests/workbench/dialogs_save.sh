# Saving never destroys a file silently: save as onto a file that exists asks
# first, a save as that fails keeps the window's name, and saving or
# translating an unchanged window writes nothing (no new backup); where a
# rename cannot serve (a file with another link, a dangling link) the file is
# written in place.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
printf 'de pastrat\r\n' >"$W/PROG.PSC"
question="Fisierul $W/PROG.PSC exista. Il inlocuiesc?"

# save_as NAME: Save as from the menu, NAME typed into the dialog.
save_as() {
    key M-f a
    wait_for "Salveaza fisierul in"
    type_text "$1"
    key Enter
}

start_workbench xterm-256color
key M-f n
wait_for "1:1 "
type_text "nou"
wait_for "* 1:4 "

# No, and Esc, leave the file and the window as they were.
save_as PROG.PSC
wait_for "$question"
key Right Enter
wait_gone "$question"
save_as PROG.PSC
wait_for "$question"
key Escape
wait_gone "$question"
wait_for "Untitled"
wait_for "* 1:4 "
[[ "$(cat "$W/PROG.PSC")" == $'de pastrat\r' ]] || fail "the file was replaced without a yes"

# A save as that fails keeps the window's name (/proc takes no new file, not
# even from the superuser).
save_as /proc/ALT.PSC
wait_for "Eroare la crearea fisierului /proc/ALT.PSC."
key Enter
wait_gone "Eroare la crearea"
wait_for "Untitled"
wait_for "* 1:4 "

# Yes replaces the file, and the window takes its name.
save_as PROG.PSC
wait_for "$question"
key Enter
wait_gone "$question"
wait_for "$W/PROG.PSC ═"
[[ "$(cat "$W/PROG.PSC")" == "nou" ]] || fail "Yes did not write the file"
key M-x
wait_ended

# An unchanged window: F2 and Translate write nothing, so no backup appears.
cp "$MIRTAL_SOURCE_DIR/examples/factorial.psc" "$W/"
touch -d '1 hour ago' "$W/factorial.psc"
before=$(stat -c %Y:%i "$W/factorial.psc")
start_workbench screen-256color factorial.psc
wait_for "$W/factorial.psc ═"
key F2
key M-F9
after_pause
no_to "Deschid fisierul '$W/factorial.msg' ?"
no_to "Deschid fisierul '$W/factorial.c' ?"
[[ -e "$W/factorial.psc.bak" ]] && fail "saving an unchanged window made a backup"
[[ "$(stat -c %Y:%i "$W/factorial.psc")" == "$before" ]] || fail "saving an unchanged window wrote the file"
# A change is written, with its backup.
type_text "*) nota"
key Enter
key F2
wait_file "$W/factorial.psc.bak"
grep -q "^\*) nota" "$W/factorial.psc" || fail "the change was not saved"
key M-x
wait_ended

# A file with a second name, and a link to a file not made yet: both names see
# the saved text, and the link stays a link.
printf 'vechi\r\n' >"$W/legat.psc"
ln "$W/legat.psc" "$W/al-doilea.psc"
ln -s tinta.psc "$W/leg.psc"
start_workbench xterm-256color legat.psc leg.psc
wait_for "$W/leg.psc ═"
type_text "nou"
wait_for "* 1:4 "
key F2
wait_for_bytes "$W/tinta.psc" 'nou'
[[ -L "$W/leg.psc" ]] || fail "the link was replaced by a plain file"
key F6
wait_for "$W/legat.psc ═"
type_text "X"
wait_for "* 1:2 "
key F2
wait_for_bytes "$W/al-doilea.psc" 'Xvechi\r\n'
wait_for_bytes "$W/legat.psc.bak" 'vechi\r\n'
key M-x
wait_ended
echo PASS
