# The build commands by kind of window: nothing at all without a window; the
# wrong-kind boxes, with nothing saved and nothing run, for an untitled window
# and the clipboard; a source named in upper case is translated all the same.
source "$(dirname "$0")/build_common.bash"

W=$WORK_DIR
start_workbench xterm-256color
settle
before=$(screen)
for command in M-F9 F9 C-F9; do
    key "$command"
    settle
    [[ "$(screen)" == "$before" ]] || fail "$command did something without a window"
done

key M-f n
wait_for "Untitled ═"
key M-F9
expect_box 9 12 <<'EOF'
Fisierul 'Untitled' nu poate fi translatat
Utilizati fisierul 'Untitled.psc' ptr. aceasta operatie !
EOF
ok_to "nu poate fi translatat"
key F9
wait_for "Fisierul 'Untitled' nu poate fi compilat"
ok_to "Utilizati fisierul 'Untitled.c' ptr. aceasta operatie !"
key C-F9
ok_to_alone "Untitled"
ok_to "Utilizati fisiere '.PSC' sau '.C' ptr. aceasta operatie"
# No save dialog came up and nothing ran.
settle
wait_for "Untitled ═"
screen | grep -qF "$PAUSE_TEXT" && fail "a command ran for an untitled window"

key M-e Down Down Down Down Enter
wait_for "Clipboard ═"
key M-F9
ok_to "Fisierul 'Clipboard' nu poate fi translatat"
wait_for "Clipboard ═"

cp "$MIRTAL_SOURCE_DIR/examples/cmmdc.psc" "$W/CMMDC.PSC"
start_workbench xterm-256color CMMDC.PSC
wait_for "$W/CMMDC.PSC ═"
# Compile suggests the C file the translator writes, Translate the source
# with the ending it has on disk.
key F9
ok_to "Utilizati fisierul '$W/CMMDC.c' ptr. aceasta operatie !"
key M-F9
after_pause
no_to "Deschid fisierul '$W/CMMDC.msg' ?"
no_to "Deschid fisierul '$W/CMMDC.c' ?"
wait_for "$W/CMMDC.PSC ═"
[[ -f "$W/CMMDC.c" && -f "$W/CMMDC.msg" ]] || fail "the translator did not write CMMDC.c and CMMDC.msg"
start_workbench screen-256color CMMDC.c
wait_for "$W/CMMDC.c ═"
key M-F9
ok_to "Utilizati fisierul '$W/CMMDC.PSC' ptr. aceasta"
echo "PASS"
